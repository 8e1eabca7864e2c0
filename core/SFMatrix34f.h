#ifndef VORLAN_CORE_SFMATRIX34F_H
#define VORLAN_CORE_SFMATRIX34F_H

#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan {

/// An affine transform: a 3x3 linear part and a translation, twelve floats in
/// column order. m[0..2], m[3..5] and m[6..8] are the images of the x, y and z
/// axes, m[9..11] the translation; element (row r, column c) of the linear part
/// is m[3c + r].
class SFMatrix34f {
public:
  float m[12];

  /// The null matrix (all elements 0), not the identity.
  constexpr SFMatrix34f() : m{} {}
  constexpr SFMatrix34f(float m0, float m1, float m2, float m3, float m4, float m5, float m6,
                        float m7, float m8, float m9, float m10, float m11)
      : m{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11} {}
  /// From an OpenGL 4x4 matrix in column order; its last row is dropped.
  explicit SFMatrix34f(const float* gl16);
  /// Columns a, b, c and translation t.
  SFMatrix34f(const SFVec3f& a, const SFVec3f& b, const SFVec3f& c, const SFPoint3f& t);
  /// The X3D Transform matrix
  /// T(translation) T(center) R(rotation) R(scaleOrientation) S(scale)
  /// R(-scaleOrientation) T(-center).
  SFMatrix34f(const SFVec3f& translation, const SFVec3f& center, const SFRotation& rotation,
              const SFRotation& scaleOrientation, const SFVec3f& scale);

  static SFMatrix34f scale34(float sx, float sy, float sz);
  static SFMatrix34f translation(const SFVec3f& t);
  static SFMatrix34f rotationX(float angle);
  static SFMatrix34f rotationY(float angle);
  /// Turns the opposite way of rotation(angle, (0, 0, 1)): x goes to (cos, -sin, 0).
  static SFMatrix34f rotationZ(float angle);
  /// Rotation by angle radians about the normalised axis, counter-clockwise when
  /// looking against it. A zero axis gives the identity.
  static SFMatrix34f rotation(float angle, const SFVec3f& axis);

  /// Inverse by cofactors; a singular linear part gives non-finite elements.
  SFMatrix34f i() const;
  /// Inverse of a transform with an orthonormal linear part (not checked).
  SFMatrix34f iu() const;

  /// The matrix as an OpenGL 4x4 column-order array, in one buffer shared by all
  /// matrices: valid until the next call on any matrix.
  const float* toFloat16() const;

  static const SFMatrix34f identity;
  static const SFMatrix34f null;

private:
  static float buffer16_[16];
};

SFMatrix34f operator+(const SFMatrix34f& a, const SFMatrix34f& b);
SFMatrix34f operator-(const SFMatrix34f& a, const SFMatrix34f& b);
/// All twelve elements scaled, translation included.
SFMatrix34f operator*(float s, const SFMatrix34f& a);
/// Composition: (a * b) applies b first.
SFMatrix34f operator*(const SFMatrix34f& a, const SFMatrix34f& b);
/// The linear part only.
SFVec3f operator*(const SFMatrix34f& a, const SFVec3f& v);
/// The linear part, then the translation.
SFPoint3f operator*(const SFMatrix34f& a, const SFPoint3f& p);
bool operator==(const SFMatrix34f& a, const SFMatrix34f& b);
bool operator!=(const SFMatrix34f& a, const SFMatrix34f& b);

}  // namespace Vorlan

#endif
