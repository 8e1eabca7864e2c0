/*
 * Copies the fields of an X3D Cone and draws the shared unit cone scaled to them, side and bottom
 * as separate triangle fans. The first successful update takes the array that draw needs, and the
 * destructor gives it back.
 */
#include <vorlan/gl/nodes/Geometry3D/Cone.h>

#include <vorlan/gl/DrawArrays.h>
#include <vorlan/gl/nodes/Geometry3D/internal/PrimitiveDrawing.h>
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>

namespace Vorlan::GL {

namespace {
constexpr unsigned int coneSections = 64;
}

Cone::Cone() { defineTypeName(this, "Cone", "Geometry3D", ""); }

// coneArray_ is left null, so the copy never gives back a reference it did not take.
Cone::Cone(const Cone& other)
    : X3DGeometry3DNode(other),
      bottomRadius_(other.bottomRadius_),
      height_(other.height_),
      side_(other.side_),
      bottom_(other.bottom_) {}

Cone::~Cone() {
  if (coneArray_) coneArray_->removeInstance();
}

Cone& Cone::operator=(const Cone& other) {
  if (this == &other) return *this;
  X3DGeometry3DNode::operator=(other);
  bottomRadius_ = other.bottomRadius_;
  height_ = other.height_;
  side_ = other.side_;
  bottom_ = other.bottom_;
  internal::assignSharedArray(coneArray_, other.coneArray_);
  return *this;
}

X3DAbstractNode* Cone::clone() const { return new Cone(*this); }

void Cone::update() {
  auto* source = dynamic_cast<X3D::Cone*>(getX3DReference());
  if (!source) return;
  bottomRadius_ = source->getBottomRadius();
  height_ = source->getHeight();
  side_ = source->getSide();
  bottom_ = source->getBottom();
  // Later updates keep the array already held; new sizes need no new array because they are
  // applied as a scale in draw.
  if (!coneArray_) coneArray_ = ConeDrawArray::getInstanceOfSection(coneSections);
}

void Cone::draw() const {
  if (!coneArray_) return;
  // The radius serves for both x and z: radius 2 and height 5 pass 2, 5, 2.
  const internal::PrimitiveDrawing drawing(bottomRadius_, height_, bottomRadius_);
  if (side_)
    drawing.part(GL_TRIANGLE_FAN, coneArray_->getConeSideVertexArrayAddress(), coneArray_->getConeSideSize(),
                 coneArray_->getConeSideIndexArrayAddress());
  if (bottom_)
    drawing.part(GL_TRIANGLE_FAN, coneArray_->getConeBottomVertexArrayAddress(),
                 coneArray_->getConeBottomSize(), coneArray_->getConeBottomIndexArrayAddress());
}

}  // namespace Vorlan::GL
