// The GL triangle, fan and strip sets: records, computed normals, native and
// duplicated forms, formats, and counts or lists that do not fit. No context.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/GeometryFixtures.h"
#include "support/Capture.h"

using namespace Vorlan;
using namespace vorlan_test;
using GL::C4F_N3F_V3F;
using GL::N3F_V3F;
using GL::T2F_C4F_N3F_V3F;

namespace {

// An X3D triangle set of any of the three kinds, its property nodes, and the
// GL node mirroring it.
template <class X3DSet, class GLSet>
struct Set {
  // The nodes are members handed on by address, so a Set must not be copied or moved once built:
  // the pointers would still lead to the old one. properties stands first because members are
  // destroyed in reverse order, so the property nodes outlive the sets that point to them.
  Properties properties;
  X3DSet x3d;
  GLSet gl;

  explicit Set(const MFVec3f& points) {
    properties.coord.setPoint(points);
    x3d.setCoord(&properties.coord);
    gl.setX3DReference(&x3d);
  }
  void colours(const MFColor& colours, bool perVertex) {
    properties.color.setColor(colours);
    x3d.setColor(&properties.color);
    x3d.setColorPerVertex(perVertex);
  }
  void normals(const MFVec3f& normals, bool perVertex) {
    properties.normal.setVector(normals);
    x3d.setNormal(&properties.normal);
    x3d.setNormalPerVertex(perVertex);
  }
  void texCoords(const MFVec2f& points) {
    properties.texCoord.setPoint(points);
    x3d.setTexCoord(&properties.texCoord);
  }
};
using Triangles = Set<X3D::TriangleSet, GL::TriangleSet>;
using Fans = Set<X3D::TriangleFanSet, GL::TriangleFanSet>;
using Strips = Set<X3D::TriangleStripSet, GL::TriangleStripSet>;

// The right-hand rule gives the side from which a, b, c run counter-clockwise: (0,0,0), (1,0,0),
// (0,1,0) yield (0,0,1). The points must not lie on one line, as a zero cross product has no unit
// normal.
SFVec3f unitNormal(const SFVec3f& a, const SFVec3f& b, const SFVec3f& c) {
  return crossprod(b - a, c - a).normalized();
}

TEST(GLTriangleSet, TriplesShareTheirUnitNormalOnTheCounterClockwiseSide) {
  // The first triangle lies in the plane z = 0, the second in x = 0. For the second the cross
  // product of (0,0,1) and (0,1,0) is (-1,0,0), and clearing ccw turns both normals round. All are
  // axis vectors, so exact comparison holds.
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}};
  for (bool ccw : {true, false}) {
    SCOPED_TRACE(ccw);
    Triangles set(points);
    set.x3d.setCcw(ccw);
    set.gl.update();
    const auto& records = set.gl.N3F_V3F_vertexArray();
    ASSERT_EQ(records.size(), 6u);
    const SFVec3f first = ccw ? SFVec3f(0, 0, 1) : SFVec3f(0, 0, -1);
    const SFVec3f second = ccw ? SFVec3f(-1, 0, 0) : SFVec3f(1, 0, 0);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(records[k].vertex, points[k]);
      EXPECT_EQ(records[k].normal, k < 3 ? first : second) << k;
    }
    // The update fills the array of one format; without a colour node the one with colours stays
    // empty.
    EXPECT_FALSE(set.gl.getColor());
    EXPECT_TRUE(set.gl.C4F_N3F_V3F_vertexArray().empty());
  }
}

