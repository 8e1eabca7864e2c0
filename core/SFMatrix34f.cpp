/*
 * Affine 3D transforms held as twelve floats in column order: three columns of the linear part in
 * m[0..8], then the translation in m[9..11]. The bottom row 0 0 0 1 is implied and appears only
 * when converting to or from sixteen floats. Products act on column vectors, so in a * b the
 * right-hand matrix applies first; the constructor from transform fields relies on that order.
 */
#include <vorlan/core/SFMatrix34f.h>

#include <cmath>

namespace Vorlan {

const SFMatrix34f SFMatrix34f::identity(1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);
const SFMatrix34f SFMatrix34f::null(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

float SFMatrix34f::buffer16_[16];

// Drops elements 3, 7, 11 and 15, the bottom row of the column-ordered 4x4 matrix, whatever they
// hold.
SFMatrix34f::SFMatrix34f(const float* gl16)
    : m{gl16[0], gl16[1], gl16[2],  gl16[4],  gl16[5],  gl16[6],
        gl16[8], gl16[9], gl16[10], gl16[12], gl16[13], gl16[14]} {}

SFMatrix34f::SFMatrix34f(const SFVec3f& a, const SFVec3f& b, const SFVec3f& c, const SFPoint3f& t)
    : m{a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, t.x, t.y, t.z} {}

// Read the product from right to left: move the centre to the origin, turn into the scaling axes,
// scale, turn back, rotate, then restore the centre and translate. With centre (1, 0, 0), scale 2
// and nothing else, the point (1, 0, 0) stays in place while (2, 0, 0) goes to (3, 0, 0).
SFMatrix34f::SFMatrix34f(const SFVec3f& translationField, const SFVec3f& center,
                         const SFRotation& rotationField, const SFRotation& scaleOrientation,
                         const SFVec3f& scale) {
  const SFVec3f rotationAxis(rotationField.x, rotationField.y, rotationField.z);
  const SFVec3f orientationAxis(scaleOrientation.x, scaleOrientation.y, scaleOrientation.z);
  *this = translation(translationField) * translation(center) *
          rotation(rotationField.angle, rotationAxis) *
          rotation(scaleOrientation.angle, orientationAxis) * scale34(scale.x, scale.y, scale.z) *
          rotation(-scaleOrientation.angle, orientationAxis) * translation(-center);
}

SFMatrix34f SFMatrix34f::scale34(float sx, float sy, float sz) {
  return SFMatrix34f(sx, 0, 0, 0, sy, 0, 0, 0, sz, 0, 0, 0);
}

SFMatrix34f SFMatrix34f::translation(const SFVec3f& t) {
  return SFMatrix34f(1, 0, 0, 0, 1, 0, 0, 0, 1, t.x, t.y, t.z);
}

SFMatrix34f SFMatrix34f::rotationX(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return SFMatrix34f(1, 0, 0, 0, c, s, 0, -s, c, 0, 0, 0);
}

SFMatrix34f SFMatrix34f::rotationY(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return SFMatrix34f(c, 0, -s, 0, 1, 0, s, 0, c, 0, 0, 0);
}

SFMatrix34f SFMatrix34f::rotationZ(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return SFMatrix34f(c, -s, 0, s, c, 0, 0, 0, 1, 0, 0, 0);
}

SFMatrix34f SFMatrix34f::rotation(float angle, const SFVec3f& axis) {
  // u u^T + cos (I - u u^T) + sin S, S the cross-product matrix of u.
  const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y +
                                  double(axis.z) * axis.z);
  // A zero axis cannot be normalised and counts as no rotation, so any angle is accepted with it.
  if (length == 0) return identity;
  const double x = axis.x / length, y = axis.y / length, z = axis.z / length;
  const double c = std::cos(double(angle)), s = std::sin(double(angle)), t = 1 - c;
  // Arguments run column by column. A quarter turn about (0, 0, 2) has z = 1, s = 1 and c near 0,
  // so the first column is about (0, 1, 0): x turns to y.
  return SFMatrix34f(float(x * x * t + c), float(y * x * t + s * z), float(z * x * t - s * y),
                     float(x * y * t - s * z), float(y * y * t + c), float(z * y * t + s * x),
                     float(x * z * t + s * y), float(y * z * t - s * x), float(z * z * t + c),
                     0, 0, 0);
}

// General inverse from cofactors over the determinant, computed in double and rounded at the end.
// The linear part must be invertible: a determinant of 0 makes the divisions give infinities or
// NaN.
SFMatrix34f SFMatrix34f::i() const {
  // Element (r, c) of the linear part is m[3c + r].
  const double a = m[0], b = m[3], c = m[6];
  const double d = m[1], e = m[4], f = m[7];
  const double g = m[2], h = m[5], k = m[8];
  const double A = e * k - f * h, B = -(d * k - f * g), C = d * h - e * g;
  const double det = a * A + b * B + c * C;
  const double inv[9] = {A / det,
                         B / det,
                         C / det,
                         -(b * k - c * h) / det,
                         (a * k - c * g) / det,
                         -(a * h - b * g) / det,
                         (b * f - c * e) / det,
                         -(a * f - c * d) / det,
                         (a * e - b * d) / det};
  SFMatrix34f result;
  for (int n = 0; n < 9; ++n) result.m[n] = float(inv[n]);
  // The inverse of p -> L p + t is p -> L' p - L' t, L' being the inverse of L, so the new
  // translation is the old one sent through L' and negated.
  for (int r = 0; r < 3; ++r)
    result.m[9 + r] = float(-(inv[r] * m[9] + inv[3 + r] * m[10] + inv[6 + r] * m[11]));
  return result;
}

// Inverse by transposing the linear part, cheaper than i() but valid only when its columns are
// orthonormal. A uniform scale of 2 would stay 2 instead of becoming 0.5.
SFMatrix34f SFMatrix34f::iu() const {
  SFMatrix34f result(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8], 0, 0, 0);
  for (int r = 0; r < 3; ++r)
    result.m[9 + r] = -(m[3 * r] * m[9] + m[3 * r + 1] * m[10] + m[3 * r + 2] * m[11]);
  return result;
}

