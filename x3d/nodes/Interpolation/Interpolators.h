#ifndef VORLAN_X3D_NODES_INTERPOLATION_INTERPOLATORS_H
#define VORLAN_X3D_NODES_INTERPOLATION_INTERPOLATORS_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Interpolation/X3DInterpolatorNode.h>

namespace Vorlan::X3D {

/// What the eight interpolators of this file share: the key values, one list of
/// type Values, attribute "keyValue", read and written after the keys. Nothing
/// compares the lengths of the two lists. Registers no type of its own: each
/// class below registers its name, with X3DInterpolatorNode as parent type.
template <class Values>
class KeyValueInterpolator : public X3DInterpolatorNode {
public:
  ~KeyValueInterpolator() override;
  KeyValueInterpolator& operator=(const KeyValueInterpolator& other) = default;

  /// "key", then "keyValue".
  void load(const X3DFileElement* element) override;
  /// key, then keyValue, each unless empty.
  SFString& write(SFString& out) const override;

  const Values& getKeyValue() const { return keyValue_; }
  void setKeyValue(const Values& keyValue) { keyValue_ = keyValue; }

protected:
  KeyValueInterpolator();
  KeyValueInterpolator(const MFFloat& key, const Values& keyValue);
  KeyValueInterpolator(const KeyValueInterpolator& other);

private:
  static const FieldTable<KeyValueInterpolator>& fields();

  Values keyValue_;
};

// Built once, in the library.
extern template class KeyValueInterpolator<MFColor>;
extern template class KeyValueInterpolator<MFFloat>;
extern template class KeyValueInterpolator<MFRotation>;
extern template class KeyValueInterpolator<MFVec2f>;
extern template class KeyValueInterpolator<MFVec3f>;

/// Colours, one per key (MFColor).
class ColorInterpolator : public KeyValueInterpolator<MFColor> {
public:
  ColorInterpolator();
  ColorInterpolator(const MFFloat& key, const MFColor& keyValue);
  ~ColorInterpolator() override;
  ColorInterpolator& operator=(const ColorInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  ColorInterpolator(const ColorInterpolator& other);
};

/// Sets of 3-D points, one set per key, one after another (MFVec3f).
class CoordinateInterpolator : public KeyValueInterpolator<MFVec3f> {
public:
  CoordinateInterpolator();
  CoordinateInterpolator(const MFFloat& key, const MFVec3f& keyValue);
  ~CoordinateInterpolator() override;
  CoordinateInterpolator& operator=(const CoordinateInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  CoordinateInterpolator(const CoordinateInterpolator& other);
};

/// Sets of 2-D points, one set per key, one after another (MFVec2f).
class CoordinateInterpolator2D : public KeyValueInterpolator<MFVec2f> {
public:
  CoordinateInterpolator2D();
  CoordinateInterpolator2D(const MFFloat& key, const MFVec2f& keyValue);
  ~CoordinateInterpolator2D() override;
  CoordinateInterpolator2D& operator=(const CoordinateInterpolator2D& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  CoordinateInterpolator2D(const CoordinateInterpolator2D& other);
};

/// Sets of normals, one set per key, one after another (MFVec3f).
class NormalInterpolator : public KeyValueInterpolator<MFVec3f> {
public:
  NormalInterpolator();
  NormalInterpolator(const MFFloat& key, const MFVec3f& keyValue);
  ~NormalInterpolator() override;
  NormalInterpolator& operator=(const NormalInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  NormalInterpolator(const NormalInterpolator& other);
};

/// Rotations, one per key (MFRotation).
class OrientationInterpolator : public KeyValueInterpolator<MFRotation> {
public:
  OrientationInterpolator();
  OrientationInterpolator(const MFFloat& key, const MFRotation& keyValue);
  ~OrientationInterpolator() override;
  OrientationInterpolator& operator=(const OrientationInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  OrientationInterpolator(const OrientationInterpolator& other);
};

/// 3-D positions, one per key (MFVec3f).
class PositionInterpolator : public KeyValueInterpolator<MFVec3f> {
public:
  PositionInterpolator();
  PositionInterpolator(const MFFloat& key, const MFVec3f& keyValue);
  ~PositionInterpolator() override;
  PositionInterpolator& operator=(const PositionInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  PositionInterpolator(const PositionInterpolator& other);
};

/// 2-D positions, one per key (MFVec2f).
class PositionInterpolator2D : public KeyValueInterpolator<MFVec2f> {
public:
  PositionInterpolator2D();
  PositionInterpolator2D(const MFFloat& key, const MFVec2f& keyValue);
  ~PositionInterpolator2D() override;
  PositionInterpolator2D& operator=(const PositionInterpolator2D& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  PositionInterpolator2D(const PositionInterpolator2D& other);
};

/// Single values, one per key (MFFloat).
class ScalarInterpolator : public KeyValueInterpolator<MFFloat> {
public:
  ScalarInterpolator();
  ScalarInterpolator(const MFFloat& key, const MFFloat& keyValue);
  ~ScalarInterpolator() override;
  ScalarInterpolator& operator=(const ScalarInterpolator& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  ScalarInterpolator(const ScalarInterpolator& other);
};

}  // namespace Vorlan::X3D

#endif