TEST(GLTriangleSet, PerTriangleNormalsAndColoursTakeOneEntryPerTriple) {
  MFVec3f nine;
  // Three equal right triangles stacked along z: point 4 has i % 3 = 1 and i / 3 = 1, so it is
  // (1,0,1).
  for (int i = 0; i < 9; ++i) nine.emplace_back(float(i % 3 == 1), float(i % 3 == 2), float(i / 3));
  Triangles set(nine);
  // The points alone would give (0,0,1) for all three triangles, so the first two normals show
  // that the list is used and not the geometry.
  set.normals({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, false);
  set.colours({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, false);
  set.gl.update();
  const auto& records = set.gl.C4F_N3F_V3F_vertexArray();
  ASSERT_EQ(records.size(), 9u);
  const MFVec3f normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const MFColor colours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (std::size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(records[k].normal, normals[k / 3]) << k;
    EXPECT_EQ(records[k].color, SFColorRGBA(colours[k / 3])) << k;
  }
}

TEST(GLTriangleSet, PointsOrEntriesThatDoNotFitLeaveTheirTriangleOut) {
  MFVec3f seven;
  for (int i = 0; i < 7; ++i) seven.emplace_back(float(i % 3 == 1), float(i % 3 == 2), float(i / 3));
  {
    Triangles set(seven);
    set.gl.update();
    EXPECT_EQ(set.gl.N3F_V3F_vertexArray().size(), 6u) << "the seventh point is no triangle";
  }
  {
    Triangles set(seven);
    set.colours({{1, 0, 0}}, false);  // one colour for two triangles
    // Six texture coordinates cover both triangles, so it is the missing second colour that drops
    // triangle 1.
    set.texCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}});
    LogCapture log;
    set.gl.update();
    EXPECT_EQ(log.text(), "");
    const auto& records = set.gl.T2F_C4F_N3F_V3F_vertexArray();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].texCoord, SFVec2f(1, 1));
    EXPECT_EQ(records[2].color, SFColorRGBA(1, 0, 0, 1));
  }
  {
    Triangles set(seven);
    // Triangle 0 takes normals 0 to 2. Triangle 1 needs 3 to 5 and finds entry 3 alone, so it is
    // dropped whole; no computed normal fills the gap.
    set.normals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, true);  // per vertex, four of six
    set.gl.update();
    EXPECT_EQ(set.gl.N3F_V3F_vertexArray().size(), 3u);
  }
}

TEST(GLTriangleFanSet, PerVertexNormalsSumTheFanTrianglesAroundEachPoint) {
  // A non-planar fan of five points: three triangles with different normals.
  const MFVec3f points = {{0, 0, 1}, {1, 0, 0}, {1, 1, 0.5f}, {0, 1, 0}, {-1, 1, 0.2f}};
  Fans set(points);
  set.x3d.setFanCount({5});
  set.gl.update();
  // With all data per vertex, neighbouring triangles can share records: five points give five
  // records, not nine.
  EXPECT_FALSE(set.gl.getVerticesDuplicated());
  ASSERT_EQ(set.gl.N3F_V3F_vertexArrayArray().size(), 1u);
  const auto& fan = set.gl.N3F_V3F_vertexArrayArray()[0];
  ASSERT_EQ(fan.size(), 5u);
  const SFVec3f f0 = unitNormal(points[0], points[1], points[2]);
  const SFVec3f f1 = unitNormal(points[0], points[2], points[3]);
  const SFVec3f f2 = unitNormal(points[0], points[3], points[4]);
  // The centre lies in all three triangles, the first and last rim points in one each, and a rim
  // point between two triangles takes both. Unit normals are added, so a large triangle weighs no
  // more than a small one.
  const SFVec3f expected[] = {(f0 + f1 + f2).normalized(), f0, (f0 + f1).normalized(), (f1 + f2).normalized(), f2};
  for (std::size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(fan[j].vertex, points[j]);
    EXPECT_TRUE(near(fan[j].normal, expected[j])) << j;
  }
}

TEST(GLTriangleFanSet, PerTriangleDataDuplicatesTheCornersOfEachTriangle) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Fans set(points);
  set.x3d.setFanCount({4});
  // No normal node is set, so one normal is computed for each triangle. Points 0 and 2 belong to
  // both triangles and a record holds one normal, hence the duplication.
  set.x3d.setNormalPerVertex(false);
  set.colours({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}, true);
  set.gl.update();
  EXPECT_TRUE(set.gl.getVerticesDuplicated());
  const auto& fan = set.gl.C4F_N3F_V3F_vertexArrayArray().at(0);
  ASSERT_EQ(fan.size(), 6u);
  // Triangle t of a fan has the corners 0, t + 1, t + 2. Colours stay per vertex, so they are
  // looked up by corner and not by triangle.
  const int corners[] = {0, 1, 2, 0, 2, 3};
  const MFColor colours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(fan[i].vertex, points[corners[i]]) << i;
    EXPECT_EQ(fan[i].color, SFColorRGBA(colours[corners[i]])) << "per-vertex colour at corner " << i;
    EXPECT_EQ(fan[i].normal, SFVec3f(0, 0, 1)) << "one normal per triangle";
  }
}

