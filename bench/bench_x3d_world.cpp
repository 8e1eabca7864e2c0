// The world-coordinate translator and the shared-coordinate computer on scenes
// of many Transforms and on files of nested DEF/USE pairs, and the cloner's
// copy of a wide scene. Every iteration
// works on a fresh graph (built or read with the timer paused), since both
// processors change it. Counters: ns/node (nodes of the graph handed in);
// doubling the count shows whether the time per node stays flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

// A Shape with a face set of `points` points (and as many normals).
X3D::Shape* shapeWithPoints(X3D::Coordinate* coordinate, X3D::Appearance* appearance) {
  auto* set = new X3D::IndexedFaceSet;
  set->setCoord(coordinate);
  MFVec3f normals(coordinate->getPoint().size(), SFVec3f(0, 0, 1));
  set->setNormal(new X3D::Normal(normals));
  set->setCoordIndex(MFInt32{0, 1, 2, -1, 0, 2, 3, -1});
  auto* shape = new X3D::Shape;
  shape->setGeometry(set);
  shape->setAppearance(appearance ? appearance : new X3D::Appearance);
  return shape;
}

X3D::Coordinate* square(float z) {
  return new X3D::Coordinate(MFVec3f{SFVec3f(0, 0, z), SFVec3f(1, 0, z), SFVec3f(1, 1, z), SFVec3f(0, 1, z)});
}

enum class Sharing {
  none,        // every Transform has its own Shape
  pairs,       // two Transforms share each Coordinate
  appearance,  // one Appearance shared by all Shapes
};

// count Transforms directly under the Scene, each holding one Shape.
X3D::Scene* transforms(int count, Sharing sharing) {
  auto* scene = new X3D::Scene;
  auto* look = sharing == Sharing::appearance ? new X3D::Appearance : nullptr;
  X3D::Coordinate* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    auto* transform = new X3D::Transform;
    transform->setTranslation(SFVec3f(0.5f * i, 0.25f * (i % 100), -1.5f));
    transform->setRotation(SFRotation(0, 1, 0, 0.001f * i));
    X3D::Coordinate* coordinate = sharing == Sharing::pairs && i % 2 ? previous : square(0.01f * i);
    previous = coordinate;
    transform->addChild(shapeWithPoints(coordinate, look));
    scene->addChild(transform);
  }
  return scene;
}

// A file of `levels` levels of DEF/USE pairs under one Transform, the face set
// at the bottom reached along 2^(levels-1) paths; a second Transform holds a
// set of the same Coordinate.
std::string nestedFile(int levels) {
  std::string text =
      "<X3D><Scene><Transform translation='0 0 -2'><Group DEF='L0'><Shape><IndexedFaceSet "
      "coordIndex='0 1 2 -1'><Coordinate DEF='C' point='0 0 0 1 0 0 0 1 0'/></IndexedFaceSet>"
      "</Shape></Group>";
  for (int i = 1; i < levels; ++i) {
    const std::string previous = "L" + std::to_string(i - 1);
    text += "<Group DEF='L" + std::to_string(i) + "'><Group USE='" + previous + "'/><Group USE='" + previous +
            "'/></Group>";
  }
  text +=
      "</Transform><Transform translation='1 0 0'><Shape><IndexedFaceSet coordIndex='0 1 2 -1'>"
      "<Coordinate USE='C'/></IndexedFaceSet></Shape></Transform></Scene></X3D>";
  return text;
}

class NestedFile {
public:
  explicit NestedFile(int levels) {
    char pattern[] = "/tmp/vorlan-bench-XXXXXX";
    if (mkdtemp(pattern)) directory_ = pattern;
    if (FILE* out = std::fopen(file().c_str(), "w")) {
      const std::string text = nestedFile(levels);
      std::fwrite(text.data(), 1, text.size(), out);
      std::fclose(out);
    }
  }
  ~NestedFile() {
    std::remove(file().c_str());
    rmdir(directory_.c_str());
  }
  std::string file() const { return directory_ + "/nested.x3d"; }

private:
  std::string directory_;
};

void perNode(benchmark::State& state, double nodes) {
  const double iterations = static_cast<double>(state.iterations());
  state.counters["nodes"] = nodes;
  state.counters["ns/node"] = benchmark::Counter(nodes * iterations * 1e-9,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `process` on a fresh scene per iteration.
void run(benchmark::State& state, const std::function<X3D::Scene*()>& make,
         const std::function<void(X3D::Scene*)>& process, double nodes) {
  for (auto _ : state) {
    state.PauseTiming();
    X3D::Scene* scene = make();
    state.ResumeTiming();
    process(scene);
    state.PauseTiming();
    MemReleaser::getInstance()->release(scene, false);
    state.ResumeTiming();
  }
  perNode(state, nodes);
}

// One processor for all iterations: building its visitors is not measured.
void translate(X3D::Scene* scene) {
  static X3D::WorldCoordTranslator translator;
  translator.translate(scene);
}
void compute(X3D::Scene* scene) {
  static X3D::SharedCoordComputer computer;
  computer.compute(scene);
}

// 6 nodes per Transform: Transform, Shape, Appearance, face set, Coordinate, Normal.
void BM_TranslateTransforms(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  run(state, [count] { return transforms(count, Sharing::none); }, translate, 6.0 * count);
}
BENCHMARK(BM_TranslateTransforms)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Each Coordinate shared by two Transforms: one copy per pair.
void BM_TranslateSharedPairs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  run(state, [count] { return transforms(count, Sharing::pairs); }, translate, 5.5 * count);
}
BENCHMARK(BM_TranslateSharedPairs)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// One Appearance for all: count - 1 copies of a node with count holders.
void BM_TranslateSharedAppearance(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  run(state, [count] { return transforms(count, Sharing::appearance); }, translate, 5.0 * count + 1);
}
BENCHMARK(BM_TranslateSharedAppearance)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_TranslateNestedDefUse(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  NestedFile file(levels);
  X3D::Loader loader;
  run(state, [&] { return loader.load(file.file().c_str(), false); }, translate, levels + 8.0);
}
BENCHMARK(BM_TranslateNestedDefUse)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_ComputeTransforms(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  run(state, [count] { return transforms(count, Sharing::none); }, compute, 6.0 * count);
}
BENCHMARK(BM_ComputeTransforms)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_ComputeSharedPairs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  run(state, [count] { return transforms(count, Sharing::pairs); }, compute, 5.5 * count);
}
BENCHMARK(BM_ComputeSharedPairs)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_ComputeNestedDefUse(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  NestedFile file(levels);
  X3D::Loader loader;
  run(state, [&] { return loader.load(file.file().c_str(), false); }, compute, levels + 8.0);
}
BENCHMARK(BM_ComputeNestedDefUse)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The cloner puts each copy in its source's place in the parent's copy: a
// copy of a scene of count Transforms replaces count children of one list.
void BM_CloneTransforms(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  X3D::Scene* scene = transforms(count, Sharing::none);
  for (auto _ : state) {
    X3DAbstractNode* copy = Cloner::getInstance()->clone(scene, true);
    state.PauseTiming();
    MemReleaser::getInstance()->release(copy, false);
    state.ResumeTiming();
  }
  MemReleaser::getInstance()->release(scene, false);
  perNode(state, 6.0 * count);
}
BENCHMARK(BM_CloneTransforms)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
