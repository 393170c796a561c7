// debugLog with any format and arguments, and Enum built from any table, in blocks:
//   L<format>      a debugLog call; the lines after it are its arguments:
//                  i<number>, I<number> (passed as a long long, not a LogArg),
//                  u<number>, U<number> (the same for an unsigned long long),
//                  f<number> (a double), e<k> (a double next to an end of long long),
//                  s<text>, p<text> (a C string), z (a null C string), n (no value)
//   N              a debugLog call with a null C string for its format; the lines
//                  after it are its arguments, as for L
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
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "coordscript/enum.h"
#include "coordscript/error.h"
#include "fuzz/harness.h"
#include "tests/fresh_runtime.h"

namespace coord::fuzz {
namespace {

LogCapture gLog;

// An unsigned whole number: decimal where the text is one, otherwise as number() reads it.
unsigned long long unsignedNumber(std::string_view t) {
  unsigned long long n = 0;
  if (auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n); ec == std::errc() && p == t.data() + t.size())
    return n;
  return static_cast<unsigned long long>(number(t));
}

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

// "A text that reads as a number", worked out from the rule rather than by the package's
// reader: white space off both ends, at most one sign, then decimal digits with at most
// one point and a digit on one side of it at least, then an exponent (e or E, at most
// one sign, digits) where given. Nothing else is a number: hexadecimal, "inf" and "nan"
// are texts. A number written without a point or an exponent is taken digit for digit;
// any other as the double nearest to it, which has no whole value where a double can not
// hold it (too large, or too small to tell from zero). The whole value, where there is
// one that long long holds.
struct Reading {
  bool number = false;
  std::optional<long long> whole;
};

Reading readNumber(std::string_view t) {
  constexpr std::string_view space = " \t\n\v\f\r";
  while (!t.empty() && space.find(t.front()) != std::string_view::npos) t.remove_prefix(1);
  while (!t.empty() && space.find(t.back()) != std::string_view::npos) t.remove_suffix(1);
  const bool minus = t.starts_with('-');
  if (minus || t.starts_with('+')) t.remove_prefix(1);
  auto digitsFrom = [&](size_t i) {
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i;
  };
  size_t i = digitsFrom(0);
  const size_t whole = i;
  bool plain = true;  // no point, no exponent
  if (i < t.size() && t[i] == '.') {
    const size_t after = digitsFrom(i + 1);
    if (whole == 0 && after == i + 1) return {};
    plain = false;
    i = after;
  } else if (whole == 0) {
    return {};
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const size_t after = digitsFrom(j);
    if (after == j) return {};
    plain = false;
    i = after;
  }
  if (i != t.size()) return {};
  if (plain) {
    // Digit for digit: long long holds up to 2^63 - 1, and 2^63 with a minus sign.
    const std::string_view digits = t.substr(std::min(t.find_first_not_of('0'), t.size() - 1));
    const unsigned long long limit = minus ? 9223372036854775808ull : 9223372036854775807ull;
    if (digits.size() > 19) return {true};
    unsigned long long v = 0;
    for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');  // 19 digits fit
    if (v > limit) return {true};
    return {true, minus ? static_cast<long long>(0 - v) : static_cast<long long>(v)};
  }
  double d = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  if (ec != std::errc() || p != t.data() + t.size()) return {true};  // past the range of a double
  if (minus) d = -d;
  return {true, wholeOf(d)};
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
    } else if (const auto* u = std::get_if<unsigned long long>(&a)) {
      out.back().literal += std::to_string(*u);  // as it is, above the signed range too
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
        const Reading r = readNumber(*s);
        if (!r.number) return fail(badArgument(argNo, "number expected, got string"));
        if (!r.whole) return fail(badArgument(argNo, "number has no integer representation"));
        out.back().literal += std::to_string(*r.whole);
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

// debugLog is variadic: the arguments are passed one by one in their own types. The
// format is a text, or a C string.
template <class Format, class... Done>
void callWith(const Format& format, const std::vector<Arg>& args, const Done&... done) {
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

// A call with `format`, or with a null C string for it where there is none.
void logCall(std::optional<std::string_view> format, const std::vector<std::string_view>& argLines) {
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
      case 'u':
        a.value = unsignedNumber(v);
        break;
      case 'U':
        a.form = Arg::Native;
        a.value = unsignedNumber(v);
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
  // A call without a format fails as its first argument, whatever the others are.
  const Promise want = format ? expected(*format, meant) : Promise{std::nullopt, badArgument(1, "string expected, got no value")};

  auto call = [&](const auto& f) {
    if (args.size() == 1 && args[0].form == Arg::Native)
      std::visit(
          [&](const auto& n) {
            using T = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, unsigned long long>) debugLog(f, n);
          },
          args[0].value);
    else
      callWith(f, args);
  };
  const size_t before = gLog.written();
  bool failed = false;
  try {
    if (format)
      call(*format);
    else
      call(static_cast<const char*>(nullptr));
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

// What a map key stands for: a key that reads as a number is a list position, any other
// key a name. A position is plain when the value "position minus 1" holds it: a whole
// number above the least long long and at most the greatest.
struct Key {
  enum Kind { Name, Position, NoPosition } kind = Name;
  long long at = 0;
};

Key keyOf(std::string_view key) {
  const Reading r = readNumber(key);
  if (!r.number) return {Key::Name};
  if (!r.whole || *r.whole == std::numeric_limits<long long>::min()) return {Key::NoPosition};
  return {Key::Position, *r.whole};
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// What a table promises: the names it defines with their values, in order, or the error
// that refuses it.
struct Verdict {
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
    if (k.kind == Key::Name) {
      // A value is a number or a text; the counting function is len's alone.
      if (counter) {
        v.error = quoted(key) + " takes no counting function: a value is a number or a text.";
        break;
      }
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
    const std::string m = err.what();
    check(want.error.has_value(), "Enum: refused a table that names nothing twice: " + m + "\n  " + what);
    check(says(err, *want.error), "Enum: the error says [" + m + "], not [" + *want.error + "]\n  " + what);
    return;
  }
  const Enum& e = *built;
  check(!want.error, "Enum: took a table that " + (want.error ? *want.error : std::string()) + "\n  " + what);
  check(e.len() == want.names.size(), "Enum: len counts the names of the table\n  " + what);
  for (const auto& [name, value] : want.names)
    check(e.has(name) && e[name] == value, "Enum: [" + name + "] does not answer its value\n  " + what);
  read(e, "len");
  const Enum copy = e;
  for (auto p : probes) {
    const std::string_view name = p.substr(1);
    check(e.has(name) == want.has(name), "Enum: has [" + std::string(name) + "] differs\n  " + what);
    if (p.front() == '?') read(e, name);
    if (p.front() == '!') checkReadOnly(e, name);
  }
  check(copy.len() == e.len(), "Enum: changed by reads or writes");
  for (const auto& [name, value] : want.names) check(copy[name] == e[name], "Enum: a copy answers differently");
}

}  // namespace
}  // namespace coord::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace coord::fuzz;
  // Every input on a fresh package state; the reset drops the log sink, so the capture
  // goes back in.
  coord::testing::resetRuntime();
  gLog.install();
  gLog.take();
  const auto input = lines(data, size);
  for (size_t i = 0; i < input.size();) {
    const std::string& head = input[i++];
    std::vector<std::string_view> body, probes;
    for (; i < input.size() && !input[i].empty() && std::string_view("LNMT").find(input[i][0]) == std::string_view::npos; ++i)
      (input[i][0] == '?' || input[i][0] == '!' ? probes : body).push_back(input[i]);
    if (head.empty()) continue;
    if (head[0] == 'L') logCall(std::string_view(head).substr(1), body);
    if (head[0] == 'N') logCall(std::nullopt, body);
    if (head[0] == 'M' || head[0] == 'T') enumBlock(head[0] == 'T', body, probes);
  }
  return 0;
}
