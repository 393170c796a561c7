// debugLog: printf-style "%d", "%s" and "%%", checked against the arguments before
// anything is printed.
#include <charconv>
#include <cmath>
#include <string>

#include "coordscript/error.h"
#include "coordscript/log.h"
#include "platform/console.h"

namespace coord {
namespace {

// The line being built: on the stack while it is short (every line the package writes
// is), so logging allocates nothing.
class Line {
 public:
  void push_back(char c) { append(std::string_view(&c, 1)); }
  void append(std::string_view s) {
    if (mLong.empty() && mSize + s.size() <= sizeof mShort) {
      std::copy(s.begin(), s.end(), mShort + mSize);
      mSize += s.size();
      return;
    }
    if (mLong.empty()) mLong.assign(mShort, mSize);
    mLong.append(s);
  }
  void append(const char* b, const char* e) { append(std::string_view(b, static_cast<std::size_t>(e - b))); }
  std::string_view view() const { return mLong.empty() ? std::string_view(mShort, mSize) : std::string_view(mLong); }

 private:
  char mShort[240];
  std::size_t mSize = 0;
  std::string mLong;
};

[[noreturn]] void badArgument(std::size_t n, std::string_view expected, const LogArg* a) {
  std::string got = !a || std::holds_alternative<std::monostate>(*a) ? "no value"
                    : std::holds_alternative<std::string_view>(*a)   ? "string"
                                                                     : "number";
  throw ScriptError("bad argument #" + std::to_string(n) + " to 'debugLog' (" + std::string(expected) +
                    " expected, got " + got + ")");
}

void appendInteger(Line& out, long long v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// "%d": a whole number, or a text or number that reads as one.
void appendD(Line& out, std::size_t n, const LogArg* a) {
  if (a) {
    if (const auto* i = std::get_if<long long>(a)) return appendInteger(out, *i);
    double d = 0;
    bool isNumber = false;
    if (const auto* f = std::get_if<double>(a)) {
      d = *f;
      isNumber = true;
    } else if (const auto* s = std::get_if<std::string_view>(a)) {
      std::string t(*s);
      std::size_t used = 0;
      try {
        d = std::stod(t, &used);
        isNumber = used > 0 && t.find_first_not_of(" \t", used) == std::string::npos;
      } catch (const std::exception&) {
      }
    }
    if (isNumber) {
      if (std::floor(d) != d || std::fabs(d) > 9.2e18)
        throw ScriptError("bad argument #" + std::to_string(n) +
                          " to 'debugLog' (number has no integer representation)");
      return appendInteger(out, static_cast<long long>(d));
    }
  }
  badArgument(n, "number", a);
}

void appendS(Line& out, std::size_t n, const LogArg* a) {
  if (!a || std::holds_alternative<std::monostate>(*a)) badArgument(n, "string", a);
  if (const auto* s = std::get_if<std::string_view>(a)) {
    out.append(*s);
    return;
  }
  if (const auto* i = std::get_if<long long>(a)) return appendInteger(out, *i);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(*a));
  out.append(buf, r.ptr);
}

}  // namespace

void debugLogArgs(std::string_view format, std::initializer_list<LogArg> args) {
  Line line;
  const LogArg* next = args.begin();
  std::size_t argNo = 2;  // the format is argument #1
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      line.push_back(c);
      continue;
    }
    if (++i == format.size()) throw ScriptError("invalid conversion '%' to 'debugLog'");
    char conv = format[i];
    if (conv == '%') {
      line.push_back('%');
      continue;
    }
    const LogArg* a = next != args.end() ? next++ : nullptr;
    if (conv == 'd')
      appendD(line, argNo, a);
    else if (conv == 's')
      appendS(line, argNo, a);
    else
      throw ScriptError(std::string("invalid conversion '%") + conv + "' to 'debugLog'");
    ++argNo;
  }
  platform::consolePrint(line.view());
}

}  // namespace coord
