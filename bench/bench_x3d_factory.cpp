// The node factory on the path of reading a file: building the standard factory
// and creating nodes by element name.
#include <benchmark/benchmark.h>

#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

void BM_ConstructAndDestroyCreator(benchmark::State& state) {
  X3D::Transform keepsTheTypesAlive;
  for (auto _ : state) {
    auto* creator = new X3D::Creator;
    benchmark::DoNotOptimize(creator);
    delete creator;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConstructAndDestroyCreator);

void BM_CreateFromName(benchmark::State& state) {
  X3D::Creator creator;
  X3D::Transform keepsTheTypesAlive;
  const SFString name("Transform");
  for (auto _ : state) {
    X3D::X3DNode* node = creator.createFromName(name);
    benchmark::DoNotOptimize(node);
    delete node;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateFromName);

void BM_ReplaceComponentCreator(benchmark::State& state) {
  X3D::Creator creator;
  for (auto _ : state) creator.setComponentCreator(new X3D::GroupingCreator);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplaceComponentCreator);

}  // namespace
