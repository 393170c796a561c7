// debugLog with any format and arguments, and Enum built from any table, in blocks:
//   L<format>      a debugLog call; the lines after it are its arguments:
//                  i<number>, I<number> (passed as a long long, not a LogArg),
//                  f<number> (a double), e<k> (a double next to an end of long long),
//                  s<text>, p<text> (a C string), z (a null C string), n (no value)
//   M / T          an Enum in the map form / from a list; the lines after it are its
//                  entries: <key>\t<element> (element i<number>, s<text>, c the
//                  counting function) or, for a list, names
//   ?<name>        (after M or T) reads the name; !<name> writes it
//
// Checked: a debugLog call prints exactly the line a reference formatter expects, or
// raises the ScriptError it expects and prints nothing; an Enum answers what its table defines,
// has "len" counting its names, refuses undefined names and every write, and stays
// unchanged after them.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "coordscript/enum.h"
#include "coordscript/error.h"
#include "fuzz/harness.h"

namespace coord::fuzz {
namespace {

LogCapture gLog;

double toDouble(std::string_view t) {
  double d = 0;
  std::from_chars(t.data(), t.data() + t.size(), d);
  return d;
}

// A piece of the expected line: a literal, or a number written by "%s" in a form of the
// formatter's choosing, which must read back as that number.
struct Piece {
  std::string literal;
  std::optional<double> number;
};

bool readsAs(std::string_view t, double d) {
  double got = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), got);
  if (ec != std::errc() || p != t.data() + t.size()) return false;
  if (std::isnan(d) || std::isinf(d)) return std::isnan(d) ? std::isnan(got) : got == d;
  return std::fabs(got - d) <= 1e-12 * std::fabs(d);
}

bool matches(std::string_view line, const std::vector<Piece>& pieces, size_t at) {
  if (at == pieces.size()) return line.empty();
  const Piece& p = pieces[at];
  if (!p.number) return line.starts_with(p.literal) && matches(line.substr(p.literal.size()), pieces, at + 1);
  for (size_t n = 1; n <= line.size() && n <= 40; ++n)
    if (readsAs(line.substr(0, n), *p.number) && matches(line.substr(n), pieces, at + 1)) return true;
  return false;
}

// What debugLog promises: the line's pieces, or the message of the ScriptError it raises.
struct Promise {
  std::optional<std::vector<Piece>> line;
  std::string error;
};

std::string badArgument(size_t n, std::string_view why) {
  return "bad argument #" + std::to_string(n) + " to 'debugLog' (" + std::string(why) + ")";
}

// "%d" of a double: a whole number in the range of long long, else none.
std::optional<long long> wholeOf(double d) {
  if (std::trunc(d) != d || !(d >= -0x1p63 && d < 0x1p63)) return std::nullopt;
  return static_cast<long long>(d);
}

bool isSpace(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

// "%d" of a text, white space off both ends: a whole number in decimal with at most one
// sign is that number, digit for digit, when long long holds it; any other text is read
// as the C library reads a double. The error's reason when it is no whole number.
std::variant<long long, std::string_view> wholeOf(std::string_view t) {
  constexpr std::string_view noNumber = "number expected, got string";
  constexpr std::string_view noInteger = "number has no integer representation";
  while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && isSpace(t.back())) t.remove_suffix(1);
  if (t.empty()) return noNumber;
  const bool minus = t.front() == '-';
  std::string_view digits = t.front() == '-' || t.front() == '+' ? t.substr(1) : t;
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    const unsigned long long limit = minus ? 9223372036854775808ull : 9223372036854775807ull;
    unsigned long long v = 0;
    bool fits = true;
    for (char c : digits) {
      const unsigned digit = static_cast<unsigned>(c - '0');
      if (v > (limit - digit) / 10) fits = false;
      if (!fits) break;
      v = v * 10 + digit;
    }
    if (fits) return minus ? static_cast<long long>(0 - v) : static_cast<long long>(v);
  }
  const std::string text(t);
  char* used = nullptr;
  errno = 0;
  const double d = std::strtod(text.c_str(), &used);
  if (used != text.c_str() + text.size() || errno == ERANGE) return noNumber;
  if (const auto n = wholeOf(d)) return *n;
  return noInteger;
}

