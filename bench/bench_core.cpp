// Node construction is the hot path of loading a file: every class level of a
// node registers its type. Construct and destroy nodes of a five-level class chain
// while one node of the class stays alive (so the types exist throughout).
#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>

#include <vorlan/core/X3DAbstractNode.h>

namespace {

using Vorlan::X3DAbstractNode;

class Level1 : public X3DAbstractNode {
public:
  Level1() { defineTypeName(this, "Level1", "Core", "BENCH"); }
};
class Level2 : public Level1 {
public:
  Level2() { defineTypeName(this, "Level2", "Grouping", ""); }
};
class Level3 : public Level2 {
public:
  Level3() { defineTypeName(this, "Level3", "", ""); }
};
class Level4 : public Level3 {
public:
  Level4() { defineTypeName(this, "Level4", "", ""); }
};

void BM_ConstructAndDestroyNode(benchmark::State& state) {
  Level4 keepsTheTypesAlive;
  for (auto _ : state) {
    auto* node = new Level4;
    benchmark::DoNotOptimize(node);
    delete node;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConstructAndDestroyNode)->Iterations(1000000);

// For reference: the allocation alone, of an object of the same size.
void BM_AllocateAndFreeOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto* block = new std::aligned_storage_t<sizeof(Level4), alignof(Level4)>;
    benchmark::DoNotOptimize(block);
    delete block;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllocateAndFreeOnly)->Iterations(1000000);

// The same chain where the registry has to be searched at each level (the first
// node of a type and the slow path for comparison).
void BM_ConstructFirstNodeOfAType(benchmark::State& state) {
  for (auto _ : state) {
    auto* node = new Level4;
    benchmark::DoNotOptimize(node);
    delete node;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConstructFirstNodeOfAType)->Iterations(100000);

}  // namespace
