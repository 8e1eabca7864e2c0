// The triangulation of one face (gl/nodes/internal/Polygon.h) against the
// quadratic one it replaced: the same triangles in the same order for every
// face of a table of generated outlines, simple or not, flat or tilted; and
// the fan, with its log line, for a face whose ears would pass the budget.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <vorlan/gl/nodes/internal/Polygon.h>

#include "gl/QuadraticTriangulation.h"
#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;
namespace polygon = Vorlan::GL::polygon;

namespace {

using Outline = std::vector<SFVec3f>;

// A star of m corners, the even ones at radius 1, the odd ones at `inner`.
Outline star(int m, double inner, double phase) {
  Outline out;
  for (int i = 0; i < m; ++i) {
    const double a = phase + 2 * M_PI * i / m, r = i % 2 ? inner : 1;
    out.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)), 0.f);
  }
  return out;
}

// Corners at random angles and radii round the origin; on a lattice of
// `lattice` steps per unit when it is not 0 (collinear corners, corners on
// other corners' diagonals, corners at one point).
Outline randomStar(int m, double lattice, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<double> angles(m);
  for (double& a : angles) a = 2 * M_PI * unit(random);
  std::sort(angles.begin(), angles.end());
  Outline out;
  for (double a : angles) {
    const double r = 0.2 + unit(random);
    double x = r * std::cos(a), y = r * std::sin(a);
    if (lattice > 0) x = std::round(x * lattice), y = std::round(y * lattice);
    out.emplace_back(float(x), float(y), 0.f);
  }
  return out;
}

// A comb of `teeth` teeth over a base.
Outline comb(int teeth) {
  Outline out = {{0, 0, 0}, {float(2 * teeth), 0, 0}};
  for (int t = teeth - 1; t >= 0; --t) {
    out.emplace_back(float(2 * t + 2), 5.f, 0.f);
    out.emplace_back(float(2 * t + 1), 5.f, 0.f);
    out.emplace_back(float(2 * t + 1), 1.f, 0.f);
    if (t > 0) out.emplace_back(float(2 * t), 1.f, 0.f);
  }
  out.back() = SFVec3f(0, 5, 0);
  return out;
}

// A band wound `turns` times, n corners along each side.
Outline spiral(int n, double turns) {
  Outline out(2 * n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * turns * i / n, r = 1 + a;
    out[i] = SFVec3f(float(r * std::cos(a)), float(r * std::sin(a)), 0);
    out[2 * n - 1 - i] = SFVec3f(float((r + 2.5) * std::cos(a)), float((r + 2.5) * std::sin(a)), 0);
  }
  return out;
}

// Stairs with a corner at every unit along their edges.
Outline stairs(int steps) {
  Outline out = {{0, 0, 0}};
  for (int k = 0; k <= steps; ++k) {
    out.emplace_back(float(k + 1), float(k), 0.f);
    out.emplace_back(float(k + 1), float(k + 1), 0.f);
  }
  out.emplace_back(0.f, float(steps + 1), 0.f);
  out.emplace_back(0.f, float(steps) / 2, 0.f);
  return out;
}

// A band whose lower side is straight but for offsets of a few units in the
// last place of float: corners all but collinear.
Outline nearlyStraight(int m, std::mt19937& random) {
  std::uniform_real_distribution<float> offset(-1e-6f, 1e-6f);
  Outline out;
  for (int k = 0; k < m; ++k) out.emplace_back(float(k), k % 3 ? 0.f : offset(random), 0.f);
  for (int k = m - 1; k >= 0; --k) out.emplace_back(float(k), 1 + 0.1f * offset(random), 0.f);
  out.emplace_back(-1.f, 0.5f, 0.f);
  return out;
}

