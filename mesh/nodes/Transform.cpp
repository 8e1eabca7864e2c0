/*
 * Builds and clones a transforming group, whose matrix is computed from the fields on each call,
 * so the setters have no cached result to refresh.
 */
#include <vorlan/mesh/nodes/Transform.h>

namespace Vorlan::MESH {

Transform::Transform() { defineTypeName(this, "Transform", "", ""); }

Transform::Transform(const SFVec3f& center, const SFRotation& rotation, const SFVec3f& scale,
                     const SFRotation& scaleOrientation, const SFVec3f& translation)
    : Transform() {
  center_ = center;
  rotation_ = rotation;
  scale_ = scale;
  scaleOrientation_ = scaleOrientation;
  translation_ = translation;
}

Transform::Transform(const Transform& other) = default;

Transform::~Transform() = default;

X3DAbstractNode* Transform::clone() const { return new Transform(*this); }

SFMatrix34f Transform::getTransform() const {
  // The order differs from the constructor's: translation leads and scaleOrientation precedes
  // scale. Swapping two arguments of one type would still compile.
  return SFMatrix34f(translation_, center_, rotation_, scaleOrientation_, scale_);
}

}  // namespace Vorlan::MESH
