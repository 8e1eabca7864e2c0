// The GL indexed face set: formats and flags, vertex sharing, the index
// cursors, triangulation, computed normals, and X3D input that cannot be
// trusted. All without a context.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/GeometryFixtures.h"
#include "support/Capture.h"

using namespace Vorlan;
using namespace vorlan_test;
using GL::C4F_N3F_V3F;
using GL::N3F_V3F;

namespace {

// An X3D face set with its property nodes, and the GL node that mirrors it.
struct Faces {
  // Members are destroyed in reverse order, so gl goes first, then x3d, and the property nodes
  // last. The two nodes above them are given plain addresses of these members, so keep this order,
  // and keep a Faces where it was built.
  Properties properties;
  X3D::IndexedFaceSet x3d;
  GL::IndexedFaceSet gl;

  // Only wires the nodes together; nothing is built until a test calls gl.update(). That leaves
  // room to change flags, colours or normals on x3d first.
  Faces(const MFVec3f& points, const MFInt32& coordIndex) {
    properties.coord.setPoint(points);
    x3d.setCoord(&properties.coord);
    x3d.setCoordIndex(coordIndex);
    gl.setX3DReference(&x3d);
  }
  // An empty index list is meaningful: per-vertex colours are then looked up with coordIndex,
  // per-face ones with the face number. The normals and texCoords helpers pass their lists on in
  // the same way.
  void colours(const MFColor& colours, bool perVertex, const MFInt32& index = {}) {
    x3d.setColorPerVertex(perVertex);
    properties.color.setColor(colours);
    x3d.setColor(&properties.color);
    x3d.setColorIndex(index);
  }
  void normals(const MFVec3f& normals, bool perVertex, const MFInt32& index = {}) {
    x3d.setNormalPerVertex(perVertex);
    properties.normal.setVector(normals);
    x3d.setNormal(&properties.normal);
    x3d.setNormalIndex(index);
  }
  void texCoords(const MFVec2f& points, const MFInt32& index = {}) {
    properties.texCoord.setPoint(points);
    x3d.setTexCoord(&properties.texCoord);
    x3d.setTexCoordIndex(index);
  }
  // The filled array's size, and how many of the four arrays hold anything.
  std::size_t vertexCount() const {
    // The array accessors are not const, hence the cast; the arrays are only read here. Adding the
    // four sizes gives the vertex count of the one array in use, provided that filledArrays() is
    // 1.
    GL::IndexedFaceSet& g = const_cast<GL::IndexedFaceSet&>(gl);
    return g.N3F_V3F_vertexArray().size() + g.C4F_N3F_V3F_vertexArray().size() + g.T2F_N3F_V3F_vertexArray().size() +
           g.T2F_C4F_N3F_V3F_vertexArray().size();
  }
  int filledArrays() const {
    GL::IndexedFaceSet& g = const_cast<GL::IndexedFaceSet&>(gl);
    // Each comparison yields a bool that the sum promotes to 0 or 1, so the result lies between 0
    // and 4.
    return !g.N3F_V3F_vertexArray().empty() + !g.C4F_N3F_V3F_vertexArray().empty() +
           !g.T2F_N3F_V3F_vertexArray().empty() + !g.T2F_C4F_N3F_V3F_vertexArray().empty();
  }
};

TEST(GLGeometryNodes, RegisterUnderTheirComponentsAndHaveNoChildren) {
  struct Case {
    std::unique_ptr<GL::X3DGeometryNode> node;
    const char* type;
    const char* component;
    const char* parent;
  };
  Case cases[] = {
      {std::make_unique<GL::IndexedFaceSet>(), "IndexedFaceSet", "Geometry3D", "X3DComposedGeometryNode"},
      {std::make_unique<GL::TriangleSet>(), "TriangleSet", "Rendering", "X3DComposedGeometryNode"},
      {std::make_unique<GL::TriangleFanSet>(), "TriangleFanSet", "Rendering", "X3DComposedGeometryNode"},
      {std::make_unique<GL::TriangleStripSet>(), "TriangleStripSet", "Rendering", "X3DComposedGeometryNode"},
      {std::make_unique<GL::IndexedLineSet>(), "IndexedLineSet", "Rendering", "X3DGeometryNode"},
      {std::make_unique<GL::PointSet>(), "PointSet", "Rendering", "X3DGeometryNode"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.node->getTypeName(), c.type);
    EXPECT_EQ(c.node->getType()->getComponentName(), c.component);
    EXPECT_EQ(c.node->getType()->getSceneGraphName(), "GL");
    ASSERT_NE(c.node->getType()->getParent(), nullptr);
    EXPECT_EQ(c.node->getType()->getParent()->getName(), c.parent);
    // The clone is made through the abstract base, so comparing the type descriptors shows that it
    // has the class of the original and not that of some parent.
    std::unique_ptr<X3DAbstractNode> copy(c.node->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getType(), c.node->getType());
    GL::Group group;
    // The capture starts right before the child checks, so the exact list of one line also shows
    // that getChildList() logs nothing and that the refused addChild() warns once.
    LogCapture log;
    EXPECT_TRUE(c.node->getChildList().empty());
    EXPECT_FALSE(c.node->addChild(&group));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{std::string("warning : X3DAbstractNode::addChild must not be "
                                                                 "called, check that ") +
                                                     c.type + " defines addChild!"}));
  }
}