// Random points on a small lattice, joined in the order drawn (mostly
// crossing) or with every crossing undone (simple, by 2-opt moves).
Outline randomPolygon(int m, int lattice, bool untangle, std::mt19937& random) {
  std::vector<SFVec3f> out(m);
  for (SFVec3f& p : out) p = SFVec3f(float(random() % lattice), float(random() % lattice), 0);
  auto turn = [](const SFVec3f& a, const SFVec3f& b, const SFVec3f& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  auto cross = [&](int i, int j) {
    const SFVec3f &a = out[i], &b = out[(i + 1) % m], &c = out[j], &d = out[(j + 1) % m];
    const float d1 = turn(a, b, c), d2 = turn(a, b, d), d3 = turn(c, d, a), d4 = turn(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
  };
  for (bool changed = untangle; changed;) {
    changed = false;
    for (int i = 0; i < m && !changed; ++i)
      for (int j = i + 2; j < m && !changed; ++j)
        if (!(i == 0 && j == m - 1) && cross(i, j)) {
          std::reverse(out.begin() + i + 1, out.begin() + j + 1);
          changed = true;
        }
  }
  return out;
}

// The outline turned onto a tilted plane away from the origin, and clockwise
// when `reverse`.
Outline tilted(Outline face, double about, bool reverse) {
  for (SFVec3f& p : face) {
    const double y = p.y * std::cos(about), z = p.y * std::sin(about);
    const double x = p.x * std::cos(2 * about) + z * std::sin(2 * about);
    p = SFVec3f(float(x + 3), float(y - 7), float(-p.x * std::sin(2 * about) + z * std::cos(2 * about) + 11));
  }
  if (reverse) std::reverse(face.begin(), face.end());
  return face;
}

TEST(GLPolygon, FacesGetTheTrianglesOfTheQuadraticTriangulation) {
  std::mt19937 random(20);
  struct Family {
    const char* name;
    int count;
    std::function<Outline(int)> face;
  };
  const Family families[] = {
      {"dart", 1, [](int) { return Outline{{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 1, 0}}; }},
      {"bow tie", 1, [](int) { return Outline{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}; }},
      {"arrow", 1, [](int) { return Outline{{0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {3, 1.5f, 0}, {2, 3, 0}, {2, 2, 0}, {0, 2, 0}}; }},
      {"notch on the closing diagonal", 1, [](int) { return Outline{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 2, 0}, {0, 4, 0}}; }},
      {"a corner on another edge", 1,
       [](int) { return Outline{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 0, 0}, {0, 4, 0}}; }},
      {"two corners at one point", 1,
       [](int) { return Outline{{0, 0, 0}, {4, 0, 0}, {2, 2, 0}, {4, 4, 0}, {0, 4, 0}, {2, 2, 0}}; }},
      // Edges 2 and 4 cross; edge 0 lies between them (seen across y) until it ends.
      {"a crossing met once a third edge ends", 1,
       [](int) { return Outline{{-0.5f, 1, 0}, {-0.5f, 4, 0}, {-2, 2, 0}, {2, 10, 0}, {0, 10, 0}, {0, 0, 0}}; }},
      {"an edge along another", 1,
       [](int) { return Outline{{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {1, 0, 0}, {3, 0, 0}, {0, 2, 0}}; }},
      {"stars", 120, [](int k) { return star(4 + 2 * (k % 60), 0.3 + 0.005 * k, 0.013 * k); }},
      {"random stars", 600, [&](int k) { return randomStar(4 + k % 200, 0, random); }},
      {"random stars on a lattice", 600, [&](int k) { return randomStar(5 + k % 40, 2 + k % 6, random); }},
      {"combs", 30, [](int k) { return comb(1 + k); }},
      {"spirals", 40, [](int k) { return spiral(12 + 4 * k, 1 + k / 10.0); }},
      {"stairs", 40, [](int k) { return stairs(2 + k); }},
      {"nearly straight bands", 200, [&](int k) { return nearlyStraight(6 + k % 50, random); }},
      {"simple lattice polygons", 600, [&](int k) { return randomPolygon(4 + k % 30, 3 + k % 8, true, random); }},
      {"crossing lattice polygons", 300, [&](int k) { return randomPolygon(4 + k % 12, 3 + k % 20, false, random); }},
      {"tilted random stars", 300, [&](int k) { return tilted(randomStar(4 + k % 100, k % 3 ? 0 : 8, random), 0.3 * k, k % 2); }},
      {"tilted simple polygons", 300, [&](int k) { return tilted(randomPolygon(4 + k % 30, 4 + k % 5, true, random), 0.7 * k, k % 2); }},
      {"large faces", 6,
       [&](int k) { return k < 2 ? star(4000, 0.5, 0) : k < 4 ? randomStar(2000, k % 2 ? 0 : 100, random) : spiral(1000, 4); }},
  };
  int ears = 0, fans = 0;
  for (const Family& family : families) {
    int mismatches = 0;
    for (int k = 0; k < family.count; ++k) {
      const Outline face = family.face(k);
      std::vector<int> expected, triangles;
      vorlan_test::quadratic::triangulate(face, expected);
      const polygon::Split split = polygon::triangulate(face, triangles);
      EXPECT_NE(split, polygon::Split::tooHard);
      (split == polygon::Split::ears ? ears : fans) += 1;
      if (triangles != expected && ++mismatches <= 3)
        ADD_FAILURE() << family.name << ", face " << k << " of " << face.size() << " corners";
    }
    EXPECT_EQ(mismatches, 0) << family.name;
  }
  EXPECT_GT(ears, 1300) << "most simple concave faces are ear-clipped";
  EXPECT_GT(fans, 1500) << "faces that cross themselves keep the fan";
}

// The triangles' areas on the plane z = 0, which must be positive and add
// up to the face's.
double area(const Outline& face, const std::vector<int>& triangles) {
  double total = 0;
  for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
    const SFVec3f &a = face[triangles[t]], &b = face[triangles[t + 1]], &c = face[triangles[t + 2]];
    const double twice = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (!(twice > 0)) return -1;
    total += twice / 2;
  }
  return total;
}

TEST(GLPolygon, AFaceOverItsBudgetKeepsTheFanWithOneLogLine) {
  const Outline face = star(200, 0.5, 0);
  const std::vector<int> before = {7, 8, 9};
  std::vector<int> fan = before;
  polygon::fan(face.size(), fan);

  std::size_t needed = 0;
  std::vector<int> triangles = before;
  {
    LogCapture log;
    EXPECT_EQ(polygon::triangulate(face, triangles, polygon::earWork(face.size()), &needed), polygon::Split::ears);
    EXPECT_TRUE(log.lines().empty());
  }
  ASSERT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 3), before);
  triangles.erase(triangles.begin(), triangles.begin() + 3);
  EXPECT_NEAR(area(face, triangles), 200 * 0.25 * std::sin(2 * M_PI / 200), 1e-6) << "the ears tile the star";
  EXPECT_GT(needed, 200u);
  EXPECT_LT(needed, 200u * polygon::earWorkPerCorner) << "a star is an ordinary face";

  for (std::size_t budget : {std::size_t(0), needed - 1}) {
    SCOPED_TRACE(budget);
    LogCapture log;
    triangles = before;
    EXPECT_EQ(polygon::triangulate(face, triangles, budget), polygon::Split::tooHard);
    EXPECT_EQ(triangles, fan) << "what was clipped is dropped; the fan follows what came before";
    EXPECT_EQ(log.lines(), std::vector<std::string>{"IndexedFaceSet::update: ear-clipping a face of 200 corners "
                                                    "would take more than " +
                                                    std::to_string(budget) + " steps; the face is split as a fan!"});
  }
  triangles.clear();
  EXPECT_EQ(polygon::triangulate(face, triangles, needed), polygon::Split::ears) << "the budget is an upper bound";
  EXPECT_EQ(polygon::earWork(160000), polygon::earWorkFloor + 160000 * polygon::earWorkPerCorner);
}

}  // namespace
