// Feeds arbitrary bytes to the X3D loader through a temporary file, with the
// parser's and the file validator's validation on for inputs of odd length.
//
// Besides running without a crash, leak or sanitizer report, every input that
// loads must keep one property: the scene saves to a text that loads again and
// saves to the same bytes. A break of it aborts with the two texts on stderr.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>

#include "FuzzInput.h"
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
    if (!mkdtemp(name)) std::abort();
    directory = name;
    input = directory + "/input.x3d";
    first = directory + "/first.x3d";
    second = directory + "/second.x3d";
  }
  ~Setup() {
    for (const std::string* file : {&input, &first, &second}) std::remove(file->c_str());
    rmdir(directory.c_str());
  }
  NullBuffer sink;
  std::string directory, input, first, second;
  Vorlan::X3D::Loader loader;
  Vorlan::X3D::SceneSaver saver;
};

Setup& setup() {
  static Setup* instance = new Setup;
  return *instance;
}

std::string contentOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void release(Vorlan::X3DAbstractNode* node) {
  Vorlan::MemReleaser::getInstance()->release(node, false);
}

[[noreturn]] void broken(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "round trip: %s\n--- first save\n%s\n--- second save\n%s\n", what,
               a.c_str(), b.c_str());
  std::abort();
}

// The saved text loads again and saves to the same bytes.
void checkRoundTrip(Setup& s, Vorlan::X3D::Scene* scene) {
  s.saver.saveAs(scene, s.first);
  Vorlan::X3D::Scene* again = s.loader.load(s.first.c_str(), false);
  if (!again) broken("the saved text does not load", contentOf(s.first), "");
  s.saver.saveAs(again, s.second);
  release(again);
  const std::string a = contentOf(s.first), b = contentOf(s.second);
  if (a.empty() || a != b) broken("the second save differs", a, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup& s = setup();
  vorlan_fuzz::writeInput(s.input, data, size);
  Vorlan::X3D::Scene* scene = s.loader.load(s.input.c_str(), size % 2 == 1);
  if (scene) {
    checkRoundTrip(s, scene);
    release(scene);
  }
  return 0;
}