MFColor cubeCornerColours() {
  return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
}

// Corners 4 to 7 repeat the coordinates of corners 0 to 3. Points 0 and 4 thus share a texture
// coordinate but not a position, and must still become two GL vertices.
MFVec2f cubeCornerTexCoords() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

// Every invariant of a built face set over its filled array.
template <class Record>
void expectConsistent(const GL::IndexedFaceSet& gl, const std::vector<Record>& vertices, const MFVec3f& points) {
  auto& node = const_cast<GL::IndexedFaceSet&>(gl);
  const MFInt32& indices = node.indexArray();
  EXPECT_EQ(indices.size() % 3, 0u);
  for (int i : indices) ASSERT_TRUE(i >= 0 && static_cast<std::size_t>(i) < vertices.size()) << i;
  // Counts how often the point-to-vertex map names each GL vertex. A count of 0 would be a vertex
  // that belongs to no point, and 2 a vertex listed twice or shared between points; both break the
  // map.
  std::vector<int> listed(vertices.size(), 0);
  const std::vector<MFInt32>& map = gl.getX3DToGLIndex();
  // The map has an entry for each X3D point, with an empty list for a point that is not drawn.
  // This must be an ASSERT, since the loop below indexes points with positions in the map.
  ASSERT_EQ(map.size(), points.size());
  for (std::size_t p = 0; p < map.size(); ++p)
    for (int v : map[p]) {
      ASSERT_TRUE(v >= 0 && static_cast<std::size_t>(v) < vertices.size());
      ++listed[v];
      EXPECT_EQ(vertices[v].vertex, points[p]) << "vertex " << v << " is made from point " << p;
    }
  for (int count : listed) EXPECT_EQ(count, 1) << "every GL vertex is listed under exactly one point";
}

TEST(GLIndexedFaceSet, BuildsTheCubeInEachVertexFormat) {
  enum Colour { none, rgb, rgba };
  struct Case {
    Colour colour;
    bool texCoord;
    unsigned format;
  };
  // Both colour kinds expect the same format because Color and ColorRGBA end up in the same
  // four-component record. The switch at the end of the loop pairs each format with the array that
  // has to be filled.
  const Case cases[] = {{none, false, 0x2A25}, {rgb, false, 0x2A26}, {rgba, false, 0x2A26},
                        {none, true, 0x2A2B},  {rgb, true, 0x2A2C},  {rgba, true, 0x2A2C}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << c.colour << " texCoord " << c.texCoord);
    Faces cube(cubePoints(), cubeFaces());
    if (c.colour == rgb) cube.colours(cubeCornerColours(), true);
    if (c.colour == rgba) {
      cube.properties.colorRGBA.setColor({{0, 0, 0, 0.5f},
                                          {1, 0, 0, 0.5f},
                                          {1, 1, 0, 0.5f},
                                          {0, 1, 0, 0.5f},
                                          {0, 0, 1, 0.5f},
                                          {1, 0, 1, 0.5f},
                                          {1, 1, 1, 0.5f},
                                          {0, 1, 1, 0.5f}});
      // The colours() helper takes only MFColor, so the RGBA node is attached by hand.
      // colorPerVertex keeps its default here, and the count of eight vertices below depends on
      // that default being per vertex.
      cube.x3d.setColor(&cube.properties.colorRGBA);
    }
    if (c.texCoord) cube.texCoords(cubeCornerTexCoords());
    cube.gl.update();
    EXPECT_EQ(cube.gl.getVertexFormat(), c.format);
    EXPECT_EQ(cube.gl.getColor(), c.colour != none);
    EXPECT_EQ(cube.gl.getTexCoord(), c.texCoord);
    EXPECT_EQ(cube.filledArrays(), 1);
    EXPECT_EQ(cube.vertexCount(), 8u) << "per-vertex attributes at their points: one GL vertex per point";
    // Six quadrilaterals of two triangles each give 6 * 2 * 3 = 36 indices, however many vertices
    // are shared.
    EXPECT_EQ(cube.gl.indexArray().size(), 36u);
    // A generic lambda, because the four arrays have different record types that have only the
    // normal and vertex members used here in common.
    auto check = [&](const auto& vertices) {
      expectConsistent(cube.gl, vertices, cubePoints());
      for (const auto& v : vertices) {
        EXPECT_TRUE(isUnit(v.normal));
        // The product is the dot product of the normal and the position. It can stand for
        // "outwards" because the cube is centred on the origin, so a corner's position is also its
        // direction from the centre.
        EXPECT_GT(v.normal * v.vertex, 0.5f) << "smooth normals point away from the centre";
      }
    };
    switch (c.format) {
      case 0x2A25:
        check(cube.gl.N3F_V3F_vertexArray());
        break;
      case 0x2A26: {
        check(cube.gl.C4F_N3F_V3F_vertexArray());
        const auto& v = cube.gl.C4F_N3F_V3F_vertexArray();
        const auto& map = cube.gl.getX3DToGLIndex();
        // GL vertices are numbered in drawing order, not in point order, so point 5 has to be
        // found through the map. Its colour is {1, 0, 1}, and entry 0 is its only copy here.
        EXPECT_EQ(v[map[5][0]].color, c.colour == rgb ? SFColorRGBA(1, 0, 1, 1) : SFColorRGBA(1, 0, 1, 0.5f))
            << "Color entries become opaque RGBA, ColorRGBA ones stay";
        break;
      }
      case 0x2A2B: {
        check(cube.gl.T2F_N3F_V3F_vertexArray());
        const auto& map = cube.gl.getX3DToGLIndex();
        // Point 6 has the texture coordinate {1, 1}; as with the colours, it is reached through
        // the map and not by its point number.
        EXPECT_EQ(cube.gl.T2F_N3F_V3F_vertexArray()[map[6][0]].texCoord, SFVec2f(1, 1));
        break;
      }
      // Takes the format with both texture coordinates and colour, 0x2A2C. The switch is on the
      // expected format, so a wrong format from the node is reported above and does not change the
      // branch.
      default:
        check(cube.gl.T2F_C4F_N3F_V3F_vertexArray());
    }
  }
}