// The result points to one buffer shared by all matrices, so the next call on any of them
// overwrites it; copy the values to keep them.
const float* SFMatrix34f::toFloat16() const {
  const float values[16] = {m[0], m[1], m[2],  0, m[3], m[4],  m[5],  0,
                            m[6], m[7], m[8],  0, m[9], m[10], m[11], 1};
  for (int n = 0; n < 16; ++n) buffer16_[n] = values[n];
  return buffer16_;
}

// Adds the stored numbers, translation included; this is not the composition of two transforms.
SFMatrix34f operator+(const SFMatrix34f& a, const SFMatrix34f& b) {
  SFMatrix34f result;
  for (int n = 0; n < 12; ++n) result.m[n] = a.m[n] + b.m[n];
  return result;
}

SFMatrix34f operator-(const SFMatrix34f& a, const SFMatrix34f& b) {
  SFMatrix34f result;
  for (int n = 0; n < 12; ++n) result.m[n] = a.m[n] - b.m[n];
  return result;
}

SFMatrix34f operator*(float s, const SFMatrix34f& a) {
  SFMatrix34f result;
  for (int n = 0; n < 12; ++n) result.m[n] = s * a.m[n];
  return result;
}

SFMatrix34f operator*(const SFMatrix34f& a, const SFMatrix34f& b) {
  SFMatrix34f result;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r)
      result.m[3 * c + r] =
          a.m[r] * b.m[3 * c] + a.m[3 + r] * b.m[3 * c + 1] + a.m[6 + r] * b.m[3 * c + 2];
  // The loop treated b's translation like a direction; its implied 1 brings in a's translation
  // here. If a scales by 2 and moves x by 1, and b moves x by 3, the result moves x by 2 * 3 + 1 =
  // 7.
  for (int r = 0; r < 3; ++r) result.m[9 + r] += a.m[9 + r];
  return result;
}

// A vector is a direction, so the translation is left out; the overload for points adds it.
SFVec3f operator*(const SFMatrix34f& a, const SFVec3f& v) {
  return SFVec3f(a.m[0] * v.x + a.m[3] * v.y + a.m[6] * v.z,
                 a.m[1] * v.x + a.m[4] * v.y + a.m[7] * v.z,
                 a.m[2] * v.x + a.m[5] * v.y + a.m[8] * v.z);
}

SFPoint3f operator*(const SFMatrix34f& a, const SFPoint3f& p) {
  return SFPoint3f(a.m[0] * p.x + a.m[3] * p.y + a.m[6] * p.z + a.m[9],
                   a.m[1] * p.x + a.m[4] * p.y + a.m[7] * p.z + a.m[10],
                   a.m[2] * p.x + a.m[5] * p.y + a.m[8] * p.z + a.m[11]);
}

// Exact comparison without tolerance: matrices reached by different roundings differ, and one
// holding NaN is unequal even to itself.
bool operator==(const SFMatrix34f& a, const SFMatrix34f& b) {
  for (int n = 0; n < 12; ++n)
    if (a.m[n] != b.m[n]) return false;
  return true;
}

bool operator!=(const SFMatrix34f& a, const SFMatrix34f& b) { return !(a == b); }

}  // namespace Vorlan
