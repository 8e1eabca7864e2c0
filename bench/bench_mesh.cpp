// The connected-component computer should grow linearly with the faces it
// splits: one connected grid of triangles (one component, 2^12 to 2^18 faces),
// and many separate triangles in one shape (one component, a copy of the shape
// and a vertex set each, up to 10^5). Building the grid's mesh is measured for
// reference, and so is a deep copy of the grid's scene with the Cloner, whose
// mesh copy moves its faces onto the copy of the vertex set. Graphs are built
// and released outside the timed part.
//
// Building and splitting a fan (every triangle on one vertex, 8,000 to 128,000
// of them) must grow linearly too: every corner finds its edge in constant
// time however many edges its vertex has. The heap a grid mesh takes per edge
// record is reported as a counter.
#include <benchmark/benchmark.h>

#include <malloc.h>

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

/// A mesh over a new vertex set: n triangles around vertex 0, each sharing an
/// edge with the next (one component).
MESH::Mesh* newFan(int n) {
  auto* vertices = new MESH::Vertex;
  vertices->createVertex();
  for (int i = 0; i <= n; ++i)
    vertices->createVertex()->getData().get<MESH::VertexPointData>().setPoint(
        SFPoint3f(float(i), 1, 0));
  auto* mesh = new MESH::Mesh;
  mesh->addChild(vertices);
  for (int i = 1; i <= n; ++i) mesh->createFace(MFInt32{0, i, i + 1}, true);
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

/// The bytes the heap hands out, in small blocks and in mapped ones.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
}

// The heap a grid mesh and its vertex set take, per edge record.
void BM_GridMeshBytesPerEdge(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  double bytes = 0;
  std::size_t edges = 0;
  for (auto _ : state) {
    const double before = heapInUse();
    MESH::Mesh* mesh = newGrid(w, h);
    bytes = heapInUse() - before;
    edges = mesh->getVertexSet()->getEdges().size();
    MemReleaser::getInstance()->release(mesh, false);
  }
  state.counters["bytes_per_edge"] = bytes / double(edges);
}
BENCHMARK(BM_GridMeshBytesPerEdge)->Arg(1 << 16)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CloneGridScene(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  MESH::Scene* scene = newScene(newGrid(w, h));
  measure(state, [scene] { return scene; },
          [](MESH::Scene* source) { return Cloner::getInstance()->clone(source, true); });
  MemReleaser::getInstance()->release(scene, false);
}
BENCHMARK(BM_CloneGridScene)->Apply(gridSizes);

/// Times the components of the scene of what `make` builds, a mesh.
template <class Make>
void measureComponents(benchmark::State& state, Make make) {
  MESH::ConnectedComComputer computer;
  measure(state, [&make] { return newScene(make()); },
          [&computer](MESH::Scene* scene) {
            computer.compute(scene);
            return scene;
          });
}

void BM_ComponentsOfAConnectedGrid(benchmark::State& state) {
  const auto [w, h] = gridOf(state.range(0));
  measureComponents(state, [w = w, h = h] { return newGrid(w, h); });
}
BENCHMARK(BM_ComponentsOfAConnectedGrid)->Apply(gridSizes);

// Each component becomes a copy of the shape. The shape has no appearance, so
// the copies share none.
void BM_ComponentsOfSeparateTriangles(benchmark::State& state) {
  const int n = int(state.range(0));
  measureComponents(state, [n] { return newSeparateTriangles(n); });
}
BENCHMARK(BM_ComponentsOfSeparateTriangles)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// Fans of 8,000 to 128,000 triangles.
void fanSizes(benchmark::internal::Benchmark* b) {
  for (int n = 8000; n <= 128000; n *= 2) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_BuildFanMesh(benchmark::State& state) {
  const int n = int(state.range(0));
  measure(state, [] { return static_cast<X3DAbstractNode*>(nullptr); },
          [n](X3DAbstractNode*) -> X3DAbstractNode* { return newFan(n); });
}
BENCHMARK(BM_BuildFanMesh)->Apply(fanSizes);

void BM_ComponentsOfAFan(benchmark::State& state) {
  const int n = int(state.range(0));
  measureComponents(state, [n] { return newFan(n); });
}
BENCHMARK(BM_ComponentsOfAFan)->Apply(fanSizes);

}  // namespace
