// Saving X3D files: a 1,000,000-point mesh (one IndexedFaceSet of 2,000,000
// triangles), many small Transform/Shape nodes, and many USEs of one shared
// node. The scenes are generated here; each is saved into a temporary folder.
// Counters: bytes_per_second (the file written), nodes/s and ns/node (elements
// written, USE lines included); doubling the count shows whether the time per
// node stays flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

class Folder {
public:
  Folder() {
    char pattern[] = "/tmp/vorlan-bench-XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~Folder() {
    std::remove(file().c_str());
    rmdir(path_.c_str());
  }
  std::string file() const { return path_ + "/scene.x3d"; }

private:
  std::string path_;
};

long fileSize(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

X3D::Shape* shapeOf(X3D::X3DGeometryNode* geometry) {
  auto* shape = new X3D::Shape;
  shape->setGeometry(geometry);
  return shape;
}

void save(benchmark::State& state, X3D::Scene* scene, double nodes) {
  Folder folder;
  X3D::SceneSaver saver;
  for (auto _ : state) saver.saveAs(scene, folder.file());
  const double iterations = static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * fileSize(folder.file()));
  state.counters["nodes/s"] = benchmark::Counter(nodes * iterations, benchmark::Counter::kIsRate);
  state.counters["ns/node"] = benchmark::Counter(nodes * iterations * 1e-9,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["MB"] = static_cast<double>(fileSize(folder.file())) / 1e6;
  MemReleaser::getInstance()->release(scene, false);
}

// A grid of side x side points, two triangles per cell.
void BM_SaveLargeMesh(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  MFVec3f points;
  points.reserve(static_cast<std::size_t>(side) * side);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      points.push_back(SFVec3f(0.001f * i, 0.001f * j, 0.125f * static_cast<float>((i * j) % 7)));
  MFInt32 index;
  index.reserve(static_cast<std::size_t>(side - 1) * (side - 1) * 8);
  for (int i = 0; i + 1 < side; ++i)
    for (int j = 0; j + 1 < side; ++j) {
      const int a = i * side + j;
      index.insert(index.end(), {a, a + 1, a + side, -1, a + 1, a + side + 1, a + side, -1});
    }
  auto* faces = new X3D::IndexedFaceSet;
  faces->setCoord(new X3D::Coordinate(points));
  faces->setCoordIndex(index);
  auto* scene = new X3D::Scene;
  scene->addChild(shapeOf(faces));
  save(state, scene, 4);
}
BENCHMARK(BM_SaveLargeMesh)->Arg(500)->Arg(707)->Arg(1000)->Unit(benchmark::kMillisecond);

// count Transforms, each with a Shape and its Box: 3 x count nodes.
void BM_SaveManyNodes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto* scene = new X3D::Scene;
  for (int i = 0; i < count; ++i) {
    auto* transform = new X3D::Transform;
    transform->setTranslation(SFVec3f(0.5f * i, 0.25f * (i % 100), -1.5f));
    transform->setRotation(SFRotation(0, 1, 0, 0.001f * i));
    transform->setName("T" + std::to_string(i));
    transform->addChild(shapeOf(new X3D::Box(SFVec3f(1, 2, 0.5f))));
    scene->addChild(transform);
  }
  save(state, scene, 3.0 * count + 1);
}
BENCHMARK(BM_SaveManyNodes)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// count Transforms holding one shared Shape: written once, then count - 1 USEs.
void BM_SaveManyUses(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto* scene = new X3D::Scene;
  auto* shared = shapeOf(new X3D::Box(SFVec3f(1, 2, 0.5f)));
  for (int i = 0; i < count; ++i) {
    auto* transform = new X3D::Transform;
    transform->setTranslation(SFVec3f(0.5f * i, 0, 0));
    transform->addChild(shared);
    scene->addChild(transform);
  }
  save(state, scene, 2.0 * count + 2);
}
BENCHMARK(BM_SaveManyUses)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace
