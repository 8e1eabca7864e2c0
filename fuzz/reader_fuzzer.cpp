// Feeds arbitrary bytes to the X3D loader through a temporary file, with the
// parser's and the file validator's validation on for inputs of odd length.
//
// Besides running without a crash, leak or sanitizer report, every input that
// loads must keep one property: the scene saves to a text that loads again and
// saves to the same bytes. It must hold for the scene as loaded, and for the
// scene as loaded and then processed by each of the bounding-box updater, the
// coordinate merger, the shared-coordinate computer and the world-coordinate
// translator (each on a fresh load). A break of it aborts with the step and
// the two texts on stderr.
//
// Every input gets a folder of its own in the temporary directory, removed with
// whatever it holds when the input is done (also before a break aborts).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>

#include <vorlan/x3d.h>

#include "FuzzInput.h"

namespace {

using Vorlan::X3D::Scene;
using vorlan_fuzz::InputFolder;

// Swallows what the library writes (the log would grow without end).
class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The objects every input uses, made once.
struct Setup {
  Setup() {
    Vorlan::cx3d.std::ios::rdbuf(&sink);
    std::cout.rdbuf(&sink);
  }
  NullBuffer sink;
  Vorlan::X3D::Loader loader;
  Vorlan::X3D::SceneSaver saver;
  Vorlan::X3D::CoordMerger merger;
  Vorlan::X3D::SharedCoordComputer sharer;
  Vorlan::X3D::WorldCoordTranslator translator;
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

[[noreturn]] void broken(const char* step, const char* what, const std::string& a,
                         const std::string& b) {
  std::fprintf(stderr, "round trip after %s: %s\n--- first save\n%s\n--- second save\n%s\n", step,
               what, a.c_str(), b.c_str());
  if (InputFolder* folder = InputFolder::current()) folder->remove();
  std::abort();
}

// The saved text loads again and saves to the same bytes.
void checkRoundTrip(Setup& s, const InputFolder& folder, Scene* scene, const char* step) {
  const std::string first = folder.file("first.x3d"), second = folder.file("second.x3d");
  s.saver.saveAs(scene, first);
  Scene* again = s.loader.load(first.c_str(), false);
  if (!again) broken(step, "the saved text does not load", contentOf(first), "");
  s.saver.saveAs(again, second);
  release(again);
  const std::string a = contentOf(first), b = contentOf(second);
  if (a.empty() || a != b) broken(step, "the second save differs", a, b);
}

// What runs on a fresh load before the round trip.
struct Step {
  const char* name;
  void (*run)(Setup& s, Scene* scene);
};

const Step steps[] = {
    {"loading", [](Setup&, Scene*) {}},
    {"the bounding-box updater",
     [](Setup&, Scene* scene) { Vorlan::X3D::BBoxUpdater::getInstance()->update(scene, true); }},
    {"the coordinate merger", [](Setup& s, Scene* scene) { s.merger.merge(scene); }},
    {"the shared-coordinate computer", [](Setup& s, Scene* scene) { s.sharer.compute(scene); }},
    {"the world-coordinate translator", [](Setup& s, Scene* scene) { s.translator.translate(scene); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup& s = setup();
  InputFolder folder;
  const std::string input = folder.file("input.x3d");
  vorlan_fuzz::writeInput(input, data, size);
  const bool validate = size % 2 == 1;
  for (const Step& step : steps) {
    Scene* scene = s.loader.load(input.c_str(), validate);
    if (!scene) break;  // the same bytes load alike every time
    step.run(s, scene);
    checkRoundTrip(s, folder, scene, step.name);
    release(scene);
  }
  return 0;
}
