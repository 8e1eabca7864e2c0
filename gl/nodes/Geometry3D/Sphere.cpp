/*
 * Takes a sphere's radius from its X3D node and draws a shared 64-section sphere scaled by it. The
 * array is acquired by the first update that finds an X3D sphere, then kept by later ones. Drawing
 * scales by the current radius, so a new radius needs no new array.
 */
#include <vorlan/gl/nodes/Geometry3D/Sphere.h>

#include <vorlan/gl/DrawArrays.h>
#include <vorlan/gl/nodes/Geometry3D/internal/PrimitiveDrawing.h>
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>

namespace Vorlan::GL {

namespace {
constexpr unsigned int sphereSections = 64;
}

Sphere::Sphere() { defineTypeName(this, "Sphere", "Geometry3D", ""); }

// Leaves sphereArray_ null: copying the pointer without taking a reference would make two
// destructors give back the same one.
Sphere::Sphere(const Sphere& other) : X3DGeometry3DNode(other), radius_(other.radius_) {}

Sphere::~Sphere() {
  if (sphereArray_) sphereArray_->removeInstance();
}

Sphere& Sphere::operator=(const Sphere& other) {
  if (this == &other) return *this;
  X3DGeometry3DNode::operator=(other);
  radius_ = other.radius_;
  internal::assignSharedArray(sphereArray_, other.sphereArray_);
  return *this;
}

X3DAbstractNode* Sphere::clone() const { return new Sphere(*this); }

void Sphere::update() {
  auto* source = dynamic_cast<X3D::Sphere*>(getX3DReference());
  if (!source) return;
  radius_ = source->getRadius();
  if (!sphereArray_) sphereArray_ = SphereDrawArray::getInstanceOfSection(sphereSections);
}

void Sphere::draw() const {
  if (!sphereArray_) return;
  const internal::PrimitiveDrawing drawing(radius_, radius_, radius_);
  drawing.part(GL_TRIANGLES, sphereArray_->getSphereVertexArrayAddress(), sphereArray_->getSphereSize(),
               sphereArray_->getSphereIndexArrayAddress());
}

}  // namespace Vorlan::GL
