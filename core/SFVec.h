#ifndef VORLAN_CORE_SFVEC_H
#define VORLAN_CORE_SFVEC_H

#include <cmath>

#include <vorlan/core/SFString.h>

namespace Vorlan {

class SFPoint2f;
class SFPoint3f;

/// A displacement in the plane. Components are contiguous floats, so `f_data`
/// can be handed to the graphics library.
class SFVec2f {
public:
  float x, y;

  constexpr SFVec2f() : x(0), y(0) {}
  constexpr SFVec2f(float vx, float vy) : x(vx), y(vy) {}
  explicit constexpr SFVec2f(const SFPoint2f& p);
  /// Two white-space separated numbers; missing ones are 0.
  explicit SFVec2f(const SFString& text);

  float* f_data() { return &x; }
  const float* f_data() const { return &x; }
  operator float*() { return &x; }
  operator const float*() const { return &x; }

  SFVec2f& operator+=(const SFVec2f& v) { x += v.x; y += v.y; return *this; }
  SFVec2f& operator-=(const SFVec2f& v) { x -= v.x; y -= v.y; return *this; }

  float norm() const { return std::sqrt(x * x + y * y); }
  /// Divides the receiver by its norm unless that is 0; returns the result.
  SFVec2f normalize();
  SFVec2f normalized() const { return SFVec2f(*this).normalize(); }

  static const SFVec2f null;
};

/// A displacement in space.
class SFVec3f {
public:
  float x, y, z;

