#ifndef VORLAN_CORE_SFCOLOR_H
#define VORLAN_CORE_SFCOLOR_H

#include <vorlan/core/SFString.h>

namespace Vorlan {

/// An RGB colour of contiguous floats; a default colour is black.
class SFColor {
public:
  float r, g, b;

  constexpr SFColor() : r(0), g(0), b(0) {}
  constexpr SFColor(float cr, float cg, float cb) : r(cr), g(cg), b(cb) {}
  /// Three numbers read by the value scanner; missing ones are 0.
  explicit SFColor(const SFString& text);

  float* f_data() { return &r; }
  const float* f_data() const { return &r; }
  operator float*() { return &r; }
  operator const float*() const { return &r; }

  static const SFColor null;
};

/// An RGBA colour of contiguous floats; a default colour is transparent black.
class SFColorRGBA {
public:
  float r, g, b, a;

  constexpr SFColorRGBA() : r(0), g(0), b(0), a(0) {}
  constexpr SFColorRGBA(float cr, float cg, float cb, float ca) : r(cr), g(cg), b(cb), a(ca) {}
  /// The colour, opaque (alpha 1).
  explicit constexpr SFColorRGBA(const SFColor& c) : r(c.r), g(c.g), b(c.b), a(1) {}
  /// Four numbers read by the value scanner; missing ones are 0.
  explicit SFColorRGBA(const SFString& text);

  float* f_data() { return &r; }
  const float* f_data() const { return &r; }
  operator float*() { return &r; }
  operator const float*() const { return &r; }

  static const SFColorRGBA null;
};

inline bool operator==(const SFColor& p, const SFColor& q) {
  return p.r == q.r && p.g == q.g && p.b == q.b;
}
inline bool operator!=(const SFColor& p, const SFColor& q) { return !(p == q); }
inline bool operator==(const SFColorRGBA& p, const SFColorRGBA& q) {
  return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
inline bool operator!=(const SFColorRGBA& p, const SFColorRGBA& q) { return !(p == q); }

}  // namespace Vorlan

#endif
