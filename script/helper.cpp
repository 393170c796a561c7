// debugLog: printf-style "%d", "%s" and "%%", checked against the arguments before
// anything is printed. Every story sequence writes a line, so the line is built in place:
// literal runs copied whole, numbers formatted straight into it. The lines go to the
// package's console, runtime().log.
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "platform/console.h"
#include "script/number_text.h"
#include "script/runtime.h"

namespace coord {
namespace {

// The line being built: on the stack while it is short (every line the package writes
// is), so logging allocates nothing.
class Line {
 public:
  void append(const char* s, std::size_t n) {
    if (char* p = room(n)) {
      std::memcpy(p, s, n);
      mSize += n;
    } else {
      spill().append(s, n);
    }
  }
  void append(std::string_view s) { append(s.data(), s.size()); }

  template <class T>
  void appendNumber(T v) {
    constexpr std::size_t kMax = 32;  // the longest long long or shortest double
    if (char* p = room(kMax)) {
      mSize += static_cast<std::size_t>(std::to_chars(p, p + kMax, v).ptr - p);
    } else {
      char buf[kMax];
      spill().append(buf, std::to_chars(buf, buf + kMax, v).ptr);
    }
  }

  std::string_view view() const { return mLong ? std::string_view(*mLong) : std::string_view(mShort, mSize); }

 private:
  char* room(std::size_t n) { return !mLong && n <= sizeof mShort - mSize ? mShort + mSize : nullptr; }
  std::string& spill() {
    if (!mLong) mLong = std::make_unique<std::string>(mShort, mSize);
    return *mLong;
  }

  char mShort[240];
  std::size_t mSize = 0;
  std::unique_ptr<std::string> mLong;  // only for a line too long for mShort
};

[[noreturn]] void badArgument(std::size_t n, std::string_view expected, const LogArg* a) {
  std::string got = !a || std::holds_alternative<std::monostate>(*a) ? "no value"
                    : std::holds_alternative<std::string_view>(*a)   ? "string"
                                                                     : "number";
  throw ScriptError("bad argument #" + std::to_string(n) + " to 'debugLog' (" + std::string(expected) +
                    " expected, got " + got + ")");
}

[[noreturn]] void notInteger(std::size_t n) {
  throw ScriptError("bad argument #" + std::to_string(n) + " to 'debugLog' (number has no integer representation)");
}

// A whole double in the range of long long; anything else has no integer form.
long long wholeNumber(std::size_t n, double d) {
  if (!(d >= -0x1p63 && d < 0x1p63) || std::floor(d) != d) notInteger(n);
  return static_cast<long long>(d);
}

// "%d": a whole number, or a text or number that reads as one.
void appendD(Line& out, std::size_t n, const LogArg* a) {
  if (a) {
    if (const auto* i = std::get_if<long long>(a)) return out.appendNumber(*i);
    if (const auto* u = std::get_if<unsigned long long>(a)) return out.appendNumber(*u);
    if (const auto* f = std::get_if<double>(a)) return out.appendNumber(wholeNumber(n, *f));
    if (const auto* s = std::get_if<std::string_view>(a)) {
      if (const auto number = readNumberText(*s)) {
        if (!number->whole) notInteger(n);
        return out.appendNumber(*number->whole);
      }
    }
  }
  badArgument(n, "number", a);
}

void appendS(Line& out, std::size_t n, const LogArg* a) {
  if (!a || std::holds_alternative<std::monostate>(*a)) badArgument(n, "string", a);
  if (const auto* s = std::get_if<std::string_view>(a)) return out.append(*s);
  if (const auto* i = std::get_if<long long>(a)) return out.appendNumber(*i);
  if (const auto* u = std::get_if<unsigned long long>(a)) return out.appendNumber(*u);
  out.appendNumber(std::get<double>(*a));
}

}  // namespace

void detail::noFormat() { badArgument(1, "string", nullptr); }

void detail::printLogLine(std::string_view line) { platform::writeLine(runtime().log, line); }

void setLogSink(LogSink sink) { platform::installSink(runtime().log, std::move(sink)); }

void detail::debugLogArgs(std::string_view format, std::initializer_list<LogArg> args) {
  const char* p = format.data();
  const char* const end = p + format.size();
  const auto* pc = p == end ? nullptr : static_cast<const char*>(std::memchr(p, '%', format.size()));
  if (!pc) return printLogLine(format);
  Line line;
  const LogArg* next = args.begin();
  std::size_t argNo = 2;  // the format is argument #1
  for (;;) {
    line.append(p, static_cast<std::size_t>(pc - p));
    if (pc + 1 == end) throw ScriptError("invalid conversion '%' to 'debugLog'");
    const char conv = pc[1];
    p = pc + 2;
    if (conv == '%') {
      line.append("%", 1);
    } else {
      const LogArg* a = next != args.end() ? next++ : nullptr;
      if (conv == 'd')
        appendD(line, argNo, a);
      else if (conv == 's')
        appendS(line, argNo, a);
      else
        throw ScriptError(std::string("invalid conversion '%") + conv + "' to 'debugLog'");
      ++argNo;
    }
    if (p == end) break;
    pc = static_cast<const char*>(std::memchr(p, '%', static_cast<std::size_t>(end - p)));
    if (!pc) {
      line.append(p, static_cast<std::size_t>(end - p));
      break;
    }
  }
  printLogLine(line.view());
}

}  // namespace coord
