#ifndef VORLAN_TESTS_GL_RENDERSCENE_H
#define VORLAN_TESTS_GL_RENDERSCENE_H

// Small GL scenes for the renderer tests, built in code: each GL node on an X3D
// node of its own, updated as the builder would. The kit owns every node; they
// go in any order, since each node detaches itself from parents and children.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

namespace vorlan_test {

class RenderScene {
public:
  RenderScene() : root_(own(new Vorlan::GL::Scene)) {}

  Vorlan::GL::Scene* root() const { return root_; }

  /// Takes a node into the kit.
  template <class Node>
  Node* own(Node* node) {
    nodes_.emplace_back(node);
    return node;
  }

  /// A GL node of class G mirroring the X3D node `source`, updated.
  template <class G, class X>
  G* mirror(X* source) {
    G* node = own(new G);
    node->setX3DReference(own(source));
    node->update();
    return node;
  }

  /// A Transform by `translation` (and `scale`) under `parent` (none: not attached).
  Vorlan::GL::Transform* transform(Vorlan::GL::X3DGroupingNode* parent, const Vorlan::SFVec3f& translation,
                                   const Vorlan::SFVec3f& scale = Vorlan::SFVec3f(1, 1, 1)) {
    auto* source = new Vorlan::X3D::Transform;
    source->setTranslation(translation);
    source->setScale(scale);
    auto* node = mirror<Vorlan::GL::Transform>(source);
    if (parent) parent->addChild(node);
    return node;
  }

  /// A material that shows `emissive` whatever the light, plus a diffuse part.
  Vorlan::GL::Material* material(const Vorlan::SFColor& emissive,
                                 const Vorlan::SFColor& diffuse = Vorlan::SFColor(0, 0, 0)) {
    return mirror<Vorlan::GL::Material>(new Vorlan::X3D::Material(0.0f, diffuse, emissive, 0.0f,
                                                                  Vorlan::SFColor(0, 0, 0), 0.0f));
  }

  Vorlan::GL::Box* box(const Vorlan::SFVec3f& size) {
    return mirror<Vorlan::GL::Box>(new Vorlan::X3D::Box(size));
  }

  /// A texture from the image file `url` (relative to the working directory).
  Vorlan::GL::ImageTexture* texture(const std::string& url) {
    auto* source = new Vorlan::X3D::ImageTexture;
    source->setUrl(Vorlan::MFString{url});
    return mirror<Vorlan::GL::ImageTexture>(source);
  }

  /// A square of side 2 * half at depth 0 facing +z, as two triangles with
  /// texture coordinates 0..1.
  Vorlan::GL::TriangleSet* texturedSquare(float half) {
    auto* coord = own(new Vorlan::X3D::Coordinate);
    coord->setPoint({{-half, -half, 0}, {half, -half, 0}, {half, half, 0},
                     {-half, -half, 0}, {half, half, 0}, {-half, half, 0}});
    auto* texCoord = own(new Vorlan::X3D::TextureCoordinate);
    texCoord->setPoint({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    return mirror<Vorlan::GL::TriangleSet>(
        new Vorlan::X3D::TriangleSet(nullptr, coord, nullptr, texCoord, true, true, true, 0, true, true));
  }

  /// A shape of that geometry, material and texture (each may be null) under
  /// `parent` (none: not attached).
  Vorlan::GL::Shape* shape(Vorlan::GL::X3DGroupingNode* parent, Vorlan::GL::X3DGeometryNode* geometry,
                           Vorlan::GL::Material* material, Vorlan::GL::X3DTextureNode* texture = nullptr,
                           Vorlan::GL::X3DTextureTransformNode* textureTransform = nullptr) {
    auto* appearance = own(new Vorlan::GL::Appearance);
    appearance->setMaterial(material);
    appearance->setTexture(texture);
    appearance->setTextureTransform(textureTransform);
    auto* node = own(new Vorlan::GL::Shape);
    node->setAppearance(appearance);
    node->setGeometry(geometry);
    if (parent) parent->addChild(node);
    return node;
  }

  /// A box of `size` with an emissive material of `colour`, in a Transform by
  /// `at` under `parent`.
  Vorlan::GL::Shape* boxAt(Vorlan::GL::X3DGroupingNode* parent, const Vorlan::SFVec3f& at,
                           const Vorlan::SFVec3f& size, const Vorlan::SFColor& colour) {
    return shape(transform(parent, at), box(size), material(colour));
  }

private:
  std::vector<std::unique_ptr<Vorlan::X3DAbstractNode>> nodes_;
  Vorlan::GL::Scene* root_;
};

/// The pixel column (or row) of a coordinate of the view [-1, 1] on a side of
/// `size` pixels.
inline int pixelOf(float coordinate, int size) { return static_cast<int>((coordinate + 1) * 0.5f * size); }

}  // namespace vorlan_test

#endif
