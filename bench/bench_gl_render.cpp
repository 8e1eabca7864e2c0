// The renderer on the generated scene of 20,000 Transform/Shape nodes (a lit
// Box with its own Material in each), read by the loader and built by the GL
// builder, in the tests' offscreen context (Mesa's software rasteriser,
// 512 x 512): frames drawn per second, selections per second at the view's
// centre, and for reference the same OpenGL calls issued from a flat list
// without the walk. Counters: fps (frames or selections per second) and
// Mshapes/s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <GL/gl.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "BenchFiles.h"
#include "support/GLContext.h"

namespace {

using namespace Vorlan;

constexpr int side = 512;
constexpr int shapeCount = 20000;  // in vorlan_bench::manyNodesFile

vorlan_test::GLContext& context() {
  static vorlan_test::GLContext c(side, side);
  return c;
}

/// The generated file read and built once, its GL graph, and the flat list of
/// what each shape draws.
struct ManyShapes {
  struct Item {
    const GL::Transform* transform;
    const GL::Material* material;
    const GL::Box* box;
  };

  X3D::Scene* x3d = nullptr;
  GL::X3DNode* gl = nullptr;
  std::vector<Item> items;

  ManyShapes() {
    X3D::Loader loader;
    x3d = loader.load(vorlan_bench::manyNodesFile().c_str(), false);
    if (!x3d) {
      std::cerr << "load failed: " << vorlan_bench::manyNodesFile() << "\n";
      std::abort();
    }
    gl = X3D::GLBuilder().build(x3d);
    for (X3DAbstractNode* t : gl->getChildList()) {
      auto* transform = static_cast<GL::Transform*>(t);
      auto* shape = static_cast<GL::Shape*>(transform->getChildList().front());
      auto* appearance = static_cast<GL::Appearance*>(shape->getAppearance());
      items.push_back(Item{transform, static_cast<GL::Material*>(appearance->getMaterial()),
                           static_cast<GL::Box*>(shape->getGeometry())});
    }
    if (items.size() != static_cast<std::size_t>(shapeCount)) std::abort();
  }
  ~ManyShapes() {
    MemReleaser::getInstance()->release(gl, false);
    MemReleaser::getInstance()->release(x3d, false);
    vorlan_bench::removeBenchFiles();
  }
};

ManyShapes& scene() {
  static ManyShapes s;
  return s;
}

/// The whole grid in view, a white headlight, depth test, cleared.
void setCamera() {
  glViewport(0, 0, side, side);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 101, -1, 201, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat headlight[] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_POSITION, headlight);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
}

bool ready(benchmark::State& state) {
  if (!context().ok()) {
    state.SkipWithError(("no OpenGL context: " + context().reason()).c_str());
    return false;
  }
  scene();
  setCamera();
  return true;
}

void report(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["Mshapes/s"] = benchmark::Counter(
      double(state.iterations()) * shapeCount * 1e-6, benchmark::Counter::kIsRate);
}

void BM_RenderManyShapes(benchmark::State& state) {
  if (!ready(state)) return;
  GL::Renderer renderer;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.render(scene().gl);
    glFinish();
  }
  report(state);
}

// a x b of two column-major 4x4 matrices, as the walk multiplies them.
void multiply(const GLfloat* a, const GLfloat* b, GLfloat* product) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      product[4 * column + row] = a[row] * b[4 * column] + a[4 + row] * b[4 * column + 1] +
                                  a[8 + row] * b[4 * column + 2] + a[12 + row] * b[4 * column + 3];
}

// The calls the walk issues for each shape, from a flat list: each transform's
// product with the caller's matrix loaded, and the caller's loaded back after.
void BM_BareDrawManyShapes(benchmark::State& state) {
  if (!ready(state)) return;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
    GLfloat caller[16], product[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, caller);
    for (const ManyShapes::Item& item : scene().items) {
      multiply(caller, item.transform->getTransformMatrix().data(), product);
      glLoadMatrixf(product);
      glMaterialfv(GL_FRONT, GL_DIFFUSE, item.material->getDiffuseColor().data());
      glMaterialfv(GL_FRONT, GL_AMBIENT, item.material->getAmbientColor().data());
      glMaterialfv(GL_FRONT, GL_EMISSION, item.material->getEmissiveColor().data());
      glMaterialfv(GL_FRONT, GL_SHININESS, &item.material->getShininess());
      glMaterialfv(GL_FRONT, GL_SPECULAR, item.material->getSpecularColor().data());
      item.box->draw();
      glLoadMatrixf(caller);
    }
    glDisable(GL_NORMALIZE);
    glFinish();
  }
  report(state);
}

void BM_SelectManyShapes(benchmark::State& state) {
  if (!ready(state)) return;
  GL::Renderer renderer;
  std::ostringstream sink;  // the report of each selection
  std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
  for (auto _ : state) {
    renderer.select(scene().gl, side / 2.0, side / 2.0);
    sink.str("");
  }
  std::cout.rdbuf(saved);
  if (!GL::RendererStateVariables::getInstance()->getShape()) state.SkipWithError("nothing picked");
  report(state);
}

}  // namespace

BENCHMARK(BM_RenderManyShapes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareDrawManyShapes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectManyShapes)->Unit(benchmark::kMillisecond)->UseRealTime();
