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
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include <stdlib.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d.h>

namespace {

using Vorlan::X3D::Scene;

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

// The folder of one input: made in the temporary directory, removed whole.
class InputFolder {
public:
  InputFolder() {
    std::error_code error;
    std::string base = std::filesystem::temp_directory_path(error).string();
    if (error || base.empty()) base = "/tmp";
    std::string name = base + "/vorlan-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    path_ = name;
    current_ = this;
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;
  ~InputFolder() {
    remove();
    current_ = nullptr;
  }

  std::string file(const char* name) const { return path_ + "/" + name; }
  void remove() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  /// The folder of the input being run, or null.
  static InputFolder* current() { return current_; }

private:
  std::string path_;
  inline static InputFolder* current_ = nullptr;
};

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
  FILE* file = std::fopen(input.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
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
