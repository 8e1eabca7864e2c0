#ifndef VORLAN_X3D_NODES_GROUPING_TRANSFORM_H
#define VORLAN_X3D_NODES_GROUPING_TRANSFORM_H

#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A group with the five fields of an X3D transformation (the matrix is built
/// from them by SFMatrix34f where needed). Reads its bounding box but does not
/// write it.
class Transform : public X3DGroupingNode, public X3DBoundedObject {
public:
  Transform();
  Transform(const SFVec3f& center, const SFRotation& rotation, const SFVec3f& scale,
            const SFRotation& scaleOrientation, const SFVec3f& translation,
            const SFVec3f& bboxCenter, const SFVec3f& bboxSize);
  ~Transform() override;
  Transform& operator=(const Transform& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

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

protected:
  Transform(const Transform& other);

private:
  static const FieldTable<Transform>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec3f center_;
  SFRotation rotation_;
  SFVec3f scale_;
  SFRotation scaleOrientation_;
  SFVec3f translation_;
};

}  // namespace Vorlan::X3D

#endif
