// Loading and releasing one file again and again in one process, as a program
// that opens files all day does: the node types die with every release and come
// back with the next load. Fixed at 20,000 cycles of examples/data/house.x3d.
// Counters: ids/cycle (growth of SFType::getCount()), table (the memory
// releaser's visitor table at the end, in type ids), B/cycle (growth of the
// resident memory from /proc/self/statm, averaged over the cycles).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

double residentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_LoadReleaseCycles(benchmark::State& state) {
  X3D::Loader loader;
  MemReleaser* releaser = MemReleaser::getInstance();
  // One cycle first, so that what every program allocates once is not counted.
  releaser->release(loader.load(VORLAN_HOUSE_FILE, false), false);
  const int idsBefore = SFType::getCount();
  const double residentBefore = residentBytes();
  for (auto _ : state) {
    X3D::Scene* scene = loader.load(VORLAN_HOUSE_FILE, false);
    if (!scene) {
      state.SkipWithError("the file does not load");
      return;
    }
    releaser->release(scene, false);
  }
  const double cycles = static_cast<double>(state.iterations());
  state.counters["ids/cycle"] = (SFType::getCount() - idsBefore) / cycles;
  state.counters["B/cycle"] = (residentBytes() - residentBefore) / cycles;
  state.counters["table"] =
      static_cast<double>(releaser->getGraphTraversal()->getVisitor()->getTableSize());
}
BENCHMARK(BM_LoadReleaseCycles)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
