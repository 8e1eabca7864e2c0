/*
 * Supplies the plane arithmetic that decides how triangulate splits a face. project turns 3D
 * corners into 2D points, classify judges their outline by the turn at each corner, and
 * segmentsMeet answers for the sweep whether two edges touch. The points must come from project,
 * because classify reads a right turn as a dent only in a counter-clockwise outline.
 */
#include <vorlan/gl/nodes/internal/PlaneGeometry.h>

#include <algorithm>

#include <vorlan/gl/nodes/internal/Polygon.h>

namespace Vorlan::GL::polygon {

bool segmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d) {
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
    return false;
  // Opposite signs mean that the ends of one segment lie strictly on either side of the other's
  // line; a proper crossing needs this both ways.
  const double d1 = turn(a, b, c), d2 = turn(a, b, d), d3 = turn(c, d, a), d4 = turn(c, d, b);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  // Collinear contact: an end lies on the other segment (the boxes overlap).
  auto onSegment = [](const Point& p, const Point& q, const Point& r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) || (d3 == 0 && onSegment(c, d, a)) ||
         (d4 == 0 && onSegment(c, d, b));
}

bool project(const std::vector<SFVec3f>& corners, std::vector<Point>& points) {
  const std::size_t m = corners.size();
  const SFVec3d n = newellNormal(m, [&](std::size_t i) -> const SFVec3f& { return corners[i]; });
  const double nx = n.x, ny = n.y, nz = n.z;
  const double nLength = std::sqrt(nx * nx + ny * ny + nz * nz);
  // The negated comparison also refuses NaN.
  if (!(nLength > 0) || !std::isfinite(nLength)) return false;
  // Degenerate unless the area is more than rounding next to the face's size.
  double extent = 0;
  for (std::size_t i = 1; i < m; ++i) {
    const double dx = double(corners[i].x) - corners[0].x, dy = double(corners[i].y) - corners[0].y,
                 dz = double(corners[i].z) - corners[0].z;
    extent = std::max(extent, dx * dx + dy * dy + dz * dz);
  }
  // Both sides grow with the square of the face's size, so the verdict doesn't depend on scale.
  if (nLength <= 1e-12 * extent) return false;
  const double wx = nx / nLength, wy = ny / nLength, wz = nz / nLength;
  // u: perpendicular to the normal, from the axis least aligned with it.
  double ux, uy, uz;
  // Leaving out the smallest component keeps uLength well above zero. For w = (0, 0, 1), u is (0,
  // 1, 0) and v is (-1, 0, 0).
  if (std::fabs(wx) <= std::fabs(wy) && std::fabs(wx) <= std::fabs(wz)) {
    ux = 0, uy = wz, uz = -wy;
  } else if (std::fabs(wy) <= std::fabs(wz)) {
    ux = -wz, uy = 0, uz = wx;
  } else {
    ux = wy, uy = -wx, uz = 0;
  }
  const double uLength = std::sqrt(ux * ux + uy * uy + uz * uz);
  ux /= uLength, uy /= uLength, uz /= uLength;
  // v = w x u, so that (u, v, w) is right-handed.
  const double vx = wy * uz - wz * uy, vy = wz * ux - wx * uz, vz = wx * uy - wy * ux;
  points.resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    // Offsets from corner 0, taken in double, keep precision for a face far from the origin.
    const double dx = double(corners[i].x) - corners[0].x, dy = double(corners[i].y) - corners[0].y,
                 dz = double(corners[i].z) - corners[0].z;
    points[i] = Point{dx * ux + dy * uy + dz * uz, dx * vx + dy * vy + dz * vz};
  }
  return true;
}

Shape classify(const std::vector<Point>& p) {
  const std::size_t m = p.size();
  bool reflex = false;
  for (std::size_t i = 0; i < m; ++i) {
    const Point& a = p[(i + m - 1) % m];
    const Point& b = p[i];
    const Point& c = p[(i + 1) % m];
    const double ab = length(a, b), bc = length(b, c);
    if (!(ab > 0) || !(bc > 0)) return Shape::degenerate;
    const double t = turn(a, b, c);
    // turn equals ab * bc times the sine of the turning angle, so this bounds the sine whatever
    // the edge lengths.
    const double tolerance = 1e-9 * ab * bc;
    if (std::fabs(t) <= tolerance) {
      // For a = (0, 0), b = (2, 0), c = (1, 0) this is -2, a spike; c = (3, 0) gives 2, a straight
      // corner, which is accepted.
      const double along = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
      if (along < 0) return Shape::degenerate;  // a spike
    } else if (t < 0) {
      reflex = true;
    }
  }
  return reflex ? Shape::concave : Shape::convex;
}

}  // namespace Vorlan::GL::polygon
