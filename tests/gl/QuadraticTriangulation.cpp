#include "gl/QuadraticTriangulation.h"

#include <vorlan/gl/nodes/internal/PlaneGeometry.h>
#include <vorlan/gl/nodes/internal/Polygon.h>

namespace vorlan_test::quadratic {

using Vorlan::SFVec3f;
using namespace Vorlan::GL::polygon;

namespace {

// Only the simplicity test and the ear loop are the old ones: the plane, the
// turns and the shape of a face are the library's, shared by both.
bool simple(const std::vector<Point>& p) {
  const std::size_t m = p.size();
  for (std::size_t i = 0; i < m; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % m];
    // Edges i and j meet only at their shared corner when they are neighbours.
    for (std::size_t j = i + 2; j < m; ++j) {
      if (i == 0 && j == m - 1) continue;
      if (segmentsMeet(a, b, p[j], p[(j + 1) % m])) return false;
    }
  }
  return true;
}

// Ear clipping of a simple counter-clockwise polygon. Falls back to the fan of
// what is left where rounding leaves no ear.
void clipEars(const std::vector<Point>& p, std::vector<int>& triangles) {
  const std::size_t m = p.size();
  std::vector<int> next(m), prev(m);
  for (std::size_t i = 0; i < m; ++i) {
    next[i] = static_cast<int>((i + 1) % m);
    prev[i] = static_cast<int>((i + m - 1) % m);
  }
  auto isEar = [&](int a, int b, int c) {
    const double t = turn(p[a], p[b], p[c]);
    if (!(t > 1e-9 * length(p[a], p[b]) * length(p[b], p[c]))) return false;
    for (int j = next[c]; j != a; j = next[j]) {
      if (turn(p[a], p[b], p[j]) >= 0 && turn(p[b], p[c], p[j]) >= 0 && turn(p[c], p[a], p[j]) >= 0)
        return false;  // a corner inside or on the ear
    }
    return true;
  };
  std::size_t left = m;
  int i = 0;
  std::size_t misses = 0;
  while (left > 3) {
    const int a = prev[i], c = next[i];
    if (isEar(a, i, c)) {
      triangles.insert(triangles.end(), {a, i, c});
      next[a] = c;
      prev[c] = a;
      --left;
      misses = 0;
      i = a;
    } else if (++misses > left) {
      break;
    } else {
      i = c;
    }
  }
  // The last triangle, or the fan of what rounding left.
  const int first = i;
  for (int j = next[first]; next[j] != first; j = next[j]) triangles.insert(triangles.end(), {first, j, next[j]});
}

}  // namespace

void triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles) {
  const std::size_t m = corners.size();
  std::vector<Point> points;
  if (m < 4 || !project(corners, points) || classify(points) != Shape::concave || !simple(points)) {
    fan(m, triangles);
    return;
  }
  clipEars(points, triangles);
}

}  // namespace vorlan_test::quadratic
