/*
 * Holds the parts of a transformation as separate fields and computes nothing from them. The table
 * gives their defaults and reads and writes them, while the bounding box is loaded by its own base
 * class.
 */
#include <vorlan/x3d/nodes/Grouping/Transform.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Transform>& Transform::fields() {
  // Together the defaults leave children where they are: no offset, scale 1, and rotations by
  // angle 0 about the z axis, which turn nothing.
  static const FieldTable<Transform>& table = *new FieldTable<Transform>{
      {"center", &Transform::center_, SFVec3f(0, 0, 0)},
      {"rotation", &Transform::rotation_, SFRotation(0, 0, 1, 0)},
      {"scale", &Transform::scale_, SFVec3f(1, 1, 1)},
      {"scaleOrientation", &Transform::scaleOrientation_, SFRotation(0, 0, 1, 0)},
      {"translation", &Transform::translation_, SFVec3f(0, 0, 0)}};
  return table;
}

Transform::Transform() {
  fields().setDefaults(*this);
  defineTypeName(this, "Transform", "Grouping", "");
}

// The parameters are not in the order in which X3D applies the steps. Five of them share the type
// SFVec3f, so swapping two, such as center and translation, compiles without complaint.
Transform::Transform(const SFVec3f& center, const SFRotation& rotation, const SFVec3f& scale,
                     const SFRotation& scaleOrientation, const SFVec3f& translation,
                     const SFVec3f& bboxCenter, const SFVec3f& bboxSize)
    : X3DBoundedObject(bboxCenter, bboxSize),
      center_(center),
      rotation_(rotation),
      scale_(scale),
      scaleOrientation_(scaleOrientation),
      translation_(translation) {
  defineTypeName(this, "Transform", "Grouping", "");
}

Transform::Transform(const Transform& other) = default;

Transform::~Transform() = default;

X3DAbstractNode* Transform::clone() const { return new Transform(*this); }

void Transform::load(const X3DFileElement* element) {
  X3DBoundedObject::load(element);
  fields().load(*this, element);
}

SFString& Transform::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
