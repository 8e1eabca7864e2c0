// Drawing the GL geometry nodes in the offscreen context: what reaches the
// pixels, and that every draw leaves the caller's OpenGL state as it was.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/GeometryFixtures.h"
#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// A face set over its own property nodes.
struct Faces {
  Properties properties;
  X3D::IndexedFaceSet x3d;
  GL::IndexedFaceSet gl;

  Faces(const MFVec3f& points, const MFInt32& coordIndex) {
    properties.coord.setPoint(points);
    x3d.setCoord(&properties.coord);
    x3d.setCoordIndex(coordIndex);
    gl.setX3DReference(&x3d);
  }
};

MFVec3f scaled(const MFVec3f& points, float factor) {
  MFVec3f out;
  for (const SFVec3f& p : points) out.push_back(factor * p);
  return out;
}

// The cube seen from above right: front face lower left, right face lower
// right, top face above (see the face centres in the test).
void viewCubeCorner() {
  glRotatef(30, 1, 0, 0);
  glRotatef(-45, 0, 1, 0);
}

TEST(GLGeometryDraw, APerFaceColouredCubeShowsItsThreeNearFaces) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // Front, back, right, left, top, bottom: red, green, blue, yellow, cyan, magenta.
  const MFColor colours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  struct Case {
    const char* name;
    bool solid, ccw;
    int front[3], right[3], top[3];  // expected colours at the near faces' centres
  };
  const Case cases[] = {
      {"not solid", false, true, {255, 0, 0}, {0, 0, 255}, {0, 255, 255}},
      {"solid", true, true, {255, 0, 0}, {0, 0, 255}, {0, 255, 255}},
      // Declared clockwise: the near faces are back faces and are culled; the
      // far ones show from inside: the left (yellow) behind the front, the
      // back (green) behind the right and the top, the bottom (magenta) below.
      {"solid, ccw FALSE", true, false, {255, 255, 0}, {0, 255, 0}, {0, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Faces cube(scaled(cubePoints(), 0.4f), cubeFaces());
    cube.properties.color.setColor(colours);
    cube.x3d.setColor(&cube.properties.color);
    cube.x3d.setColorPerVertex(false);
    cube.x3d.setSolid(c.solid);
    cube.x3d.setCcw(c.ccw);
    cube.gl.update();
    setUnlitCamera(context);
    viewCubeCorner();
    cube.gl.draw();
    // Face centres projected: front (-0.28, -0.14), right (0.28, -0.14), top (0, 0.35).
    const Pixel front = context.pixel(23, 27), right = context.pixel(41, 27), top = context.pixel(32, 43);
    EXPECT_TRUE(near(front, c.front[0], c.front[1], c.front[2])) << describe(front);
    EXPECT_TRUE(near(right, c.right[0], c.right[1], c.right[2])) << describe(right);
    EXPECT_TRUE(near(top, c.top[0], c.top[1], c.top[2])) << describe(top);
    EXPECT_TRUE(near(context.pixel(2, 2), 0, 0, 0)) << "background";
    EXPECT_EQ(countNear(context, 255, 0, 255) > 0, !c.ccw) << "the bottom shows only from inside";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

// A ridge facing the viewer: two faces tilted 60 degrees either way, lit by a
// headlight, with OpenGL's default diffuse material (0.8). Flat shading lights
// each face evenly at cos 60; smooth shading turns the normals at the ridge
// towards the viewer, so the faces brighten towards it, and being unit they
// never light beyond the material.
TEST(GLGeometryDraw, ALitFaceSetIsShadedByItsComputedNormals) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  const float h = 0.866f;
  const MFVec3f ridge = {{-0.5f, -0.5f, 0}, {0, -0.5f, h},    {0, 0.5f, h},
                         {-0.5f, 0.5f, 0},  {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  const MFInt32 faces = {0, 1, 2, 3, -1, 1, 4, 5, 2, -1};
  const int full = 204, tilted = 102;
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "flat");
    Faces roof(ridge, faces);
    roof.x3d.setNormalPerVertex(smooth);
    roof.gl.update();
    setLitCamera(context);
    roof.gl.draw();
    for (int x : {24, 40}) {  // halfway across each face
      const Pixel p = context.pixel(x, 32);
      if (smooth)
        EXPECT_GT(p.r, tilted + 20) << x << ": " << describe(p);
      else
        EXPECT_TRUE(near(p, tilted, tilted, tilted, 6)) << x << ": " << describe(p);
    }
    const Pixel top = context.pixel(32, 32);
    EXPECT_LE(top.r, full + 6) << "at the ridge: " << describe(top);
    EXPECT_TRUE(near(context.pixel(17, 32), tilted, tilted, tilted, 12)) << describe(context.pixel(17, 32));
  }
}

TEST(GLGeometryDraw, TriangleSetsLinesAndPointsReachTheirPixels) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  Properties properties;
  // A strip over the left half, coloured green per vertex.
  properties.coord.setPoint({{-1, -1, 0}, {0, -1, 0}, {-1, 1, 0}, {0, 1, 0}});
  properties.color.setColor({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  X3D::TriangleStripSet x3dStrip(&properties.color, &properties.coord, nullptr, nullptr, true, true, true, 0, true,
                                 false, {4});
  GL::TriangleStripSet strip;
  strip.setX3DReference(&x3dStrip);
  strip.update();
  // A red horizontal line across the right half, 3 pixels wide.
  Properties lineProperties;
  lineProperties.coord.setPoint({{0.1f, 0.5f, 1}, {0.9f, 0.5f, 1}});
  lineProperties.color.setColor({{1, 0, 0}, {1, 0, 0}});
  X3D::IndexedLineSet x3dLine(&lineProperties.color, &lineProperties.coord, {}, true, {0, 1}, 3);
  GL::IndexedLineSet line;
  line.setX3DReference(&x3dLine);
  line.update();
  // Two points in the current colour.
  Properties pointProperties;
  pointProperties.coord.setPoint({{0.5f, -0.5f, 1}, {0.75f, -0.5f, 1}});
  X3D::PointSet x3dPoints(nullptr, &pointProperties.coord);
  GL::PointSet points;
  points.setX3DReference(&x3dPoints);
  points.update();

  setUnlitCamera(context);
  strip.draw();
  line.draw();
  glColor3f(1, 1, 0);
  points.draw();
  EXPECT_EQ(countNear(context, 0, 255, 0), 32 * 64) << "the strip covers the left half";
  EXPECT_EQ(countNear(context, 255, 0, 0), 3 * 26) << "a line 3 pixels wide from x = 35 to 60";
  EXPECT_EQ(countNear(context, 255, 255, 0), 2 * 16) << "two points of 4 x 4 pixels";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLGeometryDraw, LinesAndPointsDrawUnlitUnderALitCaller) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // A red line 3 pixels wide from x = 16 to 48 along the row 32, and two red
  // points of 4 x 4 pixels from x = 14 and 46 up from the row 31, red through a
  // Color node or through the current colour. Lit, with the current normal
  // turned away from the headlight, they would be black.
  Properties line, points;
  line.coord.setPoint({{-0.5f, 0.015625f, 0}, {0.5f, 0.015625f, 0}});
  points.coord.setPoint({{-0.5f, 0.03125f, 0}, {0.5f, 0.03125f, 0}});
  line.color.setColor({{1, 0, 0}, {1, 0, 0}});
  points.color.setColor({{1, 0, 0}, {1, 0, 0}});
  X3D::IndexedLineSet x3dColouredLine(&line.color, &line.coord, {}, true, {0, 1}, 3);
  X3D::IndexedLineSet x3dPlainLine(nullptr, &line.coord, {}, true, {0, 1}, 3);
  X3D::PointSet x3dColouredPoint(&points.color, &points.coord);
  X3D::PointSet x3dPlainPoint(nullptr, &points.coord);
  GL::IndexedLineSet colouredLine, plainLine;
  GL::PointSet colouredPoint, plainPoint;
  colouredLine.setX3DReference(&x3dColouredLine);
  plainLine.setX3DReference(&x3dPlainLine);
  colouredPoint.setX3DReference(&x3dColouredPoint);
  plainPoint.setX3DReference(&x3dPlainPoint);
  const std::pair<const char*, GL::X3DGeometryNode*> cases[] = {{"line with a Color node", &colouredLine},
                                                                {"line in the current colour", &plainLine},
                                                                {"points with a Color node", &colouredPoint},
                                                                {"points in the current colour", &plainPoint}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    c.second->update();
    setLitCamera(context);
    glColor3f(1, 0, 0);
    glNormal3f(0, 0, -1);
    c.second->draw();
    const Pixel onIt = context.pixel(17, 32);
    EXPECT_TRUE(near(onIt, 255, 0, 0)) << describe(onIt);
    EXPECT_EQ(countNear(context, 255, 0, 0), c.second == &colouredLine || c.second == &plainLine ? 3 * 32 : 2 * 16);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "the caller's lighting comes back";
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The front material's diffuse colour, which colour material overwrites.
std::vector<GLfloat> frontDiffuse() {
  std::vector<GLfloat> diffuse(4);
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
  return diffuse;
}

// Every node built here, in the forms that change different state, drawn
// under two caller set-ups: the state probe reads the same before and after,
// and nothing is left pointing into a node.
TEST(GLGeometryDraw, EveryDrawLeavesTheCallersStateAsItFoundIt) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  Properties p;
  p.coord.setPoint(scaled(cubePoints(), 0.5f));
  p.color.setColor({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {0, 0, 0}});
  p.texCoord.setPoint({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}});

  X3D::IndexedFaceSet plainFaces(nullptr, &p.coord, nullptr, nullptr, true, {}, true, true, cubeFaces(), 0, {}, true,
                                 true, {});
  X3D::IndexedFaceSet colouredFaces(&p.color, &p.coord, nullptr, nullptr, false, {}, true, true, cubeFaces(), 0, {},
                                    false, true, {});
  X3D::IndexedFaceSet texturedFaces(nullptr, &p.coord, nullptr, &p.texCoord, true, {}, true, true, cubeFaces(), 0, {},
                                    true, false, {});
  X3D::IndexedFaceSet allFaces(&p.color, &p.coord, nullptr, &p.texCoord, true, {}, true, true, cubeFaces(), 0, {}, true,
                               true, {});
  X3D::TriangleSet triangles(&p.color, &p.coord, nullptr, nullptr, true, false, true, 0, true, true);
  X3D::TriangleFanSet fans(nullptr, &p.coord, nullptr, &p.texCoord, true, true, true, 0, {4, 4}, true, true);
  X3D::TriangleStripSet strips(&p.color, &p.coord, nullptr, nullptr, false, false, true, 0, true, true, {5, 3});
  X3D::IndexedLineSet colouredLines(&p.color, &p.coord, {}, false, {0, 1, 2, -1, 4, 5, 6}, 4);
  X3D::IndexedLineSet plainLines(nullptr, &p.coord, {}, true, {0, 1, 2, 3, 0}, 2);
  X3D::PointSet colouredPoints(&p.color, &p.coord);
  X3D::PointSet plainPoints(nullptr, &p.coord);

  struct Case {
    const char* name;
    std::unique_ptr<GL::X3DGeometryNode> node;
    X3D::X3DNode* source;  // null: drawn before any update
  };
  std::vector<Case> cases;
  auto add = [&cases](const char* name, GL::X3DGeometryNode* node, X3D::X3DNode* source) {
    cases.push_back(Case{name, std::unique_ptr<GL::X3DGeometryNode>(node), source});
  };
  add("face set, solid", new GL::IndexedFaceSet, &plainFaces);
  add("face set, coloured, clockwise, solid", new GL::IndexedFaceSet, &colouredFaces);
  add("face set, textured", new GL::IndexedFaceSet, &texturedFaces);
  add("face set, coloured and textured, solid", new GL::IndexedFaceSet, &allFaces);
  add("triangle set, coloured per triangle, solid", new GL::TriangleSet, &triangles);
  add("fan set, textured, native", new GL::TriangleFanSet, &fans);
  add("strip set, coloured per triangle, clockwise", new GL::TriangleStripSet, &strips);
  add("line set, coloured", new GL::IndexedLineSet, &colouredLines);
  add("line set, plain", new GL::IndexedLineSet, &plainLines);
  add("point set, coloured", new GL::PointSet, &colouredPoints);
  add("point set, plain", new GL::PointSet, &plainPoints);
  add("face set before update", new GL::IndexedFaceSet, nullptr);
  add("fan set before update", new GL::TriangleFanSet, nullptr);
  add("line set before update", new GL::IndexedLineSet, nullptr);
  add("point set before update", new GL::PointSet, nullptr);

  const GLfloat callerVertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::function<void()> setUps[] = {
      [&] {  // lit, culling the front faces of clockwise polygons, a client array of its own
        setLitCamera(context);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glFrontFace(GL_CW);
        glLineWidth(3);
        glPointSize(2);
        glColor4f(0.3f, 0.6f, 0.9f, 1);
        const GLfloat diffuse[] = {0.1f, 0.2f, 0.3f, 1};
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, callerVertices);
      },
      [&] {  // unlit, nothing enabled, texturing on
        setUnlitCamera(context);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
        glDisableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
      },
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.node->setX3DReference(c.source);
    if (c.source) c.node->update();
    for (const auto& setUp : setUps) {
      setUp();
      const GLStateProbe before = GLStateProbe::read();
      const std::vector<GLfloat> diffuseBefore = frontDiffuse();
      c.node->draw();
      const GLStateProbe after = GLStateProbe::read();
      EXPECT_EQ(after, before) << "before: " << before.describe() << "\nafter:  " << after.describe();
      EXPECT_EQ(frontDiffuse(), diffuseBefore) << "colour material leaves the material as it was";
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    if (!c.source) {
      EXPECT_EQ(countNear(context, 0, 0, 0), 32 * 32) << "nothing to draw draws nothing";
    }
  }
}

// The arrays are public, so draw checks every index again. Each array holds
// three vertices and, past its end but inside its storage, a fourth at the
// upper right: a triangle through index 3 would show on the right.
TEST(GLGeometryDraw, AFaceSetDrawsOnlyTrianglesWhoseIndicesLieInItsArray) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    const char* name;
    MFInt32 indices;
    bool lowerLeft;  // the triangle (0, 1, 2) over the lower left half is drawn
  };
  const Case cases[] = {
      {"one triangle through index 3", {0, 1, 3}, false},
      {"a good triangle, then one through index 3", {0, 1, 2, 0, 1, 3}, true},
      {"a good triangle, then one through -1", {0, 1, 2, 0, 1, -1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GL::IndexedFaceSet faces;
    faces.setVertexFormat(GL_N3F_V3F);
    std::vector<GL::N3F_V3F>& vertices = faces.N3F_V3F_vertexArray();
    vertices = {{{0, 0, 1}, {-1, -1, 0}}, {{0, 0, 1}, {1, -1, 0}}, {{0, 0, 1}, {-1, 1, 0}}, {{0, 0, 1}, {1, 1, 0}}};
    vertices.pop_back();
    ASSERT_EQ(vertices.size(), 3u);
    faces.setIndexArray(c.indices);
    setUnlitCamera(context);
    glColor3f(1, 1, 1);
    faces.draw();
    EXPECT_TRUE(near(context.pixel(56, 40), 0, 0, 0)) << "nothing past the array: " << describe(context.pixel(56, 40));
    EXPECT_EQ(near(context.pixel(8, 40), 255, 255, 255), c.lowerLeft) << describe(context.pixel(8, 40));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

}  // namespace
