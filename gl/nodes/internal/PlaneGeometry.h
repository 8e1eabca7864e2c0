#ifndef VORLAN_GL_NODES_INTERNAL_PLANEGEOMETRY_H
#define VORLAN_GL_NODES_INTERNAL_PLANEGEOMETRY_H

// A face on its own plane: its corners projected there, and the turns, segment
// meetings and shape that triangulating it asks about.

#include <cmath>
#include <vector>

#include <vorlan/core/SFVec.h>

namespace Vorlan::GL::polygon {

/// A corner projected on its face's plane.
struct Point {
  double x, y;
};

/// Twice the signed area of (a, b, c): positive when they turn left.
inline double turn(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

inline double length(const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); }

/// Whether segments ab and cd share any point (crossing, touching or overlapping).
bool segmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d);

/// The corners projected on the face's plane (found by Newell's method),
/// counter-clockwise seen along the normal; false when the face has no plane
/// (collinear or empty area).
bool project(const std::vector<SFVec3f>& corners, std::vector<Point>& points);

enum class Shape { convex, concave, degenerate };

/// Convex when no corner turns right beyond rounding; degenerate when an edge
/// has no length or the outline folds back on itself.
Shape classify(const std::vector<Point>& p);

}  // namespace Vorlan::GL::polygon

#endif