TEST(GLIndexedFaceSet, ComputedNormalsAreSmoothPerPointOrFlatPerFace) {
  {
    Faces cube(cubePoints(), cubeFaces());
    cube.x3d.setCcw(false);
    cube.gl.update();
    for (const auto& v : cube.gl.N3F_V3F_vertexArray()) EXPECT_LT(v.normal * v.vertex, -0.5f) << "ccw FALSE: inwards";
  }
  // Without normalPerVertex: one unit normal per face, corners split per face.
  for (bool ccw : {true, false}) {
    SCOPED_TRACE(ccw);
    Faces cube(cubePoints(), cubeFaces());
    cube.x3d.setNormalPerVertex(false);
    cube.x3d.setCcw(ccw);
    cube.gl.update();
    EXPECT_FALSE(cube.gl.getNormalPerVertex());
    const auto& vertices = cube.gl.N3F_V3F_vertexArray();
    // Three faces with different normals meet at each of the 8 points, so no corner can be shared
    // between faces: 8 * 3 = 24, the same as 6 faces of 4 corners.
    ASSERT_EQ(vertices.size(), 24u);
    expectConsistent(cube.gl, vertices, cubePoints());
    const std::vector<N3F_V3F> drawn = drawnRecords(vertices, cube.gl.indexArray());
    const std::vector<SFVec3f> outwards = cubeFaceNormals();
    for (std::size_t corner = 0; corner < drawn.size(); ++corner) {
      // Each face draws two triangles, so six drawn corners in a row belong to one face: corner 13
      // is in face 13 / 6 = 2. With ccw FALSE the same face must give the opposite normal.
      const SFVec3f expected = ccw ? outwards[corner / 6] : -outwards[corner / 6];
      EXPECT_TRUE(near(drawn[corner].normal, expected)) << "corner " << corner;
    }
  }
}

TEST(GLIndexedFaceSet, PerFaceColoursSplitEveryPointThreeWaysUnderOneSmoothNormal) {
  Faces cube(cubePoints(), cubeFaces());
  // Six different colours, one for each face, so the three faces at a point can't share a vertex.
  // The computed normal is still averaged over the point and has to be identical in its three
  // copies.
  cube.colours({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}, false);
  cube.gl.update();
  const auto& vertices = cube.gl.C4F_N3F_V3F_vertexArray();
  ASSERT_EQ(vertices.size(), 24u);
  expectConsistent(cube.gl, vertices, cubePoints());
  for (const MFInt32& copies : cube.gl.getX3DToGLIndex()) {
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(vertices[copies[0]].color, vertices[copies[1]].color);
    EXPECT_TRUE(isUnit(vertices[copies[0]].normal));
    EXPECT_EQ(vertices[copies[0]].normal, vertices[copies[1]].normal);
    EXPECT_EQ(vertices[copies[0]].normal, vertices[copies[2]].normal);
  }
  const std::vector<C4F_N3F_V3F> drawn = drawnRecords(vertices, cube.gl.indexArray());
  EXPECT_EQ(drawn[0].color, SFColorRGBA(1, 0, 0, 1));
  // Corner 35 is the last one drawn and lies in face 35 / 6 = 5, so it carries the sixth colour.
  EXPECT_EQ(drawn[35].color, SFColorRGBA(1, 0, 1, 1));
}