TEST(GLTriangleStripSet, StripsStartAfreshAndKeepTheirWinding) {
  const MFVec3f zigzag = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0.3f}, {1, 1, 0}, {2, 0, 0.6f}};
  const MFVec3f four = {{5, 0, 0}, {5, 1, 0.4f}, {6, 0, 0}, {6, 1, 0}};
  MFVec3f both = zigzag;
  both.insert(both.end(), four.begin(), four.end());
  Strips two(both);
  // The first strip takes points 0 to 4 and has three triangles. Were the parity carried over, the
  // second strip would begin with an odd triangle and its normals would differ from those of the
  // same four points alone.
  two.x3d.setStripCount({5, 4});
  two.gl.update();
  Strips alone(four);
  alone.x3d.setStripCount({4});
  alone.gl.update();
  ASSERT_EQ(two.gl.N3F_V3F_vertexArrayArray().size(), 2u);
  EXPECT_EQ(two.gl.N3F_V3F_vertexArrayArray()[1], alone.gl.N3F_V3F_vertexArrayArray()[0])
      << "the second strip starts at point 5, its first triangle even, its normals its own";
  // Strip vertices: S0 f0, S1 f0 + f1, middle ones three triangles, the last one f(m-3).
  const auto& first = two.gl.N3F_V3F_vertexArrayArray()[0];
  const SFVec3f f0 = unitNormal(zigzag[0], zigzag[1], zigzag[2]);
  // Triangle 1 lists its last two points swapped, 1 3 2, because each step along a strip reverses
  // the winding.
  const SFVec3f f1 = unitNormal(zigzag[1], zigzag[3], zigzag[2]);
  const SFVec3f f2 = unitNormal(zigzag[2], zigzag[3], zigzag[4]);
  EXPECT_TRUE(near(first[0].normal, f0));
  EXPECT_TRUE(near(first[1].normal, (f0 + f1).normalized()));
  EXPECT_TRUE(near(first[2].normal, (f0 + f1 + f2).normalized()));
  EXPECT_TRUE(near(first[4].normal, f2));
  // The product is the dot product: about 0.92 here, and about -0.92 if the odd triangle were not
  // swapped.
  EXPECT_GT(f0 * f1, 0.5f) << "the odd triangle faces the side the even ones face";

  Strips flat(four);
  flat.x3d.setStripCount({4});
  flat.normals({{1, 0, 0}, {0, 1, 0}}, false);
  flat.gl.update();
  EXPECT_TRUE(flat.gl.getVerticesDuplicated());
  const auto& strip = flat.gl.N3F_V3F_vertexArrayArray().at(0);
  ASSERT_EQ(strip.size(), 6u);
  const int corners[] = {0, 1, 2, 1, 3, 2};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(strip[i].vertex, four[corners[i]]) << i;
    EXPECT_EQ(strip[i].normal, i < 3 ? SFVec3f(1, 0, 0) : SFVec3f(0, 1, 0)) << i;
  }
}

TEST(GLTriangleSets, TheFlagsChooseTheFilledFormat) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const MFVec2f texCoords = {{0, 0}, {1, 0}, {0, 1}};
  Triangles textured(points);
  textured.texCoords(texCoords);
  textured.gl.update();
  EXPECT_TRUE(textured.gl.getTexCoord());
  EXPECT_FALSE(textured.gl.getColor());
  ASSERT_EQ(textured.gl.T2F_N3F_V3F_vertexArray().size(), 3u);
  EXPECT_EQ(textured.gl.T2F_N3F_V3F_vertexArray()[1].texCoord, SFVec2f(1, 0));
  EXPECT_TRUE(textured.gl.N3F_V3F_vertexArray().empty());

  Strips both(points);
  both.x3d.setStripCount({3});
  both.texCoords(texCoords);
  // colours() takes RGB values, so the RGBA node is attached by hand; its alpha of 0.5 must reach
  // the records unchanged.
  both.properties.colorRGBA.setColor({{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}});
  both.x3d.setColor(&both.properties.colorRGBA);
  both.gl.update();
  ASSERT_EQ(both.gl.T2F_C4F_N3F_V3F_vertexArrayArray().size(), 1u);
  const auto& strip = both.gl.T2F_C4F_N3F_V3F_vertexArrayArray()[0];
  ASSERT_EQ(strip.size(), 3u);
  EXPECT_EQ(strip[2].color, SFColorRGBA(0, 0, 1, 0.5f));
  EXPECT_EQ(strip[2].texCoord, SFVec2f(0, 1));
  EXPECT_TRUE(both.gl.C4F_N3F_V3F_vertexArrayArray().empty());

  // A copy carries the arrays and flags.
  std::unique_ptr<X3DAbstractNode> clone(both.gl.clone());
  auto* copy = dynamic_cast<GL::TriangleStripSet*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->T2F_C4F_N3F_V3F_vertexArrayArray(), both.gl.T2F_C4F_N3F_V3F_vertexArrayArray());
  EXPECT_TRUE(copy->getColor() && copy->getTexCoord());
  // The copy refers to the same X3D node, not to a copy of it.
  EXPECT_EQ(copy->getX3DReference(), &both.x3d);
}

