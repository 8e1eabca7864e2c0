// Feeds arbitrary bytes to the X3D loader through a temporary file, with the
// parser's and the file validator's validation on for inputs of odd length.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d.h>

namespace {

// Swallows what the library writes (the log would grow without end).
class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Setup {
  Setup() {
    Vorlan::cx3d.std::ios::rdbuf(&sink);
    std::cout.rdbuf(&sink);
    char name[] = "/tmp/vorlan-fuzz-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    path = name;
  }
  ~Setup() { std::remove(path.c_str()); }
  NullBuffer sink;
  std::string path;
  Vorlan::X3D::Loader loader;
};

Setup& setup() {
  static Setup* instance = new Setup;
  return *instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup& s = setup();
  FILE* file = std::fopen(s.path.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  Vorlan::X3D::Scene* scene = s.loader.load(s.path.c_str(), size % 2 == 1);
  if (scene) Vorlan::MemReleaser::getInstance()->release(scene, false);
  return 0;
}