TEST(GLIndexedFaceSet, AQuadrilateralIsAFanWithOrWithoutItsClosingSeparator) {
  const MFVec3f square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (const MFInt32& coordIndex : {MFInt32{0, 1, 2, 3, -1}, MFInt32{0, 1, 2, 3}}) {
    // This Faces only lends its coordinate node and its GL node. Its own face set has an empty
    // coordIndex and is replaced as the reference by asGiven, which holds the list under test.
    Faces quad(square, {});
    quad.x3d.setNormal(nullptr);
    // The value constructor's way: the list exactly as given.
    X3D::IndexedFaceSet asGiven(nullptr, &quad.properties.coord, nullptr, nullptr, true, {}, true, true, coordIndex, 0,
                                {}, true, false, {});
    quad.gl.setX3DReference(&asGiven);
    quad.gl.update();
    // The fan keeps corner 0 and walks along the others: (0, 1, 2), then (0, 2, 3). Six indices
    // over four vertices show that the corners on the diagonal are shared.
    EXPECT_EQ(quad.gl.indexArray(), (MFInt32{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(quad.gl.N3F_V3F_vertexArray().size(), 4u);
    for (const auto& v : quad.gl.N3F_V3F_vertexArray()) EXPECT_EQ(v.normal, SFVec3f(0, 0, 1));
  }
}

// Two triangles over four points, with an empty face and a face of two points
// between them: per-face lists still move on at those.
TEST(GLIndexedFaceSet, CursorsFollowTheLayoutOfTheirIndexLists) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const MFColor palette = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  auto colour = [&](int i) { return SFColorRGBA(palette[i]); };
  struct Case {
    const char* name;
    MFInt32 coordIndex;
    bool perVertex;
    MFInt32 colorIndex;
    std::vector<int> drawnColours;  // palette entry of each triangle corner
  };
  // A per-face list has one entry for each face, while a per-vertex list runs beside coordIndex
  // with its separators: {3, 3, 1, -1, 2, 0, 1} colours face 0 with 3, 3, 1 and face 1 with 2, 0,
  // 1. In the fifth case the empty face is number 1 and the two-point face number 2, so the last
  // triangle is face 3 and takes colour 3. A list of only -1 counts as no list.
  const Case cases[] = {
      {"per face, own index", {0, 1, 2, -1, 0, 2, 3}, false, {2, 0}, {2, 2, 2, 0, 0, 0}},
      {"per face, face number", {0, 1, 2, -1, 0, 2, 3}, false, {}, {0, 0, 0, 1, 1, 1}},
      {"per vertex, the point's colour", {0, 1, 2, -1, 0, 2, 3}, true, {}, {0, 1, 2, 0, 2, 3}},
      {"per vertex, own index", {0, 1, 2, -1, 0, 2, 3}, true, {3, 3, 1, -1, 2, 0, 1}, {3, 3, 1, 2, 0, 1}},
      {"empty and short faces count", {0, 1, 2, -1, -1, 0, 1, -1, 0, 2, 3}, false, {}, {0, 0, 0, 3, 3, 3}},
      {"own per-vertex list of -1 only", {0, 1, 2, -1, 0, 2, 3}, true, {-1}, {0, 1, 2, 0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Faces faces(points, c.coordIndex);
    faces.colours(palette, c.perVertex, c.colorIndex);
    faces.gl.update();
    const auto drawn = drawnRecords(faces.gl.C4F_N3F_V3F_vertexArray(), faces.gl.indexArray());
    // Has to stop the test on a mismatch, since the loop below reads drawnColours at each drawn
    // position.
    ASSERT_EQ(drawn.size(), c.drawnColours.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].color, colour(c.drawnColours[i])) << i;
  }
}

TEST(GLIndexedFaceSet, GivenNormalsAndTextureCoordinatesFollowTheirIndices) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  {
    // Per face without normalIndex: face f takes normal f, so the shared edge
    // splits into two GL vertices at each end.
    Faces faces(points, {0, 1, 2, -1, 0, 2, 3});
    faces.normals({{0, 0, 1}, {0, 1, 0}}, false);
    faces.gl.update();
    const auto drawn = drawnRecords(faces.gl.N3F_V3F_vertexArray(), faces.gl.indexArray());
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(drawn[i].normal, i < 3 ? SFVec3f(0, 0, 1) : SFVec3f(0, 1, 0));
    // Points 0 and 2 lie on the shared edge and need one copy for each normal, points 1 and 3
    // belong to one face each: 2 + 1 + 2 + 1 = 6.
    EXPECT_EQ(faces.gl.N3F_V3F_vertexArray().size(), 6u);
    EXPECT_EQ(faces.gl.getX3DToGLIndex()[0].size(), 2u);
    EXPECT_EQ(faces.gl.getX3DToGLIndex()[1].size(), 1u);
  }
  {
    // Per face through normalIndex: face f takes normal normalIndex[f].
    Faces faces(points, {0, 1, 2, -1, 0, 2, 3});
    // The index list swaps the two normals, so a build that ignored it and used the face number
    // would give the reverse of what is expected.
    faces.normals({{0, 0, 1}, {0, 1, 0}}, false, {1, 0});
    faces.gl.update();
    const auto drawn = drawnRecords(faces.gl.N3F_V3F_vertexArray(), faces.gl.indexArray());
    ASSERT_EQ(drawn.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(drawn[i].normal, i < 3 ? SFVec3f(0, 1, 0) : SFVec3f(0, 0, 1)) << i;
  }
  {
    // Per vertex through normalIndex, and texture coordinates through theirs.
    Faces faces(points, {0, 1, 2, -1, 0, 2, 3});
    // The two index lists differ on purpose, so that a cursor mixed up between normals and texture
    // coordinates shows. The expected arrays below are these lists without their separators: 1, 1,
    // 0, 0, 0, 1 for the normals.
    faces.normals({{1, 0, 0}, {0, 1, 0}}, true, {1, 1, 0, -1, 0, 0, 1});
    faces.texCoords({{0, 0}, {0.5f, 0.5f}}, {1, 0, 1, -1, 0, 1, 0});
    faces.gl.update();
    const auto drawn = drawnRecords(faces.gl.T2F_N3F_V3F_vertexArray(), faces.gl.indexArray());
    const int normal[] = {1, 1, 0, 0, 0, 1};
    const int texCoord[] = {1, 0, 1, 0, 1, 0};
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(drawn[i].normal, normal[i] ? SFVec3f(0, 1, 0) : SFVec3f(1, 0, 0)) << i;
      EXPECT_EQ(drawn[i].texCoord, texCoord[i] ? SFVec2f(0.5f, 0.5f) : SFVec2f(0, 0)) << i;
    }
  }
}

// The signed area of triangle (a, b, c) seen along +z.
float area(const SFVec3f& a, const SFVec3f& b, const SFVec3f& c) {
  // Half the z component of the cross product of the two edges from a: positive when a, b, c run
  // counterclockwise, negative when clockwise. For (0, 0), (1, 0), (1, 1) it is 0.5. z is ignored,
  // which is enough for faces in the xy plane.
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

TEST(GLIndexedFaceSet, ConcaveFacesOfANonConvexSetAreEarClippedOthersKeepTheFan) {
  // A dart (reflex corner 3): the fan around corner 0 would fold over itself.
  const MFVec3f dart = {{0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {1, 1, 0}};
  const MFVec3f pentagon = {{1, 0, 0}, {2, 1, 0}, {1.5f, 2, 0}, {0.5f, 2, 0}, {0, 1, 0}};
  // The edges from corner 0 to 1 and from 2 to 3 cross at (0.5, 0.5), and the two halves wind in
  // opposite directions, so the signed area is zero. No winding tells inside from outside, and the
  // fan is expected even with convex FALSE.
  const MFVec3f bowTie = {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
  // Corners on one line have a cross product of zero in each triangle, so a normal computed from
  // them has no length to divide by.
  const MFVec3f collinear = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  // An arrow of seven corners whose first corner sees only part of it.
  const MFVec3f arrow = {{0, 1, 0}, {2, 1, 0}, {2, 0, 0}, {3, 1.5f, 0}, {2, 3, 0}, {2, 2, 0}, {0, 2, 0}};
  // A square notched down to its centre, which lies on the diagonal that
  // would close the ear at corner 0.
  const MFVec3f notched = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 2, 0}, {0, 4, 0}};
  struct Case {
    const char* name;
    MFVec3f points;
    bool convex;
    bool fan;        // the fan in the face's corner order, exactly
    float faceArea;  // for clipped faces: the triangles' areas add up to it
  };
  // The areas are worked out by hand. The arrow is a 2 by 1 shaft plus a head of 3 * 1 / 2 = 1.5,
  // and the notched square is 16 less a triangle of 4 * 2 / 2 = 4. Fan cases are compared corner
  // by corner, so their area of 0 isn't read.
  const Case cases[] = {
      {"concave, convex FALSE", dart, false, false, 1.0f},
      {"concave arrow, convex FALSE", arrow, false, false, 2.0f + 1.5f},
      {"corner on the closing diagonal, convex FALSE", notched, false, false, 16.0f - 4.0f},
      {"concave, convex TRUE", dart, true, true, 0},
      {"convex, convex FALSE", pentagon, false, true, 0},
      {"self-intersecting", bowTie, false, true, 0},
      {"degenerate", collinear, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MFInt32 face;
    for (std::size_t i = 0; i < c.points.size(); ++i) face.push_back(static_cast<int>(i));
    Faces faces(c.points, face);
    faces.x3d.setConvex(c.convex);
    faces.gl.update();
    const auto drawn = drawnRecords(faces.gl.N3F_V3F_vertexArray(), faces.gl.indexArray());
    // Both a fan and ear clipping cut n corners into n - 2 triangles, so the count is the same for
    // both: the seven-cornered arrow gives 5 triangles and 15 drawn corners.
    ASSERT_EQ(drawn.size(), 3 * (c.points.size() - 2));
    if (c.fan) {
      // The corners as drawn: ear clipping can give the fan's index array
      // (GL vertices are numbered as first drawn) from other corners.
      MFInt32 fan;
      // For four corners this appends {0, 1, 2} and {0, 2, 3}.
      for (int i = 2; i < static_cast<int>(c.points.size()); ++i) fan.insert(fan.end(), {0, i - 1, i});
      for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].vertex, c.points[fan[i]]) << "drawn corner " << i << " is face corner " << fan[i];
      EXPECT_EQ(faces.gl.indexArray(), fan) << "GL vertices are numbered in face order for a fan";
      for (const auto& v : faces.gl.N3F_V3F_vertexArray())
        EXPECT_TRUE(isFinite(v.normal)) << "a degenerate face gives a zero normal, never NaN";
      continue;
    }
    float total = 0;
    for (std::size_t t = 0; t < drawn.size(); t += 3) {
      const float a = area(drawn[t].vertex, drawn[t + 1].vertex, drawn[t + 2].vertex);
      // The sum alone would not reveal a fan. Fanning the dart from corner 0 gives triangles of
      // area 2 and -1, which also add up to 1. Only the demand that each area be positive shows
      // that no triangle is folded over.
      EXPECT_GT(a, 0) << "triangle " << t / 3 << " keeps the face's winding";
      total += a;
    }
    EXPECT_NEAR(total, c.faceArea, 1e-5f) << "the triangles tile the face";
    for (const auto& v : faces.gl.N3F_V3F_vertexArray()) EXPECT_TRUE(near(v.normal, SFVec3f(0, 0, 1)));
  }
}

// The sharing rule done the slow way: search all GL vertices of the point for
// an equal record, in the order made.
template <class Record>
void shareNaively(const std::vector<std::pair<int, Record>>& corners, std::size_t points, std::vector<Record>& vertices,
                  MFInt32& indices, std::vector<MFInt32>& map) {
  // One empty list for each point, including points that no corner uses, so that the result can be
  // compared with the node's map as a whole.
  map.assign(points, MFInt32());
  for (const auto& [p, record] : corners) {
    int found = -1;
    // Equality is that of floating point: 0.0 and -0.0 match, so such records are merged, while a
    // record holding NaN doesn't even match itself and is added again at each use. The first match
    // in order of creation wins.
    for (int v : map[p])
      if (vertices[v] == record) {
        found = v;
        break;
      }
    if (found < 0) {
      // The new vertex's number is the array size before the push, so numbers follow the order in
      // which corners are first drawn. The index arrays can only be compared because the node
      // numbers its vertices in that order too.
      found = static_cast<int>(vertices.size());
      vertices.push_back(record);
      map[p].push_back(found);
    }
    indices.push_back(found);
  }
}

TEST(GLIndexedFaceSet, SharingMatchesTheSearchOverAllCopiesOfAPoint) {
  // A fan of 60 triangles round point 0 with per-face colours from a palette
  // of 16, taken in the order 0, 7, 14, 5, 12, 3, 10, 1, 8, 15, 6, 13, 4, 11,
  // 2, 9 and again: the centre gets 16 GL vertices, the last eight of which
  // are found through the hash. Entries 15 and 9 differ only in the sign of a
  // zero (one GL vertex); entries 5 and 13 hold NaN (never shared, not even
  // with themselves).
  const int triangles = 60;
  MFVec3f points = {{0, 0, 0}};
  // The rim has 61 points for 60 triangles. The last one lies practically where the first one does
  // but is a point of its own, so triangle t can use points t + 1 and t + 2 without wrapping
  // round.
  for (int i = 0; i <= triangles; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / triangles;
    points.emplace_back(std::cos(angle), std::sin(angle), 0);
  }
  MFColor palette;
  for (int i = 0; i < 16; ++i) palette.emplace_back(static_cast<float>(i) / 16, 0.5f, 1);
  // Their green of 0.25 keeps these two entries apart from the others, which have 0.5, so the only
  // match they can find is each other.
  palette[15] = SFColor(0.0f, 0.25f, 1);
  palette[9] = SFColor(-0.0f, 0.25f, 1);
  palette[5].g = palette[13].g = std::numeric_limits<float>::quiet_NaN();
  MFInt32 coordIndex, colorIndex;
  for (int t = 0; t < triangles; ++t) {
    coordIndex.insert(coordIndex.end(), {0, t + 1, t + 2, -1});
    // Triangle 3 takes (3 * 7) % 16 = 5. As 7 and 16 have no common factor, 16 triangles in a row
    // visit each palette entry once before the order repeats.
    colorIndex.push_back((t * 7) % 16);
  }
  Faces fan(points, coordIndex);
  fan.colours(palette, false, colorIndex);
  // A single given normal leaves colour as the only thing that can split a point. The index list
  // needs a zero for each coordIndex entry, separators included, 60 * 4 = 240 in all, to stay in
  // step with it.
  fan.normals({{0, 0, 1}}, true, MFInt32(coordIndex.size(), 0));
  fan.gl.update();

  std::vector<std::pair<int, C4F_N3F_V3F>> corners;
  for (int t = 0; t < triangles; ++t)
    for (int p : {0, t + 1, t + 2}) {
      C4F_N3F_V3F record;
      record.vertex = points[p];
      record.normal = SFVec3f(0, 0, 1);
      record.color = SFColorRGBA(palette[colorIndex[t]]);
      corners.emplace_back(p, record);
    }
  std::vector<C4F_N3F_V3F> vertices;
  MFInt32 indices;
  std::vector<MFInt32> map;
  shareNaively(corners, points.size(), vertices, indices, map);

  EXPECT_EQ(fan.gl.indexArray(), indices);
  EXPECT_EQ(fan.gl.getX3DToGLIndex(), map);
  ASSERT_EQ(fan.gl.C4F_N3F_V3F_vertexArray().size(), vertices.size());
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    const C4F_N3F_V3F& have = fan.gl.C4F_N3F_V3F_vertexArray()[v];
    // Equality fails for a record that holds NaN, so a pair whose green is NaN on both sides is
    // accepted as well. The other members of such a pair are not compared.
    EXPECT_TRUE(have == vertices[v] || (std::isnan(have.color.g) && std::isnan(vertices[v].color.g))) << v;
  }
  // Of the 16 entries two hold NaN and two count as one, which leaves 13 shared colours. Entry 5
  // comes up at triangles 3, 19, 35 and 51 and entry 13 at 11, 27, 43 and 59, so each of the two
  // adds four vertices.
  EXPECT_EQ(map[0].size(), 13u + 2u * 4u) << "the centre: 13 colours shared, the NaN ones at each of their 4 uses";
}

// X3D input that must not be trusted: each case is built, must stay within
// its lists, and gives the triangles named.
TEST(GLIndexedFaceSet, FacesWithBadIndicesAreLeftOutAndTheCursorsMoveOn) {
  const MFVec3f points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const MFColor palette = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  struct Case {
    const char* name;
    MFInt32 coordIndex;
    bool colorPerVertex;
    MFInt32 colorIndex;
    std::vector<int> drawnColours;  // palette entry per triangle corner
  };
  // A face with one bad corner is dropped whole, yet still uses up its place in the lists. In the
  // first case face 1 goes and face 2 keeps colour 2. For the list out of step, face 0 reads 0, 1,
  // -1 and fails; the cursor then moves on by three corners and a separator, wherever the -1
  // stood, so face 1 reads the last three entries. Only -1 ends a face: -5 is a bad point.
  const Case cases[] = {
      {"a point past the list", {0, 1, 2, -1, 0, 2, 9, -1, 0, 2, 3}, false, {}, {0, 0, 0, 2, 2, 2}},
      {"a negative point", {0, -5, 2, -1, 0, 2, 3}, false, {}, {1, 1, 1}},
      {"a colour past the list", {0, 1, 2, -1, 0, 2, 3}, false, {7, 1}, {1, 1, 1}},
      {"a colour index list that runs out", {0, 1, 2, -1, 0, 2, 3, -1, 1, 2, 3}, false, {2, 0}, {2, 2, 2, 0, 0, 0}},
      {"a per-vertex list out of step", {0, 1, 2, -1, 0, 2, 3}, true, {0, 1, -1, 2, 2, 2, 2}, {2, 2, 2}},
      {"a per-vertex list that runs out", {0, 1, 2, -1, 0, 2, 3}, true, {0, 1, 2, -1, 2}, {0, 1, 2}},
      {"per point, fewer colours than points", {0, 1, 2, -1, 0, 2, 3}, true, {}, {0, 1, 2}},
      {"per face, fewer colours than faces",
       {0, 1, 2, -1, 0, 2, 3, -1, 0, 1, 3, -1, 1, 2, 3},
       false,
       {},
       {0, 0, 0, 1, 1, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Faces faces(points, c.coordIndex);
    faces.colours(palette, c.colorPerVertex, c.colorIndex);
    LogCapture log;
    faces.gl.update();
    EXPECT_EQ(log.text(), "") << "update writes no messages";
    const auto& vertices = faces.gl.C4F_N3F_V3F_vertexArray();
    expectConsistent(faces.gl, vertices, points);
    const auto drawn = drawnRecords(vertices, faces.gl.indexArray());
    ASSERT_EQ(drawn.size(), c.drawnColours.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].color, SFColorRGBA(palette[c.drawnColours[i]]));
  }
  {
    // Normals and texture coordinates follow the same rule.
    Faces faces(points, {0, 1, 2, -1, 0, 2, 3});
    faces.normals({{0, 0, 1}}, false);  // one normal for two faces
    // Index 5 is past the four coordinates and spoils face 0. Face 1 has good texture coordinates
    // but would need normal 1, and only normal 0 exists, so each face fails for a different
    // reason.
    faces.texCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 5, -1, 0, 2, 3});
    faces.gl.update();
    EXPECT_TRUE(faces.gl.indexArray().empty()) << "face 0 lacks a texture coordinate, face 1 a normal";
  }
}