Promise expected(std::string_view format, const std::vector<LogArg>& args) {
  std::vector<Piece> out(1);
  size_t next = 0;
  auto fail = [](std::string message) { return Promise{std::nullopt, std::move(message)}; };
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out.back().literal.push_back(format[i]);
      continue;
    }
    if (++i == format.size()) return fail("invalid conversion '%' to 'debugLog'");
    const char conv = format[i];
    if (conv == '%') {
      out.back().literal.push_back('%');
      continue;
    }
    if (conv != 'd' && conv != 's') return fail(std::string("invalid conversion '%") + conv + "' to 'debugLog'");
    const size_t argNo = 2 + next;  // the format is argument #1
    const LogArg none;
    const LogArg& a = next < args.size() ? args[next] : none;
    ++next;
    if (const auto* n = std::get_if<long long>(&a)) {
      out.back().literal += std::to_string(*n);
    } else if (const auto* d = std::get_if<double>(&a)) {
      if (conv == 's') {
        out.push_back({{}, *d});
        out.emplace_back();
      } else if (const auto whole = wholeOf(*d)) {
        out.back().literal += std::to_string(*whole);
      } else {
        return fail(badArgument(argNo, "number has no integer representation"));
      }
    } else if (const auto* s = std::get_if<std::string_view>(&a)) {
      if (conv == 's') {
        out.back().literal += *s;
      } else {
        const auto whole = wholeOf(*s);
        if (const auto* why = std::get_if<std::string_view>(&whole)) return fail(badArgument(argNo, *why));
        out.back().literal += std::to_string(std::get<long long>(whole));
      }
    } else {
      return fail(badArgument(argNo, conv == 'd' ? "number expected, got no value" : "string expected, got no value"));
    }
  }
  return {std::move(out), {}};
}

// One argument as the caller passes it: a LogArg, a C string (null or not), or a whole
// number as itself (only a lone one takes a way of its own; among others it is a LogArg).
struct Arg {
  enum Form { Variant, CString, Native } form = Variant;
  LogArg value;
  const char* text = nullptr;
};
constexpr size_t kMaxArgs = 6;

// debugLog is variadic: the arguments are passed one by one in their own types.
template <class... Done>
void callWith(std::string_view format, const std::vector<Arg>& args, const Done&... done) {
  constexpr size_t k = sizeof...(Done);
  if constexpr (k < kMaxArgs) {
    if (k < args.size()) {
      if (args[k].form == Arg::CString) return callWith(format, args, done..., args[k].text);
      return callWith(format, args, done..., args[k].value);
    }
  }
  debugLog(format, done...);
}

// A double next to either end of long long: `k` picks the end and a few steps either way.
double nearEnd(long long k) {
  double d = k % 2 ? -0x1p63 : 0x1p63;
  const long long steps = (k / 2) % 8 - 4;
  for (long long s = 0; s != steps; s += steps > 0 ? 1 : -1)
    d = std::nextafter(d, steps > 0 ? HUGE_VAL : -HUGE_VAL);
  return d;
}

void logCall(std::string_view format, const std::vector<std::string_view>& argLines) {
  std::deque<std::string> texts;  // the C strings, each ending at its first NUL
  std::vector<Arg> args;
  for (auto l : argLines) {
    if (args.size() == kMaxArgs) break;
    const std::string_view v = l.substr(1);
    Arg& a = args.emplace_back();
    switch (l.front()) {
      case 'i':
        a.value = number(v);
        break;
      case 'I':
        a.form = Arg::Native;
        a.value = number(v);
        break;
      case 'f':
        a.value = toDouble(v);
        break;
      case 'e':
        a.value = nearEnd(number(v));
        break;
      case 's':
        a.value = std::string_view(texts.emplace_back(v));
        break;
      case 'p':
        a.form = Arg::CString;
        a.text = texts.emplace_back(v).c_str();
        a.value = std::string_view(a.text);
        break;
      case 'z':
        a.form = Arg::CString;  // a null C string is a missing argument
        break;
      default:
        break;
    }
  }
  std::vector<LogArg> meant;
  for (const auto& a : args) meant.push_back(a.value);
  const Promise want = expected(format, meant);

  const size_t before = gLog.written();
  bool failed = false;
  try {
    if (args.size() == 1 && args[0].form == Arg::Native)
      debugLog(format, std::get<long long>(args[0].value));
    else
      callWith(format, args);
  } catch (const ScriptError& e) {
    failed = true;
    if (!want.line)
      check(says(e, want.error), "debugLog: the error says [" + std::string(e.what()) + "], not [" + want.error + "]");
  }
  const auto lines = gLog.take();
  check(gLog.written() - before == (failed ? 0u : 1u), "debugLog: one line, or none on failure");
  check(failed == !want.line,
        failed ? "debugLog: failed where a line is promised" : "debugLog: printed where [" + want.error + "] is promised");
  if (!failed) check(matches(lines[0], *want.line, 0), "debugLog: the line differs from the format filled in: [" + lines[0] + "]");
}