  constexpr SFVec3f() : x(0), y(0), z(0) {}
  constexpr SFVec3f(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
  explicit constexpr SFVec3f(const SFPoint3f& p);
  /// Three white-space separated numbers; missing ones are 0.
  explicit SFVec3f(const SFString& text);

  float* f_data() { return &x; }
  const float* f_data() const { return &x; }
  operator float*() { return &x; }
  operator const float*() const { return &x; }

  SFVec3f& operator+=(const SFVec3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
  SFVec3f& operator-=(const SFVec3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }

  float norm() const { return std::sqrt(x * x + y * y + z * z); }
  /// Divides the receiver by its norm unless that is 0; returns the result.
  SFVec3f normalize();
  SFVec3f normalized() const { return SFVec3f(*this).normalize(); }

  static const SFVec3f null;
};

/// A position in the plane.
class SFPoint2f {
public:
  float x, y;

  constexpr SFPoint2f() : x(0), y(0) {}
  constexpr SFPoint2f(float px, float py) : x(px), y(py) {}
  explicit constexpr SFPoint2f(const SFVec2f& v) : x(v.x), y(v.y) {}
  /// Two white-space separated numbers; missing ones are 0.
  explicit SFPoint2f(const SFString& text);

  float* f_data() { return &x; }
  const float* f_data() const { return &x; }
  operator float*() { return &x; }
  operator const float*() const { return &x; }

  SFPoint2f& operator+=(const SFVec2f& v) { x += v.x; y += v.y; return *this; }
  SFPoint2f& operator+=(const SFPoint2f& p) { x += p.x; y += p.y; return *this; }
  SFPoint2f& operator-=(const SFVec2f& v) { x -= v.x; y -= v.y; return *this; }

  static const SFPoint2f null;
};

/// A position in space.
class SFPoint3f {
public:
  float x, y, z;

  constexpr SFPoint3f() : x(0), y(0), z(0) {}
  constexpr SFPoint3f(float px, float py, float pz) : x(px), y(py), z(pz) {}
  explicit constexpr SFPoint3f(const SFVec3f& v) : x(v.x), y(v.y), z(v.z) {}
  /// Three white-space separated numbers; missing ones are 0.
  explicit SFPoint3f(const SFString& text);

  float* f_data() { return &x; }
  const float* f_data() const { return &x; }
  operator float*() { return &x; }
  operator const float*() const { return &x; }

  SFPoint3f& operator+=(const SFVec3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
  SFPoint3f& operator+=(const SFPoint3f& p) { x += p.x; y += p.y; z += p.z; return *this; }
  SFPoint3f& operator-=(const SFVec3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }

  static const SFPoint3f null;
};

/// A plane vector of doubles (no arithmetic).
class SFVec2d {
public:
  double x, y;

  constexpr SFVec2d() : x(0), y(0) {}
  constexpr SFVec2d(double vx, double vy) : x(vx), y(vy) {}
  /// Two white-space separated numbers; missing ones are 0.
  explicit SFVec2d(const SFString& text);
};

/// A space vector of doubles (no arithmetic).
class SFVec3d {
public:
  double x, y, z;

  constexpr SFVec3d() : x(0), y(0), z(0) {}
  constexpr SFVec3d(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
  /// Three white-space separated numbers; missing ones are 0.
  explicit SFVec3d(const SFString& text);
};

constexpr SFVec2f::SFVec2f(const SFPoint2f& p) : x(p.x), y(p.y) {}
constexpr SFVec3f::SFVec3f(const SFPoint3f& p) : x(p.x), y(p.y), z(p.z) {}

// Vector arithmetic.
inline SFVec2f operator+(const SFVec2f& a, const SFVec2f& b) { return {a.x + b.x, a.y + b.y}; }
inline SFVec2f operator-(const SFVec2f& a, const SFVec2f& b) { return {a.x - b.x, a.y - b.y}; }
inline SFVec2f operator-(const SFVec2f& a) { return {-a.x, -a.y}; }
inline SFVec2f operator*(float s, const SFVec2f& a) { return {s * a.x, s * a.y}; }
/// Dot product.
inline float operator*(const SFVec2f& a, const SFVec2f& b) { return a.x * b.x + a.y * b.y; }
inline bool operator==(const SFVec2f& a, const SFVec2f& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const SFVec2f& a, const SFVec2f& b) { return !(a == b); }

inline SFVec3f operator+(const SFVec3f& a, const SFVec3f& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline SFVec3f operator-(const SFVec3f& a, const SFVec3f& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline SFVec3f operator-(const SFVec3f& a) { return {-a.x, -a.y, -a.z}; }
inline SFVec3f operator*(float s, const SFVec3f& a) { return {s * a.x, s * a.y, s * a.z}; }
/// Dot product.
inline float operator*(const SFVec3f& a, const SFVec3f& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline bool operator==(const SFVec3f& a, const SFVec3f& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const SFVec3f& a, const SFVec3f& b) { return !(a == b); }

inline SFVec3f crossprod(const SFVec3f& a, const SFVec3f& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Point arithmetic: a point minus a point is a vector, a point moved by a vector
// is a point.
inline SFPoint2f operator+(const SFPoint2f& p, const SFVec2f& v) { return {p.x + v.x, p.y + v.y}; }
inline SFPoint2f operator+(const SFPoint2f& p, const SFPoint2f& q) { return {p.x + q.x, p.y + q.y}; }
inline SFPoint2f operator-(const SFPoint2f& p, const SFVec2f& v) { return {p.x - v.x, p.y - v.y}; }
inline SFVec2f operator-(const SFPoint2f& p, const SFPoint2f& q) { return {p.x - q.x, p.y - q.y}; }
inline SFPoint2f operator*(float s, const SFPoint2f& p) { return {s * p.x, s * p.y}; }

inline SFPoint3f operator+(const SFPoint3f& p, const SFVec3f& v) {
  return {p.x + v.x, p.y + v.y, p.z + v.z};
}
inline SFPoint3f operator+(const SFPoint3f& p, const SFPoint3f& q) {
  return {p.x + q.x, p.y + q.y, p.z + q.z};
}
inline SFPoint3f operator-(const SFPoint3f& p, const SFVec3f& v) {
  return {p.x - v.x, p.y - v.y, p.z - v.z};
}
inline SFVec3f operator-(const SFPoint3f& p, const SFPoint3f& q) {
  return {p.x - q.x, p.y - q.y, p.z - q.z};
}
inline SFPoint3f operator*(float s, const SFPoint3f& p) { return {s * p.x, s * p.y, s * p.z}; }

inline float distance(const SFPoint2f& p, const SFPoint2f& q) { return (p - q).norm(); }
inline float distance(const SFPoint3f& p, const SFPoint3f& q) { return (p - q).norm(); }

}  // namespace Vorlan

#endif