TEST(GLIndexedFaceSet, UpdateStopsEarlyWithNothingToBuildAndRebuildsFromScratch) {
  Faces cube(cubePoints(), cubeFaces());
  cube.x3d.setSolid(true);
  cube.gl.update();
  // Copies, not references: the next update refills the node's own arrays, and a reference would
  // compare them with themselves.
  const std::vector<N3F_V3F> first = cube.gl.N3F_V3F_vertexArray();
  const MFInt32 firstIndices = cube.gl.indexArray();
  cube.gl.update();
  EXPECT_EQ(cube.gl.N3F_V3F_vertexArray(), first) << "the second update starts from empty arrays";
  EXPECT_EQ(cube.gl.indexArray(), firstIndices);

  X3D::Group notAFaceSet;
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"no coord node", [&] { cube.x3d.setCoord(nullptr); }},
      {"an empty coordIndex", [&] { cube.x3d.setCoordIndex({}); }},
      {"a reference of another class", [&] { cube.gl.setX3DReference(&notAFaceSet); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round repairs what the one before spoiled and builds the whole cube again. Without the
    // 36 indices asserted here, the empty arrays checked later could be leftovers from the
    // previous case.
    cube.x3d.setCoord(&cube.properties.coord);
    cube.x3d.setCoordIndex(cubeFaces());
    cube.gl.setX3DReference(&cube.x3d);
    cube.x3d.setSolid(true);
    cube.gl.update();
    ASSERT_EQ(cube.gl.indexArray().size(), 36u);
    c.spoil();
    // Flipped only after the good update, so that getSolid() still being true shows that the
    // stopped update did not read the flags.
    cube.x3d.setSolid(false);
    cube.gl.update();
    if (cube.gl.getX3DReference() == &notAFaceSet) {
      // A reference of the wrong class leaves even the arrays alone, whereas a missing coord node
      // or an empty coordIndex clears them. That is why this case skips the checks below.
      EXPECT_EQ(cube.gl.indexArray().size(), 36u) << "nothing changes";
      continue;
    }
    EXPECT_TRUE(cube.gl.N3F_V3F_vertexArray().empty());
    EXPECT_TRUE(cube.gl.indexArray().empty());
    EXPECT_TRUE(cube.gl.getX3DToGLIndex().empty());
    EXPECT_TRUE(cube.gl.getSolid()) << "the flags keep the previous update's values";
  }
}

