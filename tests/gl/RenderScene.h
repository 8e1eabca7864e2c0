#ifndef VORLAN_TESTS_GL_RENDERSCENE_H
#define VORLAN_TESTS_GL_RENDERSCENE_H

// Small GL scenes for the renderer tests, built in code: each GL node on an X3D
// node of its own, updated as the builder would. The kit owns every node; they
// go in any order, since each node detaches itself from parents and children.

#include <GL/gl.h>

#include <functional>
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

  /// The same square as an indexed face set of one face, with the texture
  /// coordinates 0..1 or without a TextureCoordinate.
  Vorlan::GL::IndexedFaceSet* faceSquare(float half, bool texCoords) {
    auto* coord = own(new Vorlan::X3D::Coordinate(
        Vorlan::MFVec3f{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}}));
    Vorlan::X3D::TextureCoordinate* texCoord = nullptr;
    if (texCoords) {
      texCoord = own(new Vorlan::X3D::TextureCoordinate);
      texCoord->setPoint({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
    return mirror<Vorlan::GL::IndexedFaceSet>(new Vorlan::X3D::IndexedFaceSet(
        nullptr, coord, nullptr, texCoord, true, {}, true, true, {0, 1, 2, 3, -1}, 0, {}, true, false, {}));
  }

  /// A horizontal line from -half to half at height y, in `colour` through a
  /// Color node (or without one: in the current colour), 3 pixels wide.
  Vorlan::GL::IndexedLineSet* line(float half, float y, const Vorlan::SFColor* colour) {
    auto* coord = own(new Vorlan::X3D::Coordinate(Vorlan::MFVec3f{{-half, y, 0}, {half, y, 0}}));
    Vorlan::X3D::Color* colours = colour ? own(new Vorlan::X3D::Color(Vorlan::MFColor{*colour, *colour})) : nullptr;
    return mirror<Vorlan::GL::IndexedLineSet>(
        new Vorlan::X3D::IndexedLineSet(colours, coord, {}, true, {0, 1, -1}, 3.0f));
  }

  /// One point at (0, y), in `colour` through a Color node (or without one).
  Vorlan::GL::PointSet* point(float y, const Vorlan::SFColor* colour) {
    auto* coord = own(new Vorlan::X3D::Coordinate(Vorlan::MFVec3f{{0, y, 0}}));
    Vorlan::X3D::Color* colours = colour ? own(new Vorlan::X3D::Color(Vorlan::MFColor{*colour})) : nullptr;
    return mirror<Vorlan::GL::PointSet>(new Vorlan::X3D::PointSet(colours, coord));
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

/// A geometry that records, each time it is drawn, the material OpenGL holds
/// for the front and the back face, then runs `then` (if set) to draw
/// something in it.
class MaterialProbe : public Vorlan::GL::X3DGeometryNode {
public:
  struct Face {
    std::vector<GLfloat> ambient, diffuse, specular, emission, shininess;
  };

  void draw() const override {
    front = read(GL_FRONT);
    back = read(GL_BACK);
    ++draws;
    if (then) then();
  }

  mutable Face front, back;
  mutable int draws = 0;
  std::function<void()> then;

private:
  static Face read(GLenum face) {
    auto value = [face](GLenum name, std::size_t count) {
      std::vector<GLfloat> values(4, -1.0f);
      glGetMaterialfv(face, name, values.data());
      values.resize(count);
      return values;
    };
    return Face{value(GL_AMBIENT, 4), value(GL_DIFFUSE, 4), value(GL_SPECULAR, 4), value(GL_EMISSION, 4),
                value(GL_SHININESS, 1)};
  }
};

/// The pixel column (or row) of a coordinate of the view [-1, 1] on a side of
/// `size` pixels.
inline int pixelOf(float coordinate, int size) { return static_cast<int>((coordinate + 1) * 0.5f * size); }

}  // namespace vorlan_test

#endif
