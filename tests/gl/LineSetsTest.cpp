// The GL line and point sets: polylines and their index arrays, the shared and
// the duplicated colour forms, colour bytes, and indices that address nothing.
// No context.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/GeometryFixtures.h"
#include "support/Capture.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Bytes = std::array<int, 4>;

// Keeps the colour and drops the vertex; as ints, the components compare and print as numbers.
Bytes bytesOf(const GL::C4UB_V3F& record) {
  return {record.color[0], record.color[1], record.color[2], record.color[3]};
}

// Corners of the unit square, so valid point indices are 0 to 3.
const MFVec3f fourPoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// The nodes are wired by address: gl refers to x3d, which refers to properties. The declaration
// order matters, because members are destroyed in reverse and each referring node goes before the
// one it refers to. Construction only connects them; a test must call gl.update() before reading
// any array.
struct Lines {
  Properties properties;
  X3D::IndexedLineSet x3d;
  GL::IndexedLineSet gl;

  Lines(const MFVec3f& points, const MFInt32& coordIndex) {
    properties.coord.setPoint(points);
    x3d.setCoord(&properties.coord);
    x3d.setCoordIndex(coordIndex);
    gl.setX3DReference(&x3d);
  }
  // Attaches the colour node to the same line set. An empty index leaves the choice of colours to
  // the point indices or the polyline order. The arrays in gl follow at the next update().
  void colours(const MFColor& colours, bool perVertex, const MFInt32& index = {}) {
    properties.color.setColor(colours);
    x3d.setColor(&properties.color);
    x3d.setColorPerVertex(perVertex);
    x3d.setColorIndex(index);
  }
};

TEST(GLIndexedLineSet, PolylinesBecomeIndexArraysOverThePoints) {
  Lines lines(fourPoints, {0, 1, 2, -1, 2, 3});
  lines.x3d.setLineWidth(2.5f);
  lines.gl.update();
  EXPECT_FALSE(lines.gl.getColor());
  EXPECT_FALSE(lines.gl.getVerticesDuplicated());
  EXPECT_EQ(lines.gl.getLineWidth(), 2.5f);
  EXPECT_EQ(lines.gl.V3F_vertexArray(), std::vector<SFVec3f>(fourPoints.begin(), fourPoints.end()));
  // The separator is dropped, and the last run needs no closing -1.
  EXPECT_EQ(lines.gl.indexArrayArray(), (std::vector<MFInt32>{{0, 1, 2}, {2, 3}}));
  EXPECT_TRUE(lines.gl.C4UB_V3F_vertexArray().empty());

  // The value constructor stores lists as given: runs between separators,
  // the empty one included.
  X3D::IndexedLineSet asGiven(nullptr, &lines.properties.coord, {}, true, {0, 1, -1, -1, 2, 3}, 1);
  lines.gl.setX3DReference(&asGiven);
  lines.gl.update();
  EXPECT_EQ(lines.gl.indexArrayArray(), (std::vector<MFInt32>{{0, 1}, {}, {2, 3}}));
}

