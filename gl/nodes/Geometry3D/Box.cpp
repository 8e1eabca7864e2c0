/*
 * Copies the size of an X3D Box and draws the shared unit box scaled to it. The first successful
 * update takes the array that draw needs, and the destructor gives it back.
 */
#include <vorlan/gl/nodes/Geometry3D/Box.h>

#include <vorlan/gl/DrawArrays.h>
#include <vorlan/gl/nodes/Geometry3D/internal/PrimitiveDrawing.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>

namespace Vorlan::GL {

Box::Box() : size_(0, 0, 0) { defineTypeName(this, "Box", "Geometry3D", ""); }

// boxArray_ stays null here: copying the pointer would make two nodes give back one reference.
Box::Box(const Box& other) : X3DGeometry3DNode(other), size_(other.size_) {}

Box::~Box() {
  if (boxArray_) BoxDrawArray::removeInstance();
}

Box& Box::operator=(const Box& other) {
  if (this == &other) return *this;
  X3DGeometry3DNode::operator=(other);
  size_ = other.size_;
  // The new reference first, so that giving back the old one never frees the
  // array taken.
  BoxDrawArray* taken = other.boxArray_ ? BoxDrawArray::getInstance() : nullptr;
  if (boxArray_) BoxDrawArray::removeInstance();
  boxArray_ = taken;
  return *this;
}

X3DAbstractNode* Box::clone() const { return new Box(*this); }

void Box::update() {
  auto* source = dynamic_cast<X3D::Box*>(getX3DReference());
  if (!source) return;
  size_ = source->getSize();
  // Taken only when none is held, since the destructor gives back just one however often update
  // ran.
  if (!boxArray_) boxArray_ = BoxDrawArray::getInstance();
}

void Box::draw() const {
  if (!boxArray_) return;
  const internal::PrimitiveDrawing drawing(size_.x, size_.y, size_.z);
  drawing.part(GL_TRIANGLES, boxArray_->getBoxVertexArrayAddress(), boxArray_->getBoxSize(),
               boxArray_->getBoxIndexArrayAddress());
}

}  // namespace Vorlan::GL