// A texture-coordinate and a colour node of classes the face set does not know.
class OtherTexCoord : public X3D::X3DTextureCoordinateNode {};
class OtherColour : public X3D::X3DColorNode {};

TEST(GLIndexedFaceSet, PropertyNodesOfUnknownClassesBuildNothing) {
  Faces cube(cubePoints(), cubeFaces());
  // Fills the arrays first, so that the zero counts below show that the later updates emptied
  // them.
  cube.gl.update();
  OtherTexCoord texCoord;
  cube.x3d.setTexCoord(&texCoord);
  cube.gl.update();
  // The format changes because a texture coordinate node is present, whatever its class; the
  // unknown class only keeps vertices from being made.
  EXPECT_EQ(cube.gl.getVertexFormat(), 0x2A2Bu);
  EXPECT_EQ(cube.vertexCount(), 0u);
  EXPECT_TRUE(cube.gl.indexArray().empty());

  OtherColour colour;
  cube.x3d.setTexCoord(nullptr);
  cube.x3d.setColor(&colour);
  cube.gl.update();
  // The value is left over from the update before. The texture coordinate node is gone by now, so
  // a format worked out afresh could not be this one.
  EXPECT_EQ(cube.gl.getVertexFormat(), 0x2A2Bu) << "no row matches: flags and format stay";
  EXPECT_EQ(cube.vertexCount(), 0u);
}

