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
// raises the ScriptError it expects and prints nothing; an Enum is built exactly when its
// table names nothing twice (the names and their values worked out from the table, not
// by the package), else refused with the error of its first fault; it answers
// what its table defines, has "len" counting its names, refuses undefined names and every
// write, and stays unchanged after them.
#include <algorithm>
#include <cctype>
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

// What a map key stands for, worked out from the rule rather than by the package's
// reader: a key that reads as a number (white space around a decimal whole number or
// fraction, with a sign and an exponent where given) is a list position, any other key a
// name. A position is plain when the value "position minus 1" holds it: a whole number
// above the least long long and at most the greatest. Hexadecimal texts, "inf" and "nan"
// are where readers of numbers part ways: for them no verdict is drawn.
struct Key {
  enum Kind { Name, Position, NoPosition, Unsettled } kind = Name;
  long long at = 0;
};

Key keyOf(std::string_view key) {
  constexpr std::string_view space = " \t\n\v\f\r";
  while (!key.empty() && space.find(key.front()) != std::string_view::npos) key.remove_prefix(1);
  while (!key.empty() && space.find(key.back()) != std::string_view::npos) key.remove_suffix(1);
  std::string_view t = key;
  const bool minus = t.starts_with('-');
  if (minus || t.starts_with('+')) t.remove_prefix(1);
  std::string lower;
  for (char c : t.substr(0, 3)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower.starts_with("inf") || lower.starts_with("nan") || lower.starts_with("0x")) return {Key::Unsettled};
  // digits [. digits] [e [sign] digits], with a digit before or after the point
  auto digitsAt = [&](size_t i) {
    size_t j = i;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
    return j;
  };
  size_t i = digitsAt(0);
  const size_t whole = i;
  bool viaDouble = false;  // a point or an exponent: read as a double
  if (i < t.size() && t[i] == '.') {
    const size_t after = digitsAt(i + 1);
    if (whole == 0 && after == i + 1) return {Key::Name};
    viaDouble = true;
    i = after;
  } else if (whole == 0) {
    return {Key::Name};
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const size_t after = digitsAt(j);
    if (after == j) return {Key::Name};
    viaDouble = true;
    i = after;
  }
  if (i != t.size()) return {Key::Name};
  if (!viaDouble) {
    // A whole number in decimal: exact, digit for digit.
    // The least long long is no plain position: position minus 1 would not fit.
    const std::string_view digits = t.substr(std::min(t.find_first_not_of('0'), t.size() - 1));
    if (digits.size() > 19) return {Key::NoPosition};
    unsigned long long v = 0;
    for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');  // 19 digits fit
    if (v > 9223372036854775807ull) return {Key::NoPosition};
    return {Key::Position, minus ? -static_cast<long long>(v) : static_cast<long long>(v)};
  }
  double d = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  if (ec != std::errc() || p != t.data() + t.size()) return {Key::NoPosition};  // past the range of a double
  if (minus) d = -d;
  if (d != std::trunc(d) || !(d > -0x1p63 && d < 0x1p63)) return {Key::NoPosition};
  return {Key::Position, static_cast<long long>(d)};
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// What a table promises: the names it defines with their values, in order, or the error
// that refuses it; nothing where a key or an element is unsettled.
struct Verdict {
  bool settled = true;
  std::optional<std::string> error;
  std::vector<std::pair<std::string, Enum::Value>> names;

  bool has(std::string_view name) const {
    return name == "len" ||
           std::any_of(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
  }
  // Adds a name, or fails the table when it is there already ("len" included).
  bool add(std::string name, Enum::Value value) {
    if (has(name)) {
      error = quoted(name) + " can not be set.";
      return false;
    }
    names.emplace_back(std::move(name), std::move(value));
    return true;
  }
};

Verdict listVerdict(const std::vector<std::string_view>& names) {
  Verdict v;
  long long position = 0;
  for (auto name : names)
    if (!v.add(std::string(name), position++)) break;
  return v;
}

// A position given twice (by two keys that read as one number) is refused too: it
// would name one place twice.
Verdict mapVerdict(const std::vector<Enum::MapEntry>& table) {
  Verdict v;
  std::vector<long long> positions;
  for (const auto& [key, element] : table) {
    const Key k = keyOf(key);
    const bool counter = std::holds_alternative<Enum::Counter>(element);
    if (k.kind == Key::Unsettled || (k.kind == Key::Name && counter)) return {false};
    if (k.kind == Key::Name) {
      if (!v.add(std::string(key), element)) break;
      continue;
    }
    if (k.kind == Key::NoPosition) {
      v.error = quoted(key) + " is not a list position.";
      break;
    }
    if (std::find(positions.begin(), positions.end(), k.at) != positions.end()) {
      v.error = quoted(key) + " can not be set.";
      break;
    }
    positions.push_back(k.at);
    if (counter) {
      v.error = quoted(key) + " names no enumerator: a list entry is a number or a text.";
      break;
    }
    const auto* number = std::get_if<long long>(&element);
    if (!v.add(number ? std::to_string(*number) : std::get<std::string>(element), k.at - 1)) break;
  }
  if (v.error) v.names.clear();
  return v;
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

std::string describe(bool list, const std::vector<std::string_view>& entries) {
  std::string s = list ? "list:" : "map:";
  for (auto l : entries) s += " [" + std::string(l) + "]";
  return s;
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
  const Verdict want = list ? listVerdict(names) : mapVerdict(table);
  const std::string what = describe(list, entries);
  std::optional<Enum> built;
  try {
    built.emplace(list ? Enum::fromList(names) : Enum::fromMap(table));
  } catch (const ScriptError& err) {
    const std::string_view m = err.what();
    if (want.settled) {
      check(want.error.has_value(), "Enum: refused a table that names nothing twice: " + std::string(m) + "\n  " + what);
      check(says(err, *want.error), "Enum: the error says [" + std::string(m) + "], not [" + *want.error + "]\n  " + what);
      return;
    }
    const bool cut = std::any_of(entries.begin(), entries.end(), [](auto l) { return l.find('\0') != l.npos; });
    check(m.starts_with('"') && (cut || m.ends_with("\" can not be set.") || m.ends_with("\" is not a list position.") ||
                                 m.ends_with("\" names no enumerator: a list entry is a number or a text.")),
          "Enum: a construction error in another form: " + std::string(m));
    return;
  }
  const Enum& e = *built;
  if (want.settled) {
    check(!want.error, "Enum: took a table that " + (want.error ? *want.error : std::string()) + "\n  " + what);
    check(e.len() == want.names.size(), "Enum: len counts the names of the table\n  " + what);
    for (const auto& [name, value] : want.names)
      check(e.has(name) && e[name] == value, "Enum: [" + name + "] does not answer its value\n  " + what);
  } else {
    check(e.len() == (list ? names.size() : table.size()), "Enum: len counts the names of the table");
  }
  read(e, "len");
  const Enum copy = e;
  for (auto p : probes) {
    const std::string_view name = p.substr(1);
    if (want.settled) check(e.has(name) == want.has(name), "Enum: has [" + std::string(name) + "] differs\n  " + what);
    if (p.front() == '?') read(e, name);
    if (p.front() == '!') checkReadOnly(e, name);
  }
  check(copy.len() == e.len(), "Enum: changed by reads or writes");
  for (const auto& [name, value] : want.names) check(copy[name] == e[name], "Enum: a copy answers differently");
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
