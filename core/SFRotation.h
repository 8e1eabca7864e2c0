#ifndef VORLAN_CORE_SFROTATION_H
#define VORLAN_CORE_SFROTATION_H

#include <vorlan/core/SFString.h>

namespace Vorlan {

/// A rotation by `angle` radians about the axis (x, y, z), counter-clockwise when
/// looking against the axis. The axis need not be normalised; a zero axis stands
/// for no rotation. A default rotation is all zeros.
class SFRotation {
public:
  float x, y, z, angle;

  constexpr SFRotation() : x(0), y(0), z(0), angle(0) {}
  constexpr SFRotation(float ax, float ay, float az, float radians)
      : x(ax), y(ay), z(az), angle(radians) {}
  /// Axis x, y, z, then the angle, read by the value scanner; missing ones are 0.
  explicit SFRotation(const SFString& text);
};

inline bool operator==(const SFRotation& p, const SFRotation& q) {
  return p.x == q.x && p.y == q.y && p.z == q.z && p.angle == q.angle;
}
inline bool operator!=(const SFRotation& p, const SFRotation& q) { return !(p == q); }

}  // namespace Vorlan

#endif
