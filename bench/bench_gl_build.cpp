// Building GL scenes from loaded X3D scenes (the load is outside the timing, so
// is the release of each GL scene built):
// - the 1,000,000-point mesh file: one face set of 1,996,002 triangles;
// - one shape of a 300 x 300 grid (178,802 triangles) in 1 and in 700
//   transforms through USE: the shared shape is built and updated once, so 700
//   uses cost about what one does;
// - the 20,000-shape file: node creation and the small updates.
// Reports GL nodes made and triangles per second built.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "BenchFiles.h"

namespace {

using namespace Vorlan;

X3D::Scene* load(const std::string& file) {
  X3D::Loader loader;
  X3D::Scene* scene = loader.load(file.c_str(), false);
  if (!scene) {
    std::cerr << "load failed: " << file << "\n";
    std::abort();
  }
  return scene;
}

int countNodes(X3DAbstractNode* node, NodeSet& seen) {
  if (!node || !seen.insert(node)) return 0;
  int count = 1;
  for (X3DAbstractNode* child : node->getChildList()) count += countNodes(child, seen);
  return count;
}

std::size_t trianglesOf(X3DAbstractNode* node, NodeSet& seen) {
  if (!node || !seen.insert(node)) return 0;
  std::size_t count = 0;
  if (auto* faces = dynamic_cast<GL::IndexedFaceSet*>(node)) count += faces->indexArray().size() / 3;
  for (X3DAbstractNode* child : node->getChildList()) count += trianglesOf(child, seen);
  return count;
}

void build(benchmark::State& state, const std::string& file) {
  X3D::Scene* scene = load(file);
  X3D::GLBuilder builder;
  int nodes = 0;
  std::size_t triangles = 0;
  for (auto _ : state) {
    GL::Scene* glScene = builder.build(scene);
    state.PauseTiming();
    NodeSet seenNodes, seenTriangles;
    nodes = countNodes(glScene, seenNodes);
    triangles = trianglesOf(glScene, seenTriangles);
    MemReleaser::getInstance()->release(glScene, false);
    state.ResumeTiming();
  }
  state.counters["GL nodes"] = nodes;
  state.counters["triangles/s"] =
      benchmark::Counter(double(triangles) * double(state.iterations()), benchmark::Counter::kIsRate);
  MemReleaser::getInstance()->release(scene, false);
}

void BM_BuildMeshFile(benchmark::State& state) { build(state, vorlan_bench::meshFile()); }

void BM_BuildSharedMesh(benchmark::State& state) {
  build(state, vorlan_bench::sharedMeshFile(300, static_cast<int>(state.range(0))));
}

void BM_BuildManyShapes(benchmark::State& state) { build(state, vorlan_bench::manyNodesFile()); }

}  // namespace

BENCHMARK(BM_BuildMeshFile)->Unit(benchmark::kMillisecond);
// range(0): the number of uses of the shared shape.
BENCHMARK(BM_BuildSharedMesh)->Arg(1)->Arg(700)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildManyShapes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vorlan_bench::removeBenchFiles();
  return 0;
}
