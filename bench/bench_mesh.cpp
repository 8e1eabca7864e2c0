// The connected-component computer should grow linearly with the faces it
// splits: one connected grid of triangles (one component, 2^12 to 2^18 faces),
// and many separate triangles in one shape (one component, a copy of the shape
// and a vertex set each, up to 10^5). Building the grid's mesh is measured for
// reference, and so is a deep copy of the grid's scene with the Cloner, whose
// mesh copy moves its faces onto the copy of the vertex set. Graphs are built
// and released outside the timed part.
#include <benchmark/benchmark.h>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/mesh.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

/// A mesh over a new vertex set: a grid of w x h quads, two triangles each.
MESH::Mesh* newGrid(int w, int h) {
  auto* vertices = new MESH::Vertex;
  for (int y = 0; y <= h; ++y)
    for (int x = 0; x <= w; ++x)
      vertices->createVertex()->getData().get<MESH::VertexPointData>().setPoint(
          SFPoint3f(float(x), float(y), 0));
  auto* mesh = new MESH::Mesh;
  mesh->addChild(vertices);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = y * (w + 1) + x;
      mesh->createFace(MFInt32{v, v + 1, v + w + 2}, true);
      mesh->createFace(MFInt32{v, v + w + 2, v + w + 1}, true);
    }
  return mesh;
}

/// A mesh over a new vertex set: n triangles that share no vertex.
MESH::Mesh* newSeparateTriangles(int n) {
  auto* vertices = new MESH::Vertex;
  for (int i = 0; i < 3 * n; ++i)
    vertices->createVertex()->getData().get<MESH::VertexPointData>().setPoint(
        SFPoint3f(float(i), float(i % 3), 0));
  auto* mesh = new MESH::Mesh;
  mesh->addChild(vertices);
  for (int i = 0; i < n; ++i) mesh->createFace(MFInt32{3 * i, 3 * i + 1, 3 * i + 2}, true);
  return mesh;
}

/// A scene holding one shape with the mesh (and no appearance: see below).
MESH::Scene* newScene(MESH::Mesh* mesh) {
  auto* scene = new MESH::Scene;
  scene->addChild(new MESH::Shape(nullptr, mesh));
  return scene;
}

/// Width and height of a grid of `faces` triangles, a power of two.
std::pair<int, int> gridOf(long faces) {
  int w = 1, h = 1;
  for (long quads = faces / 2; quads > 1; quads /= 2) (w <= h ? w : h) *= 2;
  return {w, h};
}

/// Times `timed` once per iteration on what `make` builds outside the timed
/// part, and releases what `timed` gives back outside it too.
template <class Make, class Timed>
void measure(benchmark::State& state, Make make, Timed timed) {
  for (auto _ : state) {
    state.PauseTiming();
    auto* input = make();
    state.ResumeTiming();
    X3DAbstractNode* result = timed(input);
    benchmark::DoNotOptimize(result);
    state.PauseTiming();
    MemReleaser::getInstance()->release(result, false);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

/// Grids of 2^12 to 2^18 faces.
void gridSizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_BuildGridMesh(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  measure(state, [] { return static_cast<X3DAbstractNode*>(nullptr); },
          [w = w, h = h](X3DAbstractNode*) -> X3DAbstractNode* { return newGrid(w, h); });
}
BENCHMARK(BM_BuildGridMesh)->Apply(gridSizes);

void BM_CloneGridScene(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  MESH::Scene* scene = newScene(newGrid(w, h));
  measure(state, [scene] { return scene; },
          [](MESH::Scene* source) { return Cloner::getInstance()->clone(source, true); });
  MemReleaser::getInstance()->release(scene, false);
}
BENCHMARK(BM_CloneGridScene)->Apply(gridSizes);

void BM_ComponentsOfAConnectedGrid(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  MESH::ConnectedComComputer computer;
  measure(state, [w = w, h = h] { return newScene(newGrid(w, h)); },
          [&computer](MESH::Scene* scene) {
            computer.compute(scene);
            return scene;
          });
}
BENCHMARK(BM_ComponentsOfAConnectedGrid)->Apply(gridSizes);

// Each component becomes a copy of the shape. The shape has no appearance, so
// the copies share none.
void BM_ComponentsOfSeparateTriangles(benchmark::State& state) {
  const int n = int(state.range(0));
  MESH::ConnectedComComputer computer;
  measure(state, [n] { return newScene(newSeparateTriangles(n)); },
          [&computer](MESH::Scene* scene) {
            computer.compute(scene);
            return scene;
          });
}
BENCHMARK(BM_ComponentsOfSeparateTriangles)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
