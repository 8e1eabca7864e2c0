#ifndef VORLAN_MESH_NODES_TRANSFORM_H
#define VORLAN_MESH_NODES_TRANSFORM_H

#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>
#include <vorlan/mesh/nodes/X3DGroupingNode.h>

namespace Vorlan::MESH {

/// A group with the five fields of an X3D transformation: center (0 0 0),
/// rotation (0 0 1 0), scale (1 1 1), scaleOrientation (0 0 1 0) and
/// translation (0 0 0).
class Transform : public X3DGroupingNode {
public:
  Transform();
  Transform(const SFVec3f& center, const SFRotation& rotation, const SFVec3f& scale,
            const SFRotation& scaleOrientation, const SFVec3f& translation);
  ~Transform() override;
  Transform& operator=(const Transform& other) = default;

  X3DAbstractNode* clone() const override;

  const SFVec3f& getCenter() const { return center_; }
  const SFRotation& getRotation() const { return rotation_; }
  const SFVec3f& getScale() const { return scale_; }
  const SFRotation& getScaleOrientation() const { return scaleOrientation_; }
  const SFVec3f& getTranslation() const { return translation_; }
  void setCenter(const SFVec3f& center) { center_ = center; }
  void setRotation(const SFRotation& rotation) { rotation_ = rotation; }
  void setScale(const SFVec3f& scale) { scale_ = scale; }
  void setScaleOrientation(const SFRotation& scaleOrientation) { scaleOrientation_ = scaleOrientation; }
  void setTranslation(const SFVec3f& translation) { translation_ = translation; }

  /// The matrix of the five fields (translation, center, rotation, scale
  /// orientation, scale).
  SFMatrix34f getTransform() const;

protected:
  /// Shares the source's children and copies its fields.
  Transform(const Transform& other);

private:
  SFVec3f center_{0, 0, 0};
  SFRotation rotation_{0, 0, 1, 0};
  SFVec3f scale_{1, 1, 1};
  SFRotation scaleOrientation_{0, 0, 1, 0};
  SFVec3f translation_{0, 0, 0};
};

}  // namespace Vorlan::MESH

#endif
