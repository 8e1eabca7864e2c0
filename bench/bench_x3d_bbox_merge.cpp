// Bounding boxes and coordinate merging: merging a Coordinate of mostly
// distinct points, updating the boxes of many Transform/Shape pairs, and both
// processors over a file of nested DEF/USE pairs (level k holds level k-1
// twice, so a walk along every path would take 2^k steps). The scenes are
// generated here. Counters: items/s and ns/item (points, shapes or levels);
// doubling the count shows whether the time per item stays flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

void perItem(benchmark::State& state, double items, const char* name) {
  const double total = items * static_cast<double>(state.iterations());
  state.counters[std::string(name) + "/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  state.counters["ns/" + std::string(name)] =
      benchmark::Counter(total * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

X3D::Shape* shapeOf(X3D::X3DGeometryNode* geometry) {
  auto* shape = new X3D::Shape;
  shape->setGeometry(geometry);
  return shape;
}

// n points on a jittered grid, one in a hundred a repeat of an earlier one;
// triangles over consecutive points.
void BM_MergeMostlyDistinctPoints(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MFVec3f points;
  points.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (i % 100 == 99) {
      points.push_back(points[static_cast<std::size_t>(i / 2)]);
      continue;
    }
    points.push_back(SFVec3f(0.01f * static_cast<float>(i % 1000), 0.01f * static_cast<float>(i / 1000),
                             0.001f * static_cast<float>((i * 7919) % 1013)));
  }
  MFInt32 index;
  index.reserve(static_cast<std::size_t>(n) * 4);
  for (int i = 0; i + 2 < n; i += 3) index.insert(index.end(), {i, i + 1, i + 2, -1});

  auto* coord = new X3D::Coordinate(points);
  auto* faces = new X3D::IndexedFaceSet;
  faces->setCoord(coord);
  faces->setCoordIndex(index);
  X3D::Shape* shape = shapeOf(faces);
  X3D::CoordMerger merger;
  for (auto _ : state) {
    state.PauseTiming();
    coord->setPoint(points);
    faces->setCoordIndex(index);
    state.ResumeTiming();
    merger.merge(shape);
  }
  state.counters["kept"] = static_cast<double>(coord->getPoint().size());
  perItem(state, n, "point");
  MemReleaser::getInstance()->release(shape, false);
}
BENCHMARK(BM_MergeMostlyDistinctPoints)->Arg(100000)->Arg(200000)->Arg(500000)->Arg(1000000)->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

// n Transforms under the scene, each holding a Shape: a Box for three in four,
// a face set of eight points for the others.
void BM_UpdateShapes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto* scene = new X3D::Scene;
  for (int i = 0; i < n; ++i) {
    auto* t = new X3D::Transform;
    t->setTranslation(SFVec3f(static_cast<float>(i % 100), static_cast<float>(i / 100), 0));
    t->setRotation(SFRotation(0, 1, 0, 0.01f * static_cast<float>(i)));
    X3D::X3DGeometryNode* geometry;
    if (i % 4 != 3) {
      auto* box = new X3D::Box;
      box->setSize(SFVec3f(0.5f, 1, 0.25f));
      geometry = box;
    } else {
      MFVec3f cube;
      for (int c = 0; c < 8; ++c)
        cube.push_back(SFVec3f(static_cast<float>(c & 1), static_cast<float>((c >> 1) & 1),
                               static_cast<float>((c >> 2) & 1)));
      auto* faces = new X3D::IndexedFaceSet;
      faces->setCoord(new X3D::Coordinate(cube));
      faces->setCoordIndex(MFInt32{0, 1, 3, 2, -1, 4, 5, 7, 6, -1});
      geometry = faces;
    }
    t->addChild(shapeOf(geometry));
    scene->addChild(t);
  }
  X3D::BBoxUpdater updater;
  for (auto _ : state) updater.update(scene, true);
  perItem(state, n, "shape");
  MemReleaser::getInstance()->release(scene, false);
}
BENCHMARK(BM_UpdateShapes)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Level 0 is a Group around a Shape whose face set has a repeated point; level
// k a Group holding level k-1 (DEF) and its USE under two Transforms.
std::string nestedLevel(int level) {
  const std::string name = "L" + std::to_string(level);
  if (level == 0)
    return "<Group DEF=\"L0\"><Shape><IndexedFaceSet coordIndex=\"0 1 2 -1 2 1 3 -1\">"
           "<Coordinate point=\"0 0 0, 1 0 0, 0 1 0, 0 0 0\"/></IndexedFaceSet></Shape></Group>";
  const std::string below = "L" + std::to_string(level - 1);
  return "<Group DEF=\"" + name + "\"><Transform translation=\"-1 0 0\">" + nestedLevel(level - 1) +
         "</Transform><Transform translation=\"1 0 0\"><Group USE=\"" + below + "\"/></Transform></Group>";
}

class NestedFile {
public:
  explicit NestedFile(int levels) {
    char pattern[] = "/tmp/vorlan-bench-XXXXXX";
    if (mkdtemp(pattern)) folder_ = pattern;
    std::ofstream out(file());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D><Scene>" << nestedLevel(levels)
        << "</Scene></X3D>\n";
  }
  ~NestedFile() {
    std::remove(file().c_str());
    rmdir(folder_.c_str());
  }
  std::string file() const { return folder_ + "/nested.x3d"; }

private:
  std::string folder_;
};

X3D::Scene* loadNested(int levels) {
  NestedFile nested(levels);
  X3D::Loader loader;
  return loader.load(nested.file().c_str(), false);
}

void BM_UpdateNestedDefUse(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  X3D::Scene* scene = loadNested(levels);
  if (!scene) {
    state.SkipWithError("the generated file was not read");
    return;
  }
  X3D::BBoxUpdater updater;
  for (auto _ : state) updater.update(scene, true);
  state.counters["size.x"] = scene->getBBoxSize().x;  // 1 + 2 levels
  perItem(state, levels, "level");
  MemReleaser::getInstance()->release(scene, false);
}
BENCHMARK(BM_UpdateNestedDefUse)->Arg(10)->Arg(20)->Arg(40);

void BM_MergeNestedDefUse(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  X3D::Scene* scene = loadNested(levels);
  if (!scene) {
    state.SkipWithError("the generated file was not read");
    return;
  }
  X3D::CoordMerger merger;
  for (auto _ : state) merger.merge(static_cast<X3D::X3DNode*>(scene));
  perItem(state, levels, "level");
  MemReleaser::getInstance()->release(scene, false);
}
BENCHMARK(BM_MergeNestedDefUse)->Arg(10)->Arg(20)->Arg(40);

}  // namespace
