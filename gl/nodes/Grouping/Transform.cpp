/*
 * Turns the fields of an X3D Transform into a stored matrix at each update. Without such a source
 * the stored matrix stays as it was.
 */
#include <vorlan/gl/nodes/Grouping/Transform.h>

#include <algorithm>

#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>

namespace Vorlan::GL {

Transform::Transform() : transformMatrix_(16, 0.0f) { defineTypeName(this, "Transform", "Grouping", ""); }

Transform::Transform(const Transform& other) = default;

Transform::~Transform() = default;

X3DAbstractNode* Transform::clone() const { return new Transform(*this); }

void Transform::update() {
  auto* source = dynamic_cast<X3D::Transform*>(getX3DReference());
  if (!source) return;
  const SFMatrix34f matrix(source->getTranslation(), source->getCenter(), source->getRotation(),
                           source->getScaleOrientation(), source->getScale());
  const float* columns = matrix.toFloat16();
  // Replaces the whole content, so the member holds sixteen floats again even if
  // setTransformMatrix stored another number.
  transformMatrix_.assign(columns, columns + 16);
}

}  // namespace Vorlan::GL