TEST(GLIndexedFaceSet, CopiesCarryTheArraysAndComputeNormalsIsSafeAlone) {
  Faces cube(cubePoints(), cubeFaces());
  cube.colours({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}}, false);
  cube.gl.update();
  std::unique_ptr<X3DAbstractNode> clone(cube.gl.clone());
  auto* copy = dynamic_cast<GL::IndexedFaceSet*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getX3DReference(), &cube.x3d);
  EXPECT_EQ(copy->getVertexFormat(), cube.gl.getVertexFormat());
  EXPECT_EQ(copy->C4F_N3F_V3F_vertexArray(), cube.gl.C4F_N3F_V3F_vertexArray());
  EXPECT_EQ(copy->indexArray(), cube.gl.indexArray());
  // Unlike assignment, which is checked below, clone() leaves the point map behind. Code that
  // needs the map of a clone has to call update() on it first.
  EXPECT_TRUE(copy->getX3DToGLIndex().empty()) << "the copy's map comes with its next update";

  GL::IndexedFaceSet assigned;
  assigned = cube.gl;
  EXPECT_EQ(assigned.getX3DToGLIndex(), cube.gl.getX3DToGLIndex()) << "assignment copies everything";
  EXPECT_EQ(assigned.C4F_N3F_V3F_vertexArray(), cube.gl.C4F_N3F_V3F_vertexArray());

  // Without an X3D node and with indices that address nothing: computed
  // normals pass over what they cannot reach and stay unit or zero.
  GL::IndexedFaceSet alone;
  // The node has no reference, arrays or indices yet; the call has to return without touching
  // anything.
  alone.computeNormals();
  alone.setVertexFormat(0x2A25);
  alone.setN3F_V3F_vertexArray({{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}});
  // Only the first triple counts. (0, 1, 7) points past the three vertices, (-3, 1, 2) has a
  // negative index, and the last 2 is no whole triangle. The edges (1, 0, 0) and (0, 1, 0) of the
  // first give the normal (0, 0, 1).
  alone.setIndexArray({0, 1, 2, 0, 1, 7, -3, 1, 2, 2});
  alone.computeNormals();
  for (const auto& v : alone.N3F_V3F_vertexArray()) EXPECT_EQ(v.normal, SFVec3f(0, 0, 1));
  // The copy has no map: its vertices are made unit on their own.
  for (auto& v : copy->C4F_N3F_V3F_vertexArray()) v.normal = SFVec3f();
  // The normals were set to zero just before, so unit length afterwards can only come from this
  // call.
  copy->computeNormals();
  for (const auto& v : copy->C4F_N3F_V3F_vertexArray()) EXPECT_TRUE(isUnit(v.normal));
}

}  // namespace
