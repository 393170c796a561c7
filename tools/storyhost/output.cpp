// Standard output of the console host as a program: one buffer that writes to file
// descriptor 1 and keeps the reason of the first write that failed, so that every
// command says why its output was lost.
#include <cerrno>
#include <iostream>
#include <memory>
#include <streambuf>
#include <unistd.h>

#include "tools/storyhost/run.h"

namespace storyhost {
namespace {

int gOutputError = 0;  // errno of the first failed write; 0 while all went through

class DescriptorBuffer final : public std::streambuf {
 public:
  DescriptorBuffer() { setp(mBuf, mBuf + sizeof mBuf); }

 protected:
  int overflow(int c) override {
    if (!drain()) return traits_type::eof();
    if (c != traits_type::eof()) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return drain() ? 0 : -1; }

 private:
  bool drain() {
    const char* at = pbase();
    bool ok = true;
    while (at < pptr()) {
      const ssize_t n = ::write(STDOUT_FILENO, at, static_cast<std::size_t>(pptr() - at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (!gOutputError) gOutputError = n < 0 ? errno : EIO;
        ok = false;
        break;
      }
      at += n;
    }
    setp(mBuf, mBuf + sizeof mBuf);  // what could not be written is dropped
    return ok;
  }
  char mBuf[1 << 14];
};

}  // namespace

struct OwnOutput::Buffer {
  DescriptorBuffer buffer;
};

OwnOutput::OwnOutput() : mBuffer(std::make_unique<Buffer>()), mBefore(std::cout.rdbuf(&mBuffer->buffer)) {}

OwnOutput::~OwnOutput() {
  std::cout.flush();
  std::cout.rdbuf(mBefore);
}

int outputError() { return gOutputError; }

}  // namespace storyhost
