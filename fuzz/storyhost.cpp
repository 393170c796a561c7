// The console host's command line, run in process. Blocks of lines parted by an empty
// line, each one command line (at most four), one argument a line:
//   c<k>              the k-th command name (play ... --version)
//   w<k> t<k> p<k> d<k> g<k> s<k>[ <text>]
//                     the k-th world, stage, character id, difficulty or type, line
//                     group or scene id; with <text>, that id with <text> after it
//   n<form><text>     a number: <text> as it is (form 0), after zeros (1), a plus (2),
//                     a minus (3) or "-0" (6), with ten zeros after it (4), in spaces (5)
//   f<k>              the k-th flag (--json --trace --quiet -q --help -h --version)
//   o<name> / O<name> --svg and the file <name> in the temporary directory, as two
//                     arguments or as --svg=<file>; "o" alone gives an empty path
//   r<text>           any argument, except that one naming --svg is made a plain word:
//                     --svg is only ever given a file in the temporary directory
//   x<k>              no argument: standard output is a descriptor whose writes fail,
//                     /dev/full (k 0), a pipe whose reader is gone (1) or closed (2)
//
// Checked: the exit status is 0, 1 or 2; an unknown command is a usage error (2); a
// command line built to the commands' forms is a usage error exactly when a number is
// malformed or out of range, an argument is missing or too many, or an option does not
// belong; a failure says why on standard error, a success writes its document, and a
// drawn map is in its file, whole. With standard output failing, no run succeeds: a
// document that could not be written is an error (1), a usage error stays one (2).
#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "script/module_names.h"
#include "tests/fresh_runtime.h"
#include "tools/storyhost/run.h"

namespace coord::fuzz {
namespace {

constexpr std::array<std::string_view, 12> kCommands = {"play",  "scenes",  "worlds",  "characters",
                                                       "worldmap", "map", "stage", "lines",
                                                       "offsets", "outing", "help", "--version"};
constexpr std::array<std::string_view, 7> kFlags = {"--json", "--trace", "--quiet", "-q", "--help", "-h", "--version"};
constexpr std::array<std::string_view, 6> kGroups = {"GACHA", "ATEL_EVO_1", "ATEL_EVO_2", "ATEL_REIN", "PUZBOX", "EVENT_TOP"};
constexpr std::array<std::string_view, 5> kSmall = {"10", "20", "1", "2", "3"};

// The ids of every module of a kind the package holds (the scene ids, worlds and
// characters), and `extra`.
std::vector<std::string> idsOf(ModuleKind kind, std::vector<std::string> extra = {}) {
  for (auto& id : heldModuleIds(kind)) extra.push_back(std::move(id));
  return extra;
}

template <class List>
std::string pick(const List& list, std::string_view k) {
  const long long n = number(k.substr(0, k.find(' ')));
  const auto size = static_cast<long long>(list.size());
  return std::string(list[static_cast<size_t>((n % size + size) % size)]);
}

// The one folder every --svg file of this process goes into; emptied after each run.
std::string tempDir;

// Removes everything inside the temporary folder, never the folder itself; never throws,
// whatever names a run left there.
void clearTempDir() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(tempDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}

// What each command takes after its name: slots (n a number, t a text; capitals are
// optional) and the options it knows.
struct Form {
  std::string_view name;
  std::string_view slots;
  bool quiet = false;  // --quiet, -q
  bool play = false;   // --json, --trace
  bool svg = false;
};
constexpr std::array<Form, 11> kForms = {{{"play", "t", true, true},
                                          {"scenes", "", true},
                                          {"worlds", "", true},
                                          {"characters", "", true},
                                          {"worldmap", "", true},
                                          {"map", "nn", true, false, true},
                                          {"stage", "nnn", true},
                                          {"lines", "nt", true},
                                          {"offsets", "n", true},
                                          {"outing", "nN", true},
                                          {"help", "T", true}}};

// A number the commands take: decimal, one minus at most, in the range of long long.
bool wellFormed(std::string_view t) {
  const bool minus = t.starts_with('-');
  const std::string_view digits = minus ? t.substr(1) : t;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const std::string_view bare = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  const std::string_view limit = minus ? "9223372036854775808" : "9223372036854775807";
  return bare.size() < limit.size() || (bare.size() == limit.size() && bare <= limit);
}

bool isCommand(std::string_view t) {
  for (const auto& f : kForms)
    if (f.name == t) return true;
  return false;
}

// One decoded command line, and what it promises where it keeps to the commands' forms.
struct CommandLine {
  std::vector<std::string> args{"storyhost"};
  std::vector<std::string> files;  // the --svg files, to check and remove
  bool formed = true;             // built to the forms: the status is predicted
  bool usageError = false;        // the prediction
  bool draws = false;             // a formed map command with --svg
  int lost = -1;                  // standard output fails, in the way x<k> names; -1 not
};

CommandLine decode(const std::vector<std::string_view>& block) {
  static const auto scenes = idsOf(ModuleKind::Scene);
  static const auto worlds = idsOf(ModuleKind::Map, {"107"});
  static const auto characters = idsOf(ModuleKind::Character, {"0"});
  CommandLine cl;
  const Form* form = nullptr;
  size_t slot = 0;
  int svgs = 0;
  bool json = false, trace = false;
  auto positional = [&](std::string text) {
    text.resize(std::strlen(text.c_str()));  // an argument ends at its first NUL
    if (text.size() > 1 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9')) cl.formed = false;  // an option
    if (form) {
      if (slot >= form->slots.size()) {
        cl.usageError = true;
      } else {
        const char kind = form->slots[slot++];
        if ((kind == 'n' || kind == 'N') && !wellFormed(text)) cl.usageError = true;
        if (kind == 'T' && !text.empty() && !isCommand(text)) cl.usageError = true;  // help's topic; "" is none
      }
    }
    cl.args.push_back(std::move(text));
  };
  auto option = [&](std::string_view name, bool known) {
    if (!known) cl.usageError = true;
    cl.args.emplace_back(name);
  };
  auto svgFile = [&](std::string_view name) {
    std::string file = tempDir + "/";
    for (char c : name) file.push_back(c == '/' || c == '\0' ? '_' : c);
    cl.files.push_back(file);
    return file;
  };

  for (size_t i = 0; i < block.size() && cl.args.size() < 16; ++i) {
    const std::string_view line = block[i];
    const std::string_view v = line.substr(1);
    std::string suffix;
    if (const auto at = v.find(' '); at != std::string_view::npos) suffix = v.substr(at + 1);
    const bool first = cl.args.size() == 1;
    switch (line.front()) {
      case 'c': {
        const std::string name = pick(kCommands, v);
        if (first) {
          for (const auto& f : kForms)
            if (f.name == name) form = &f;
          if (!form) cl.formed = false;  // --version
          cl.args.push_back(name);
        } else {
          positional(name);
        }
        break;
      }
      case 'w': positional(pick(worlds, v) + suffix); break;
      case 't': positional(std::to_string(2001 + (number(v.substr(0, v.find(' '))) % 187 + 187) % 187) + suffix); break;
      case 'p': positional(pick(characters, v) + suffix); break;
      case 'd': positional(pick(kSmall, v) + suffix); break;
      case 'g': positional(pick(kGroups, v) + suffix); break;
      case 's': positional(pick(scenes, v) + suffix); break;
      case 'x': cl.lost = static_cast<int>((number(v) % 3 + 3) % 3); break;
      case 'n': {
        const std::string_view text = v.empty() ? v : v.substr(1);
        const char how = v.empty() ? '0' : v[0];
        std::string n(text);
        if (how == '1') n = "000" + n;
        if (how == '2') n = "+" + n;
        if (how == '3') n = "-" + n;
        if (how == '4') n += "0000000000";
        if (how == '5') n = " " + n + " ";
        if (how == '6') n = "-0" + n;
        positional(n);
        break;
      }
      case 'f': {
        const std::string flag = pick(kFlags, v);
        if (flag == "--help" || flag == "-h" || flag == "--version") cl.formed = false;
        json |= flag == "--json";
        trace |= flag == "--trace";
        const bool play = flag == "--json" || flag == "--trace";
        option(flag, form && (play ? form->play : form->quiet));
        break;
      }
      case 'o':
      case 'O': {
        ++svgs;
        option("--svg", form && form->svg);
        if (v.empty() && line.front() == 'o') {
          cl.args.emplace_back();
          cl.usageError = true;  // an empty path
        } else if (line.front() == 'o') {
          cl.args.push_back(svgFile(v));
        } else {
          cl.args.back() += "=" + svgFile(v);
        }
        break;
      }
      default: {  // r, and anything else
        std::string text(v);
        if (text.starts_with("--svg")) text.insert(0, "x");
        cl.formed = false;
        cl.args.push_back(text.substr(0, std::strlen(text.c_str())));
        break;
      }
    }
  }
  if (!form) {
    cl.formed = cl.args.size() == 1;  // no command at all
    cl.usageError = true;
  } else {
    size_t required = 0;
    for (char k : form->slots) required += k == 'n' || k == 't';
    if (slot < required) cl.usageError = true;
    if (svgs > 1 || (json && trace)) cl.usageError = true;
  }
  if (cl.args.size() == 2 && cl.args[1] == "--version") cl.formed = true, cl.usageError = false;
  cl.draws = cl.formed && form && form->svg && !cl.files.empty();
  return cl;
}

// Standard error of a run, caught in memory, and standard output too unless it is to fail.
struct Captured {
  explicit Captured(bool keepStdout)
      : out(keepStdout ? std::cout.rdbuf() : std::cout.rdbuf(&outBuf)), err(std::cerr.rdbuf(&errBuf)) {}
  ~Captured() {
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
  }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;
  std::stringbuf outBuf, errBuf;
  std::streambuf* out;
  std::streambuf* err;
};

// Standard output on a real descriptor whose writes fail, for as long as it lives; then
// back on what it was (the null device), with nothing of the lost output kept.
class FailingStdout {
 public:
  explicit FailingStdout(int how) : mSaved(dup(STDOUT_FILENO)) {
    check(mSaved >= 0 && std::fflush(stdout) == 0, "standard output can not be set aside");
    if (how == 0) {
      const int full = open("/dev/full", O_WRONLY);
      check(full >= 0 && dup2(full, STDOUT_FILENO) == STDOUT_FILENO, "no /dev/full");
      close(full);
    } else if (how == 1) {
      int ends[2];
      check(pipe(ends) == 0 && dup2(ends[1], STDOUT_FILENO) == STDOUT_FILENO, "no pipe");
      close(ends[0]);  // the reader is gone before anything is written
      close(ends[1]);
    } else {
      close(STDOUT_FILENO);
    }
  }
  ~FailingStdout() {
    __fpurge(stdout);
    std::clearerr(stdout);
    dup2(mSaved, STDOUT_FILENO);
    close(mSaved);
    std::cout.clear();
  }
  FailingStdout(const FailingStdout&) = delete;
  FailingStdout& operator=(const FailingStdout&) = delete;

 private:
  int mSaved;
};

std::string contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void runBlock(const std::vector<std::string_view>& block) {
  CommandLine cl = decode(block);
  std::vector<char*> argv;
  for (auto& a : cl.args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const bool lost = cl.lost >= 0;

  int status = 0;
  std::string out, err;
  {
    Captured io(lost);
    std::optional<FailingStdout> failing;
    if (lost) failing.emplace(cl.lost);
    status = storyhost::run(static_cast<int>(argv.size() - 1), argv.data());
    failing.reset();
    out = io.outBuf.str();
    err = io.errBuf.str();
  }
  std::string line = lost ? " (standard output fails, way " + std::to_string(cl.lost) + ")" : "";
  for (const auto& a : cl.args) line += " [" + a + "]";
  check(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2:" + line);
  const std::string_view command = cl.args.size() > 1 ? std::string_view(cl.args[1]) : std::string_view();
  if (!command.empty() && command[0] != '-' && !isCommand(command))
    check(status == 2, "an unknown command is not a usage error:" + line);
  if (cl.formed)
    check((status == 2) == cl.usageError,
          (cl.usageError ? "a usage error taken:" : "a usage error where the command line fits its command:") + line +
              " -> " + std::to_string(status) + "\n" + err);
  if (status != 0) check(err.find("storyhost: ") != std::string::npos, "a failure without its reason:" + line);
  // Every success writes a document, so with standard output failing none is a success.
  if (lost) check(status != 0, "lost output reported as done:" + line);
  if (status == 0) check(!out.empty(), "a success that wrote nothing:" + line);
  if (cl.draws) {
    // The drawing alone: with standard output closed, the file may take its descriptor.
    std::error_code ec;
    const std::string& file = cl.files.back();
    if (status == 0 || (lost && std::filesystem::is_regular_file(file, ec))) {
      const std::string svg = contents(file);
      check(svg.starts_with("<svg ") && svg.ends_with("</svg>\n"), "a map drawn into no file, or not whole:" + line);
    }
  }
  clearTempDir();
}

void removeTempDir() {
  std::error_code ec;
  if (!tempDir.empty()) std::filesystem::remove_all(tempDir, ec);
}

}  // namespace
}  // namespace coord::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace coord::fuzz;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_storyhost.XXXXXX";
  if (!mkdtemp(pattern.data())) broken("no temporary directory");
  tempDir = pattern;
  std::atexit(removeTempDir);
  // A pipe whose reader is gone fails the write instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  // The package's default log sink writes to standard output between runs; nowhere.
  if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDOUT_FILENO), close(null);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace coord::fuzz;
  // Every input on a fresh package state. The target installs no sink of its own: the
  // fresh state's log goes to standard output, which is /dev/null here.
  coord::testing::resetRuntime();
  const auto input = lines(data, size);
  std::vector<std::string_view> block;
  int blocks = 0;
  for (size_t i = 0; i <= input.size() && blocks < 4; ++i) {
    if (i < input.size() && !input[i].empty()) {
      block.push_back(input[i]);
      continue;
    }
    if (!block.empty() || (i == 0 && input.size() == 1)) runBlock(block), ++blocks;
    block.clear();
  }
  return 0;
}