// Counts and lists that do not add up: each group keeps its own array, empty
// where it cannot be built, and the lists are consumed past it.
TEST(GLTriangleSets, GroupsThatDoNotFitKeepEmptyArrays) {
  MFVec3f nine;
  // The y values run 0 1 4 4 1 0 1 4 4, so no three consecutive points lie on a line.
  for (int i = 0; i < 9; ++i) nine.emplace_back(float(i), float(i * i % 5), 0);
  struct Case {
    const char* name;
    MFInt32 counts;
    MFColor colours;  // per triangle when not empty
    std::vector<std::size_t> sizes;
  };
  // In the first case -2 gives an empty array and 4 still fits in the points left. A million then
  // reaches past the end, and adding 2147483647 to a positive start would overflow a 32-bit int.
  // Groups of one or two points keep their records although they form no triangle. In the last
  // case the groups hold one, two and no triangles: the second needs colours 1 and 2, finds one of
  // them, and is left out whole.
  const Case cases[] = {
      {"counts past the points", {3, -2, 4, 1000000, 2147483647, 0}, {}, {3, 0, 4, 0, 0, 0}},
      {"fewer points than counted", {4, 6}, {}, {4, 0}},
      {"groups too small for a triangle", {1, 2, 3}, {}, {1, 2, 3}},
      {"per-triangle colours that run out", {3, 4, 2}, {{1, 0, 0}, {0, 1, 0}}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool fan : {true, false}) {
      SCOPED_TRACE(fan ? "fans" : "strips");
      Fans fans(nine);
      Strips strips(nine);
      fans.x3d.setFanCount(c.counts);
      strips.x3d.setStripCount(c.counts);
      if (!c.colours.empty()) {
        fans.colours(c.colours, false);
        strips.colours(c.colours, false);
      }
      LogCapture log;
      fan ? fans.gl.update() : strips.gl.update();
      EXPECT_EQ(log.text(), "");
      std::vector<std::size_t> sizes;
      // A group of n points has n - 2 triangles, so duplicated records are turned back into a
      // point count: 3 records give 3 / 3 + 2 = 3. For an empty array both terms are 0.
      if (c.colours.empty()) {
        for (const auto& array : fan ? fans.gl.N3F_V3F_vertexArrayArray() : strips.gl.N3F_V3F_vertexArrayArray())
          sizes.push_back(array.size());
      } else {
        // Duplicated: three records per triangle.
        for (const auto& array :
             fan ? fans.gl.C4F_N3F_V3F_vertexArrayArray() : strips.gl.C4F_N3F_V3F_vertexArrayArray())
          sizes.push_back(array.size() / 3 + 2 * !array.empty());
      }
      EXPECT_EQ(sizes, c.sizes);
    }
  }
  // Per-vertex lists shorter than the points: the group that runs out is
  // left out, those before it stay.
  Fans fans(nine);
  fans.x3d.setFanCount({3, 3, 3});
  // The first fan uses entries 0 to 2, the second needs 3 to 5 and finds 3 and 4, the third would
  // start at 6.
  fans.texCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  fans.gl.update();
  std::vector<std::size_t> sizes;
  for (const auto& array : fans.gl.T2F_N3F_V3F_vertexArrayArray()) sizes.push_back(array.size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 0, 0}));
}

TEST(GLTriangleSets, UpdateWithoutUsableInputEmptiesTheArraysAndKeepsTheFlags) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  Fans set(points);
  set.x3d.setFanCount({3});
  set.x3d.setSolid(true);
  set.gl.update();
  ASSERT_EQ(set.gl.N3F_V3F_vertexArrayArray().size(), 1u);
  // Without points the second update clears the arrays but takes over no flags, so solid still
  // reads true from the first one.
  set.x3d.setCoord(nullptr);
  set.x3d.setSolid(false);
  set.gl.update();
  EXPECT_TRUE(set.gl.N3F_V3F_vertexArrayArray().empty());
  EXPECT_TRUE(set.gl.getSolid());

  X3D::TriangleSet otherKind;
  // The reference is accepted here whatever its class; the mismatch counts at update(). The arrays
  // are empty already, so what this shows is that the call returns.
  set.gl.setX3DReference(&otherKind);
  set.gl.update();  // another class counts as absent: nothing happens
  GL::TriangleSet alone;
  alone.update();
  EXPECT_TRUE(alone.N3F_V3F_vertexArray().empty());
}

}  // namespace
