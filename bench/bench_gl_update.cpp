// The GL updater over two GL graphs built here in code as the builder links
// them (no context: no textures):
// - one shape of a 100 x 100 quadrilateral grid used under 700 transforms
//   (DEF/USE), against updating that grid's face set once: a shared node is
//   updated once per call, so the two should cost about the same;
// - 20,000 shapes, each a transform with its own material and box: the cost of
//   the walk itself per node.
#include <benchmark/benchmark.h>

#include <vector>

#include <vorlan/core.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

constexpr int side = 100;  // quadrilaterals per row and column of the grid

X3D::IndexedFaceSet* grid() {
  auto* coord = new X3D::Coordinate;
  MFVec3f points;
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) points.emplace_back(float(x), float(y), 0.01f * float((x * 7 + y * 3) % 11));
  coord->setPoint(points);
  MFInt32 coordIndex;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int corner = y * (side + 1) + x;
      coordIndex.insert(coordIndex.end(), {corner, corner + 1, corner + side + 2, corner + side + 1, -1});
    }
  auto* faces = new X3D::IndexedFaceSet;
  faces->setCoord(coord);
  faces->setCoordIndex(coordIndex);
  return faces;
}

template <class GLNode>
GLNode* glFor(X3D::X3DNode* source) {
  auto* node = new GLNode;
  node->setX3DReference(source);
  return node;
}

// A shape with a material and the given geometry, in both graphs.
struct ShapePair {
  X3D::Shape* x3d;
  GL::Shape* gl;
};

template <class GLGeometry>
ShapePair shapeOf(X3D::X3DGeometryNode* geometry) {
  auto* material = new X3D::Material;
  auto* appearance = new X3D::Appearance;
  auto* shape = new X3D::Shape;
  appearance->setMaterial(material);
  shape->setAppearance(appearance);
  shape->setGeometry(geometry);
  auto* glAppearance = glFor<GL::Appearance>(appearance);
  glAppearance->setMaterial(glFor<GL::Material>(material));
  auto* glShape = glFor<GL::Shape>(shape);
  glShape->setAppearance(glAppearance);
  glShape->setGeometry(glFor<GLGeometry>(geometry));
  return {shape, glShape};
}

// An X3D scene of `count` transforms and its GL graph; every transform holds
// the one shared shape, or a shape of its own.
class Scenes {
public:
  Scenes(int count, bool shared) {
    x3d_ = new X3D::Scene;
    gl_ = glFor<GL::Scene>(x3d_);
    ShapePair one{};
    if (shared) one = shapeOf<GL::IndexedFaceSet>(grid());
    for (int i = 0; i < count; ++i) {
      auto* transform = new X3D::Transform;
      transform->setTranslation(SFVec3f(float(i % 100), float(i / 100), 0));
      auto* glTransform = glFor<GL::Transform>(transform);
      const ShapePair pair = shared ? one : shapeOf<GL::Box>(new X3D::Box);
      transform->addChild(pair.x3d);
      glTransform->addChild(pair.gl);
      x3d_->addChild(transform);
      gl_->addChild(glTransform);
    }
  }
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;
  ~Scenes() {
    MemReleaser::getInstance()->release(gl_, false);
    MemReleaser::getInstance()->release(x3d_, false);
  }
  GL::Scene* gl() const { return gl_; }

private:
  X3D::Scene* x3d_;
  GL::Scene* gl_;
};

void BM_UpdateOneMeshUsed700Times(benchmark::State& state) {
  Scenes scenes(700, true);
  GL::Updater updater;
  for (auto _ : state) updater.update(scenes.gl());
}
BENCHMARK(BM_UpdateOneMeshUsed700Times)->Unit(benchmark::kMillisecond);

void BM_UpdateTheMeshOnce(benchmark::State& state) {
  X3D::IndexedFaceSet* faces = grid();
  GL::IndexedFaceSet gl;
  gl.setX3DReference(faces);
  for (auto _ : state) {
    gl.update();
    benchmark::DoNotOptimize(gl.indexArray().data());
  }
  MemReleaser::getInstance()->release(faces, false);
}
BENCHMARK(BM_UpdateTheMeshOnce)->Unit(benchmark::kMillisecond);

void BM_Update20000Shapes(benchmark::State& state) {
  const int count = 20000;
  Scenes scenes(count, false);
  GL::Updater updater;
  for (auto _ : state) updater.update(scenes.gl());
  // Scene, transforms, shapes, appearances, materials and boxes.
  state.counters["nodes/s"] = benchmark::Counter(double(1 + 5 * count) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Update20000Shapes)->Unit(benchmark::kMillisecond);

}  // namespace