bool isIdentifier(std::string_view t) {
  if (t.empty() || !(std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_')) return false;
  for (char c : t)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return t != "inf" && t != "nan" && t != "infinity";
}

// A key written as a small whole number, for which the position is plain.
std::optional<long long> plainPosition(std::string_view t) {
  if (t.empty() || t.size() > 9 || t[0] == '0') return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return number(t);
}

void checkReadOnly(const Enum& e, std::string_view name) {
  const auto before = e.len();
  const bool had = e.has(name);
  try {
    e.set(name, 5LL);
    broken("Enum: a write did not fail");
  } catch (const ScriptError& err) {
    check(std::string_view(err.what()) == "Enum is read-only.", "Enum: the read-only message");
  }
  check(e.len() == before && e.has(name) == had, "Enum: a write changed the enumeration");
}

void read(const Enum& e, std::string_view name) {
  try {
    const Enum::Value& v = e[name];
    check(e.has(name), "Enum: read a name it does not have");
    if (name == "len") check(std::get_if<Enum::Counter>(&v) && (*std::get_if<Enum::Counter>(&v))(e) == e.len(), "Enum: len");
  } catch (const ScriptError& err) {
    check(!e.has(name), "Enum: refused a name it has");
    check(says(err, "\"" + std::string(name) + "\" is undefined enumerator."), "Enum: the undefined-name message");
  }
}

void enumBlock(bool list, const std::vector<std::string_view>& entries, const std::vector<std::string_view>& probes) {
  std::vector<std::string> keys, texts;
  keys.reserve(entries.size());
  texts.reserve(entries.size());
  std::vector<Enum::MapEntry> table;
  std::vector<std::string_view> names;
  for (auto l : entries) {
    std::string_view rest = l;
    const std::string_view key = keys.emplace_back(field(rest, '\t'));
    if (list) {
      names.push_back(key);
      continue;
    }
    Enum::Value element = rest.starts_with('i')   ? Enum::Value(number(rest.substr(1)))
                          : rest.starts_with('c') ? Enum::Value(Enum::Counter{&Enum::count})
                                                  : Enum::Value(texts.emplace_back(rest.empty() ? rest : rest.substr(1)));
    table.emplace_back(key, std::move(element));
  }
  std::optional<Enum> built;
  try {
    built.emplace(list ? Enum::fromList(names) : Enum::fromMap(table));
  } catch (const ScriptError& err) {
    const std::string_view m = err.what();
    const bool cut = std::any_of(entries.begin(), entries.end(), [](auto l) { return l.find('\0') != l.npos; });
    check(m.starts_with('"') && (cut || m.ends_with("\" can not be set.") || m.ends_with("\" is not a list position.") ||
                                 m.ends_with("\" names no enumerator: a list entry is a number or a text.")),
          "Enum: a construction error in another form: " + std::string(m));
    return;
  }
  const Enum& e = *built;
  check(e.len() == (list ? names.size() : table.size()), "Enum: len counts the names of the table");
  read(e, "len");
  if (list)
    for (size_t k = 0; k < names.size(); ++k) check(e.number(names[k]) == static_cast<long long>(k), "Enum: list numbering");
  for (const auto& [key, element] : table) {
    if (isIdentifier(key)) check(e.has(key) && e[key] == element, "Enum: a name keeps its element");
    if (const auto at = plainPosition(key)) {
      const std::string name = std::holds_alternative<long long>(element) ? std::to_string(std::get<long long>(element))
                                                                           : std::get<std::string>(element);
      check(e.number(name) == *at - 1, "Enum: a list position's value");
    }
  }
  const Enum copy = e;
  for (auto p : probes) {
    if (p.front() == '?') read(e, p.substr(1));
    if (p.front() == '!') checkReadOnly(e, p.substr(1));
  }
  check(copy.len() == e.len(), "Enum: changed by reads or writes");
  for (const auto& [key, element] : table)
    if (isIdentifier(key)) check(copy[key] == e[key], "Enum: a copy answers differently");
}

}  // namespace
}  // namespace coord::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coord::fuzz::gLog.install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace coord::fuzz;
  const auto input = lines(data, size);
  for (size_t i = 0; i < input.size();) {
    const std::string& head = input[i++];
    std::vector<std::string_view> body, probes;
    for (; i < input.size() && !input[i].empty() && std::string_view("LMT").find(input[i][0]) == std::string_view::npos; ++i)
      (input[i][0] == '?' || input[i][0] == '!' ? probes : body).push_back(input[i]);
    if (head.empty()) continue;
    if (head[0] == 'L') logCall(std::string_view(head).substr(1), body);
    if (head[0] == 'M' || head[0] == 'T') enumBlock(head[0] == 'T', body, probes);
  }
  return 0;
}
