// The X3D nodes on the paths of loading and writing a file: construction
// (registration and defaults), load from an element, write, and attaching and
// detaching children.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

// An element as the reader gives it: attribute names and texts in order.
class Element : public X3DFileElement {
public:
  explicit Element(std::vector<std::pair<SFString, SFString>> attributes)
      : attributes_(std::move(attributes)) {}
  ~Element() override = default;
  SFString getName() const override { return "Transform"; }
  SFString getAttribute(int index) const override { return attributes_[index].second; }
  int getIndexAttribute(const SFString& name) const override {
    for (std::size_t i = 0; i < attributes_.size(); ++i)
      if (attributes_[i].first == name) return static_cast<int>(i);
    return -1;
  }

private:
  std::vector<std::pair<SFString, SFString>> attributes_;
};

void BM_ConstructAndDestroyTransform(benchmark::State& state) {
  X3D::Transform keepsTheTypesAlive;
  for (auto _ : state) {
    auto* node = new X3D::Transform;
    benchmark::DoNotOptimize(node);
    delete node;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConstructAndDestroyTransform);

void BM_LoadTransform(benchmark::State& state) {
  const Element element({{"DEF", "T"}, {"translation", "1 2 3"}, {"rotation", "0 1 0 1.57"}});
  X3D::Transform node;
  for (auto _ : state) {
    node.load(&element);
    benchmark::DoNotOptimize(node.getTranslation());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadTransform);

// The same element without attributes of the class: the lookups alone.
void BM_LoadTransformNothingKnown(benchmark::State& state) {
  const Element element({{"DEF", "T"}, {"USE", "U"}, {"class", "c"}});
  X3D::Transform node;
  for (auto _ : state) {
    node.load(&element);
    benchmark::DoNotOptimize(node.getTranslation());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadTransformNothingKnown);

void BM_WriteTransform(benchmark::State& state) {
  X3D::Transform node;
  node.setTranslation(SFVec3f(1, 2, 3));
  node.setRotation(SFRotation(0, 1, 0, 1.57f));
  for (auto _ : state) {
    SFString out;
    node.write(out);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteTransform);

// A default node writes nothing: every field is compared with its default.
void BM_WriteDefaultTransform(benchmark::State& state) {
  X3D::Transform node;
  for (auto _ : state) {
    SFString out;
    node.write(out);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteDefaultTransform);

// A mesh's index list as the reader hands it over: read, closed with -1 and
// stored through the setter (quads, each ended by -1, the last one open).
void BM_LoadIndexedFaceSet(benchmark::State& state) {
  const auto faces = static_cast<int>(state.range(0));
  SFString coordIndex;
  for (int f = 0; f < faces; ++f) {
    for (int k = 0; k < 4; ++k) coordIndex += std::to_string(4 * f + k) + " ";
    if (f + 1 < faces) coordIndex += "-1 ";
  }
  const Element element({{"solid", "false"}, {"coordIndex", coordIndex}});
  X3D::IndexedFaceSet node;
  for (auto _ : state) {
    node.load(&element);
    benchmark::DoNotOptimize(node.getCoordIndex().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(coordIndex.size()));
}
BENCHMARK(BM_LoadIndexedFaceSet)->Arg(1000)->Arg(100000);

// A NURBS surface's weights and knots, read in double precision.
void BM_LoadNurbsSurfaceWeights(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  SFString weights;
  for (int k = 0; k < count; ++k) weights += std::to_string(1.0 / (k + 3)) + "123456 ";
  const Element element({{"uDimension", "10"}, {"weight", weights}, {"uKnot", weights}});
  X3D::NurbsSurface node;
  for (auto _ : state) {
    node.load(&element);
    benchmark::DoNotOptimize(node.getWeight().data());
  }
  state.SetBytesProcessed(state.iterations() * 2 * static_cast<int64_t>(weights.size()));
}
BENCHMARK(BM_LoadNurbsSurfaceWeights)->Arg(1000)->Arg(100000);

// The same lists written with 15 significant digits.
void BM_WriteNurbsSurfaceWeights(benchmark::State& state) {
  MFDouble weights(static_cast<std::size_t>(state.range(0)));
  for (std::size_t k = 0; k < weights.size(); ++k) weights[k] = 1.0 / static_cast<double>(k + 3);
  X3D::NurbsSurface node;
  node.setWeight(weights);
  node.setUKnot(weights);
  for (auto _ : state) {
    SFString out;
    node.write(out);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_WriteNurbsSurfaceWeights)->Arg(1000)->Arg(100000);

// Children attached with setChild, as the reader does, then destroyed first to
// last; each asks the group to drop it.
void BM_AttachAndDestroyChildren(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  X3D::Group group;
  std::vector<X3D::Transform*> children(count);
  for (auto _ : state) {
    for (auto& child : children) {
      child = new X3D::Transform;
      group.setChild(child);
    }
    for (auto* child : children) delete child;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AttachAndDestroyChildren)->Arg(10)->Arg(1000);

// One shape as the reader builds it: shape, appearance, material and texture
// created, loaded and attached with setChild (the appearance tries its slots
// in order), then destroyed children first.
void BM_BuildShapeWithAppearance(benchmark::State& state) {
  const Element material({{"diffuseColor", "1 0 0"}, {"shininess", "0.5"}});
  const Element texture({{"url", "\"wood.jpg\""}, {"repeatS", "FALSE"}});
  X3D::Group group;
  // Live nodes of each type, as in a loaded scene: no type is registered anew.
  X3D::Shape keepsShape;
  X3D::Appearance keepsAppearance;
  X3D::Material keepsMaterial;
  X3D::ImageTexture keepsTexture;
  for (auto _ : state) {
    auto* shape = new X3D::Shape;
    auto* appearance = new X3D::Appearance;
    auto* m = new X3D::Material;
    auto* t = new X3D::ImageTexture;
    m->load(&material);
    t->load(&texture);
    group.setChild(shape);
    shape->setChild(appearance);
    appearance->setChild(m);
    appearance->setChild(t);
    delete t;
    delete m;
    delete appearance;
    delete shape;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildShapeWithAppearance);

}  // namespace
