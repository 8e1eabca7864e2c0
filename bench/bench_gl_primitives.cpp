// Generating the shared unit shapes of the GL primitives for a few section
// counts (each iteration makes and frees one instance, since nobody else holds
// it), and, for reference, handing out a reference to an instance that exists.
#include <benchmark/benchmark.h>

#include <vorlan/gl/BBox.h>
#include <vorlan/gl/DrawArrays.h>

namespace {

using namespace Vorlan;

template <class Array>
void BM_Generate(benchmark::State& state) {
  const auto sections = static_cast<unsigned int>(state.range(0));
  for (auto _ : state) {
    Array* array = Array::getInstanceOfSection(sections);
    benchmark::DoNotOptimize(array);
    array->removeInstance();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_Generate, GL::ConeDrawArray)->Arg(8)->Arg(32)->Arg(64)->Arg(256);
BENCHMARK_TEMPLATE(BM_Generate, GL::CylinderDrawArray)->Arg(8)->Arg(32)->Arg(64)->Arg(256);
BENCHMARK_TEMPLATE(BM_Generate, GL::SphereDrawArray)->Arg(8)->Arg(32)->Arg(64)->Arg(256);

void BM_GenerateBox(benchmark::State& state) {
  for (auto _ : state) {
    GL::BoxDrawArray* box = GL::BoxDrawArray::getInstance();
    benchmark::DoNotOptimize(box);
    GL::BoxDrawArray::removeInstance();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateBox);

void BM_GenerateBBoxBrackets(benchmark::State& state) {
  for (auto _ : state) {
    GL::BBoxDrawArray brackets;
    benchmark::DoNotOptimize(brackets.getBBoxVertexArrayAddress());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateBBoxBrackets);

// A reference to an existing instance, behind three other section counts.
void BM_ShareExistingSphere(benchmark::State& state) {
  GL::SphereDrawArray* held[] = {GL::SphereDrawArray::getInstanceOfSection(8),
                                 GL::SphereDrawArray::getInstanceOfSection(16),
                                 GL::SphereDrawArray::getInstanceOfSection(32),
                                 GL::SphereDrawArray::getInstanceOfSection(64)};
  for (auto _ : state) {
    GL::SphereDrawArray* sphere = GL::SphereDrawArray::getInstanceOfSection(64);
    benchmark::DoNotOptimize(sphere);
    sphere->removeInstance();
  }
  for (GL::SphereDrawArray* sphere : held) sphere->removeInstance();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShareExistingSphere);

}  // namespace
