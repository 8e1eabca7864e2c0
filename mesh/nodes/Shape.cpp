/*
 * Binds one mesh and one appearance through a shared slot table, which childRules hands to the
 * inherited child operations, while the setters write the slots directly.
 */
#include <vorlan/mesh/nodes/Shape.h>

#include <vorlan/mesh/nodes/internal/SlotTable.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::MESH {

const SlotTable<Shape>& Shape::slots() {
  using Slots = SlotTable<Shape>;
  // Built on first use and never deleted, so a shape destroyed during program exit can still reach
  // it.
  static const Slots& table = *new Slots(
      "Shape", {Slots::single<X3DMeshNode>(&Shape::mesh_),
                Slots::single<X3D::X3DAppearanceNode>(&Shape::appearance_)});
  return table;
}

const ChildRules* Shape::childRules() const { return &slots(); }

Shape::Shape() { defineTypeName(this, "Shape", "", ""); }

Shape::Shape(X3D::X3DAppearanceNode* appearance, X3DMeshNode* mesh) : Shape() {
  setMesh(mesh);
  setAppearance(appearance);
}

Shape::Shape(const Shape& other)
    : X3DNode(other), mesh_(this, other.mesh_), appearance_(this, other.appearance_) {}

Shape::~Shape() = default;

X3DAbstractNode* Shape::clone() const { return new Shape(*this); }

X3D::X3DNode* Shape::getAppearance() const {
  // Unchecked downcast, valid because the slot takes only an X3DAppearanceNode; an empty slot
  // gives null.
  return static_cast<X3D::X3DNode*>(appearance_.get());
}

void Shape::setMesh(X3DMeshNode* mesh) { mesh_.set(mesh); }

void Shape::setAppearance(X3D::X3DAppearanceNode* appearance) { appearance_.set(appearance); }

}  // namespace Vorlan::MESH
