// Reading X3D files: load (validation off, then on) against a bare SAX2 parse
// of the same file with an empty handler, on two generated files: one large
// IndexedFaceSet and many small Transform/Shape nodes. Peak memory is measured
// in fresh child processes (VmHWM): run with --benchmark_filter=Peak.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/x3d.h>

#include "BenchFiles.h"

extern char** environ;

using namespace Vorlan;

namespace {

// The shape and geometry elements, whatever the standard creators define.
class ShapeElements : public X3D::X3DComponentCreator {
public:
  ShapeElements() {
    defineComponentName("Shape", "X3D");
    define(makeTypedEntry<X3D::Appearance>());
    define(makeTypedEntry<X3D::Material>());
    define(makeTypedEntry<X3D::Shape>());
  }
};
class Geometry3DElements : public X3D::X3DComponentCreator {
public:
  Geometry3DElements() {
    defineComponentName("Geometry3D", "X3D");
    define(makeTypedEntry<X3D::Box>());
    define(makeTypedEntry<X3D::IndexedFaceSet>());
  }
};

std::unique_ptr<X3D::Loader> makeLoader() {
  auto loader = std::make_unique<X3D::Loader>();
  loader->setComponentCreator(new ShapeElements);
  loader->setComponentCreator(new Geometry3DElements);
  return loader;
}

// A SAX2 parse with the reader's features and an empty handler.
void bareParse(const std::string& file) {
  static bool initialized = (xercesc::XMLPlatformUtils::Initialize(), true);
  (void)initialized;
  std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
  xercesc::DefaultHandler handler;
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  parser->parse(file.c_str());
}

X3D::Scene* load(X3D::Loader& loader, const std::string& file, bool validation) {
  X3D::Scene* scene = loader.load(file.c_str(), validation);
  if (!scene) {
    std::cerr << "load failed: " << file << "\n";
    std::abort();
  }
  return scene;
}

std::string fileOf(int which) { return which == 0 ? vorlan_bench::meshFile() : vorlan_bench::manyNodesFile(); }

void BM_BareSaxParse(benchmark::State& state) {
  const std::string file = fileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) bareParse(file);
}

void BM_Load(benchmark::State& state) {
  const std::string file = fileOf(static_cast<int>(state.range(0)));
  const bool validation = state.range(1) != 0;
  auto loader = makeLoader();
  for (auto _ : state) {
    X3D::Scene* scene = load(*loader, file, validation);
    state.PauseTiming();  // the release is no part of reading
    MemReleaser::getInstance()->release(scene, false);
    state.ResumeTiming();
  }
}

// --- peak memory in a fresh process ---

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Runs this program as "--peak MODE FILE" and returns the child's VmHWM in kB.
long childPeak(const char* mode, const std::string& file) {
  std::string pipePath = vorlan_bench::benchDirectory() + "/peak.txt";
  std::string self = "/proc/self/exe";
  char* argv[] = {self.data(), const_cast<char*>("--peak"), const_cast<char*>(mode),
                  const_cast<char*>(file.c_str()), pipePath.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(pipePath);
  long kb = -1;
  in >> kb;
  return kb;
}

void BM_PeakMemory(benchmark::State& state) {
  const std::string file = fileOf(static_cast<int>(state.range(0)));
  long bare = 0, off = 0, on = 0;
  for (auto _ : state) {
    bare = childPeak("bare", file);
    off = childPeak("load", file);
    on = childPeak("validate", file);
  }
  state.counters["bare_MB"] = bare / 1024.0;
  state.counters["load_MB"] = off / 1024.0;
  state.counters["load_validated_MB"] = on / 1024.0;
  state.counters["load_to_bare"] = bare > 0 ? static_cast<double>(off) / bare : 0;
}

}  // namespace

// range(0): 0 the large mesh, 1 the many nodes; range(1): validation.
BENCHMARK(BM_BareSaxParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--peak") == 0) {
    const std::string mode = argv[2], file = argv[3];
    if (mode == "bare") {
      bareParse(file);
    } else {
      auto loader = makeLoader();
      X3D::Scene* scene = loader->load(file.c_str(), mode == "validate");
      if (!scene) return 1;
      // The peak counts the loaded graph: it is measured before the release.
      std::ofstream(argv[4]) << peakKilobytes() << "\n";
      MemReleaser::getInstance()->release(scene, false);
      return 0;
    }
    std::ofstream(argv[4]) << peakKilobytes() << "\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vorlan_bench::removeBenchFiles();
  return 0;
}