TEST(GLIndexedLineSet, ColoursArePerPointRecordsOrOneRecordPerCorner) {
  const MFColor four = {{1, 0.5f, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  struct Case {
    const char* name;
    bool perVertex;
    MFInt32 colorIndex;
    bool duplicated;
    std::vector<MFInt32> indexArrays;
    std::vector<Bytes> records;
  };
  // Shared records keep the point indices, so point 2 appears in both polylines but has one
  // record. Duplicated records are numbered by corner instead: three corners, then two, give {0,
  // 1, 2} and {3, 4}. Per polyline, the first takes colour 0 and the second colour 1; with the
  // index {3, 2} they take white and blue. Per corner, the colour index runs parallel to the
  // coordinate index, separator included, so 3, 3, 0 colour the first polyline and 1, 2 the
  // second.
  const Case cases[] = {
      {"per point",
       true,
       {},
       false,
       {{0, 1, 2}, {2, 3}},
       {{255, 127, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}}},
      {"per polyline",
       false,
       {},
       true,
       {{0, 1, 2}, {3, 4}},
       {{255, 127, 0, 255}, {255, 127, 0, 255}, {255, 127, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}}},
      {"per polyline, own index",
       false,
       {3, 2},
       true,
       {{0, 1, 2}, {3, 4}},
       {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}},
      {"per corner, own index",
       true,
       {3, 3, 0, -1, 1, 2},
       true,
       {{0, 1, 2}, {3, 4}},
       {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 127, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines(fourPoints, {0, 1, 2, -1, 2, 3});
    lines.colours(four, c.perVertex, c.colorIndex);
    lines.gl.update();
    EXPECT_TRUE(lines.gl.getColor());
    EXPECT_EQ(lines.gl.getVerticesDuplicated(), c.duplicated);
    EXPECT_EQ(lines.gl.indexArrayArray(), c.indexArrays);
    std::vector<Bytes> records;
    for (const auto& record : lines.gl.C4UB_V3F_vertexArray()) records.push_back(bytesOf(record));
    EXPECT_EQ(records, c.records);
    // Coloured and plain vertices exclude each other: one array is filled and the other stays
    // empty.
    EXPECT_TRUE(lines.gl.V3F_vertexArray().empty());
  }
  // Without the colour node again: uncoloured.
  Lines lines(fourPoints, {0, 1, 2, -1, 2, 3});
  lines.colours(four, true);
  lines.gl.update();
  // The update above has already filled the colour records, so the next one must clear them as
  // well as refill the plain points.
  lines.x3d.setColor(nullptr);
  lines.gl.update();
  EXPECT_FALSE(lines.gl.getColor());
  EXPECT_EQ(lines.gl.V3F_vertexArray().size(), 4u);
  EXPECT_TRUE(lines.gl.C4UB_V3F_vertexArray().empty());
}

// Indices that address no point or no colour: the polyline holding one gets
// an empty index array; the others, and the colour cursor, are unaffected.
TEST(GLIndexedLineSet, PolylinesWithBadIndicesAreLeftOut) {
  // One colour fewer than there are points, so point 3 has none when colours are taken per point.
  const MFColor three = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  struct Case {
    const char* name;
    MFInt32 coordIndex;
    bool coloured, perVertex;
    MFInt32 colorIndex;
    std::vector<MFInt32> indexArrays;
  };
  // A rejected polyline keeps its place as an empty array, so the later ones stay at their
  // positions. Only -1 separates: -4 is a bad index inside its run and empties it. In duplicated
  // form a rejected polyline also adds no records: with the colour index {0, 9, 2} the third
  // polyline gets {2, 3}, directly after the first one's {0, 1}. In the last case the colour list
  // ends after the second polyline's first corner, which empties that whole polyline.
  const Case cases[] = {
      {"a point past the list", {0, 1, -1, 1, 7, 2, -1, 2, 3}, false, false, {}, {{0, 1}, {}, {2, 3}}},
      {"a negative point", {0, -4, -1, 2, 3}, false, false, {}, {{}, {2, 3}}},
      {"points without a colour", {0, 1, 2, -1, 2, 3}, true, true, {}, {{0, 1, 2}, {}}},
      {"a colour index past the colours", {0, 1, -1, 1, 2, -1, 2, 3}, true, false, {0, 9, 2}, {{0, 1}, {}, {2, 3}}},
      {"more polylines than colours",
       {0, 1, -1, 1, 2, -1, 2, 3, -1, 3, 0},
       true,
       false,
       {},
       {{0, 1}, {2, 3}, {4, 5}, {}}},
      {"a per-corner list that runs out", {0, 1, -1, 2, 3}, true, true, {0, 1, -1, 2}, {{0, 1}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines(fourPoints, c.coordIndex);
    if (c.coloured) lines.colours(three, c.perVertex, c.colorIndex);
    // Created just before the update so that it captures what the update logs; bad indices are
    // expected to be dropped silently.
    LogCapture log;
    lines.gl.update();
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(lines.gl.indexArrayArray(), c.indexArrays);
    // Indices address whichever array the case fills, so the bound below has to come from that
    // one.
    const std::size_t records = c.coloured ? lines.gl.C4UB_V3F_vertexArray().size() : lines.gl.V3F_vertexArray().size();
    for (const MFInt32& indices : lines.gl.indexArrayArray())
      for (int i : indices) EXPECT_TRUE(i >= 0 && static_cast<std::size_t>(i) < records);
  }
}

TEST(GLColourBytes, ComponentsAreFlooredAndClampedNaNIsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Properties properties;
  properties.coord.setPoint({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // Each component is multiplied by 255 and floored: 0.5 gives 127.5 and so 127, 0.25 gives 63,
  // 0.999 gives 254. The pair 0.0039 and 0.004 straddles the first step, 0.9945 against 1.02,
  // hence 0 and 1. Values of 1.5 and -0.2 clamp to 255 and 0. NaN needs a rule of its own because
  // converting it to an integer is undefined in C++.
  properties.colorRGBA.setColor({{1, 0.5f, 0, 1}, {1.5f, -0.2f, nan, 0.25f}, {0.999f, 0.0039f, 0.004f, 0}});
  X3D::PointSet x3d(&properties.colorRGBA, &properties.coord);
  GL::PointSet points;
  points.setX3DReference(&x3d);
  points.update();
  ASSERT_TRUE(points.getColor());
  std::vector<Bytes> records;
  for (const auto& record : points.C4UB_V3F_vertexArray()) records.push_back(bytesOf(record));
  EXPECT_EQ(records, (std::vector<Bytes>{{255, 127, 0, 255}, {255, 0, 0, 63}, {254, 0, 1, 0}}));
  // bytesOf ignores positions, so one vertex is checked here.
  EXPECT_EQ(points.C4UB_V3F_vertexArray()[2].vertex, SFVec3f(2, 0, 0));
  EXPECT_TRUE(points.V3F_vertexArray().empty());
}

TEST(GLPointSet, PointsTakeTheirColoursOrNone) {
  Properties properties;
  properties.coord.setPoint({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  properties.color.setColor({{1, 0, 0}, {0, 1, 0}});  // one short
  X3D::PointSet x3d(&properties.color, &properties.coord);
  GL::PointSet points;
  points.setX3DReference(&x3d);
  points.update();
  // Stops the test on a mismatch, since the next line reads element 1.
  ASSERT_EQ(points.C4UB_V3F_vertexArray().size(), 2u) << "a point without a colour is left out";
  EXPECT_EQ(bytesOf(points.C4UB_V3F_vertexArray()[1]), (Bytes{0, 255, 0, 255}));

  // Without colours no point is left out any more, so the third one returns in the plain array.
  x3d.setColor(nullptr);
  points.update();
  EXPECT_FALSE(points.getColor());
  EXPECT_EQ(points.V3F_vertexArray(), properties.coord.getPoint());
  EXPECT_TRUE(points.C4UB_V3F_vertexArray().empty());

  // With no coordinate node, update() has to empty the array filled just before.
  x3d.setCoord(nullptr);
  points.update();
  EXPECT_TRUE(points.V3F_vertexArray().empty());
  X3D::IndexedLineSet otherClass;
  points.setX3DReference(&otherClass);
  points.update();  // another class counts as absent
  EXPECT_TRUE(points.V3F_vertexArray().empty());
}

}  // namespace
