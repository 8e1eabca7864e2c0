#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_MATRIX34D_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_MATRIX34D_H

// Arithmetic of the processors that compute fields from other fields (boxes,
// baked points and normals): matrices and products in double, where floats
// would overflow, and the way a result goes back into a float field.

#include <array>
#include <cmath>
#include <limits>

#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan::X3D {

/// An affine matrix in double, its twelve elements laid out as SFMatrix34f::m
/// (columns of the linear part, then the translation).
using Matrix34d = std::array<double, 12>;

inline constexpr Matrix34d identity34d{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

inline Matrix34d widened(const SFMatrix34f& matrix) {
  Matrix34d result;
  for (int n = 0; n < 12; ++n) result[n] = matrix.m[n];
  return result;
}

/// Composition: product(a, b) applies b first.
inline Matrix34d product(const Matrix34d& a, const Matrix34d& b) {
  Matrix34d result;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r)
      result[3 * c + r] = a[r] * b[3 * c] + a[3 + r] * b[3 * c + 1] + a[6 + r] * b[3 * c + 2];
  for (int r = 0; r < 3; ++r) result[9 + r] += a[9 + r];
  return result;
}

/// The X3D Transform matrix T(translation) T(center) R(rotation)
/// R(scaleOrientation) S(scale) R(-scaleOrientation) T(-center). The rotations
/// are SFMatrix34f's (their elements never exceed 1; an angle of 0 is the
/// identity); the products are taken in double.
inline Matrix34d transformMatrix(const SFVec3f& translation, const SFVec3f& center, const SFRotation& rotation,
                                 const SFRotation& scaleOrientation, const SFVec3f& scale) {
  const double s[3] = {scale.x, scale.y, scale.z};
  // The linear part L = R SR S SR^-1, element (row r, column c) at [3c + r].
  Matrix34d l{s[0], 0, 0, 0, s[1], 0, 0, 0, s[2], 0, 0, 0};
  if (scaleOrientation.angle != 0) {
    const SFVec3f axis(scaleOrientation.x, scaleOrientation.y, scaleOrientation.z);
    Matrix34d scaled = widened(SFMatrix34f::rotation(scaleOrientation.angle, axis));
    for (int n = 0; n < 9; ++n) scaled[n] *= s[n / 3];
    l = product(scaled, widened(SFMatrix34f::rotation(-scaleOrientation.angle, axis)));
  }
  if (rotation.angle != 0)
    l = product(widened(SFMatrix34f::rotation(rotation.angle, SFVec3f(rotation.x, rotation.y, rotation.z))), l);
  // The translation: translation + center - L center.
  const double c[3] = {center.x, center.y, center.z};
  const double t[3] = {translation.x, translation.y, translation.z};
  for (int r = 0; r < 3; ++r) l[9 + r] = t[r] + c[r] - (l[r] * c[0] + l[3 + r] * c[1] + l[6 + r] * c[2]);
  return l;
}

/// The image of a point (with the translation).
inline std::array<double, 3> applyToPoint(const Matrix34d& m, double x, double y, double z) {
  return {m[0] * x + m[3] * y + m[6] * z + m[9], m[1] * x + m[4] * y + m[7] * z + m[10],
          m[2] * x + m[5] * y + m[8] * z + m[11]};
}

/// A value computed in double as a float: beyond the float range the largest
/// finite value of its sign; NaN stays NaN.
inline float narrowed(double value) {
  constexpr float largest = std::numeric_limits<float>::max();
  if (value >= largest) return largest;
  if (value <= -largest) return -largest;
  return static_cast<float>(value);  // NaN too
}

/// A value computed in double as a float field takes it: narrowed, and a NaN
/// leaves what the field held.
inline float finiteFloat(double value, float held) { return std::isnan(value) ? held : narrowed(value); }

inline SFVec3f finiteVec3f(const std::array<double, 3>& value, const SFVec3f& held) {
  return SFVec3f(finiteFloat(value[0], held.x), finiteFloat(value[1], held.y), finiteFloat(value[2], held.z));
}

}  // namespace Vorlan::X3D

#endif
