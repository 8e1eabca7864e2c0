/*
 * Joins the two bases of a shape: slots and child calls come from X3DShapeNode, while load and
 * write go to X3DBoundedObject alone.
 */
#include <vorlan/x3d/nodes/Shape/Shape.h>

namespace Vorlan::X3D {

Shape::Shape() { defineTypeName(this, "Shape", "Shape", ""); }

Shape::Shape(X3DGeometryNode* geometry, X3DAppearanceNode* appearance, const SFVec3f& bboxCenter,
             const SFVec3f& bboxSize)
    : X3DShapeNode(geometry, appearance), X3DBoundedObject(bboxCenter, bboxSize) {
  defineTypeName(this, "Shape", "Shape", "");
}

Shape::Shape(const Shape& other) = default;

Shape::~Shape() = default;

X3DAbstractNode* Shape::clone() const { return new Shape(*this); }

// The qualified call picks the bounding box loader directly; an unqualified one would call this
// override again without end.
void Shape::load(const X3DFileElement* element) { X3DBoundedObject::load(element); }

SFString& Shape::write(SFString& out) const { return X3DBoundedObject::write(out); }

}  // namespace Vorlan::X3D
