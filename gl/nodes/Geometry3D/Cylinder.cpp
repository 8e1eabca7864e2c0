/*
 * Copies the fields of an X3D Cylinder and draws the shared unit cylinder scaled to them, in up to
 * three parts. The first successful update takes the array that draw needs, and the destructor
 * gives it back.
 */
#include <vorlan/gl/nodes/Geometry3D/Cylinder.h>

#include <vorlan/gl/DrawArrays.h>
#include <vorlan/gl/nodes/Geometry3D/internal/PrimitiveDrawing.h>
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>

namespace Vorlan::GL {

namespace {
constexpr unsigned int cylinderSections = 32;
}

Cylinder::Cylinder() { defineTypeName(this, "Cylinder", "Geometry3D", ""); }

// cylinderArray_ is left null, so the copy never gives back a reference it did not take.
Cylinder::Cylinder(const Cylinder& other)
    : X3DGeometry3DNode(other),
      radius_(other.radius_),
      height_(other.height_),
      side_(other.side_),
      bottom_(other.bottom_),
      top_(other.top_) {}

Cylinder::~Cylinder() {
  if (cylinderArray_) cylinderArray_->removeInstance();
}

Cylinder& Cylinder::operator=(const Cylinder& other) {
  if (this == &other) return *this;
  X3DGeometry3DNode::operator=(other);
  radius_ = other.radius_;
  height_ = other.height_;
  side_ = other.side_;
  bottom_ = other.bottom_;
  top_ = other.top_;
  internal::assignSharedArray(cylinderArray_, other.cylinderArray_);
  return *this;
}

X3DAbstractNode* Cylinder::clone() const { return new Cylinder(*this); }

void Cylinder::update() {
  auto* source = dynamic_cast<X3D::Cylinder*>(getX3DReference());
  if (!source) return;
  radius_ = source->getRadius();
  height_ = source->getHeight();
  side_ = source->getSide();
  bottom_ = source->getBottom();
  top_ = source->getTop();
  // Later updates keep the array already held; a changed radius or height only alters the scale
  // used in draw.
  if (!cylinderArray_) cylinderArray_ = CylinderDrawArray::getInstanceOfSection(cylinderSections);
}

void Cylinder::draw() const {
  if (!cylinderArray_) return;
  const CylinderDrawArray& a = *cylinderArray_;
  // The radius serves for both x and z: radius 3 and height 4 pass 3, 4, 3.
  const internal::PrimitiveDrawing drawing(radius_, height_, radius_);
  if (bottom_)
    drawing.part(GL_TRIANGLE_FAN, a.getCylinderBottomVertexArrayAddress(), a.getCylinderBottomSize(),
                 a.getCylinderBottomIndexArrayAddress());
  // The side is a strip while the two discs are fans, so each part needs its own call and its own
  // index list.
  if (side_)
    drawing.part(GL_TRIANGLE_STRIP, a.getCylinderSideVertexArrayAddress(), a.getCylinderSideSize(),
                 a.getCylinderSideIndexArrayAddress());
  if (top_)
    drawing.part(GL_TRIANGLE_FAN, a.getCylinderTopVertexArrayAddress(), a.getCylinderTopSize(),
                 a.getCylinderTopIndexArrayAddress());
}

}  // namespace Vorlan::GL
