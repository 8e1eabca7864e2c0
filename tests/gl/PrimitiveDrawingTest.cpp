// The GL primitives and bounding box drawn for real in the offscreen context:
// sizes, the front faces shown, the parts the flags ask for, lighting, and the
// caller's OpenGL state left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// The smallest pixel rectangle holding every pixel brighter than half in any
// channel; empty (count 0) when there is none.
struct Extent {
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1, count = 0;
};

Extent brightExtent(const GLContext& context) {
  const std::vector<unsigned char> pixels = context.readPixels();
  Extent e;
  for (int y = 0; y < context.height(); ++y) {
    for (int x = 0; x < context.width(); ++x) {
      const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * context.width() + x) * 4];
      if (std::max({p[0], p[1], p[2]}) < 128) continue;
      ++e.count;
      e.minX = std::min(e.minX, x);
      e.maxX = std::max(e.maxX, x);
      e.minY = std::min(e.minY, y);
      e.maxY = std::max(e.maxY, y);
    }
  }
  return e;
}

// The pixel column or row whose centre is nearest to a coordinate of the unit
// view [-1, 1].
int pixelAt(const GLContext& context, float coordinate) {
  return static_cast<int>((coordinate + 1) * 0.5f * context.width());
}

// A green square over the whole view at depth z = 0, unlit: it hides what lies
// behind the plane z = 0 and nothing in front of it.
void drawGreenPlaneAtZero() {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glColor3f(0, 1, 0);
  glBegin(GL_QUADS);
  glVertex3f(-1, -1, 0);
  glVertex3f(1, -1, 0);
  glVertex3f(1, 1, 0);
  glVertex3f(-1, 1, 0);
  glEnd();
  glPopAttrib();
}

// The four primitives built and updated from X3D nodes of chosen fields.
struct Primitives {
  X3D::Box x3dBox;
  X3D::Cone x3dCone;
  X3D::Cylinder x3dCylinder;
  X3D::Sphere x3dSphere;
  GL::Box box;
  GL::Cone cone;
  GL::Cylinder cylinder;
  GL::Sphere sphere;

  Primitives() {
    box.setX3DReference(&x3dBox);
    cone.setX3DReference(&x3dCone);
    cylinder.setX3DReference(&x3dCylinder);
    sphere.setX3DReference(&x3dSphere);
  }
  void update() {
    box.update();
    cone.update();
    cylinder.update();
    sphere.update();
  }
};

TEST(GLPrimitiveDrawing, AnEmissiveBoxCoversItsSizeAndShowsItsFrontFaces) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  const GLfloat black[] = {0, 0, 0, 1};
  const GLfloat red[] = {1, 0, 0, 1};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, red);

  X3D::Box x3dBox(SFVec3f(1, 0.5f, 1));
  GL::Box box;
  box.setX3DReference(&x3dBox);
  box.update();
  box.draw();
  EXPECT_TRUE(near(context.centre(), 255, 0, 0)) << describe(context.centre());
  const Extent e = brightExtent(context);
  EXPECT_EQ(e.minX, 16);
  EXPECT_EQ(e.maxX, 47);
  EXPECT_EQ(e.minY, 24);
  EXPECT_EQ(e.maxY, 39);
  EXPECT_EQ(countNear(context, 255, 0, 0), 32 * 16);

  // Only the faces towards the viewer were drawn: the one at z = 0.5 hides the
  // plane z = 0; had the back face at z = -0.5 been drawn instead, the plane
  // would cover it.
  drawGreenPlaneAtZero();
  EXPECT_TRUE(near(context.centre(), 255, 0, 0)) << describe(context.centre());
  EXPECT_EQ(countNear(context, 255, 0, 0), 32 * 16);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLPrimitiveDrawing, ALitSphereIsBrightestWhereItFacesTheHeadlight) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  glEnable(GL_NORMALIZE);  // the caller's: the node scales the unit sphere
  X3D::Sphere x3dSphere(0.8f);
  GL::Sphere sphere;
  sphere.setX3DReference(&x3dSphere);
  sphere.update();
  sphere.draw();

  // The default material reflects 0.8 of the light where the normal meets it.
  const Pixel centre = context.centre();
  EXPECT_TRUE(near(centre, 204, 204, 204, 6)) << describe(centre);
  const int y = context.height() / 2;
  const Pixel nearRimRight = context.pixel(pixelAt(context, 0.74f), y);
  const Pixel nearRimLeft = context.pixel(pixelAt(context, -0.74f), y);
  const Pixel nearRimTop = context.pixel(context.width() / 2, pixelAt(context, 0.74f));
  for (const Pixel& rim : {nearRimRight, nearRimLeft, nearRimTop}) {
    EXPECT_GT(rim.r, 20) << describe(rim);
    EXPECT_LT(rim.r + 80, centre.r) << describe(rim) << " against " << describe(centre);
  }
  EXPECT_TRUE(near(context.pixel(pixelAt(context, 0.9f), y), 0, 0, 0)) << "outside";
  const Extent e = brightExtent(context);
  EXPECT_GE(e.minX, pixelAt(context, -0.8f) - 1);
  EXPECT_LE(e.maxX, pixelAt(context, 0.8f));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLPrimitiveDrawing, EachPrimitiveIsScaledToItsSizeAndShowsItsFront) {
  struct Case {
    const char* name;
    std::function<GL::X3DGeometryNode*(Primitives&)> set;
    float halfWidth, halfHeight;
    int apexSlack;         // rows the cone's thin tip may leave uncovered
    float emptyX, emptyY;  // a point inside the extent the shape leaves empty
  };
  const Case cases[] = {
      {"box",
       [](Primitives& p) {
         p.x3dBox.setSize(SFVec3f(1, 0.5f, 1));
         return &p.box;
       },
       0.5f, 0.25f, 0, 2, 2},
      {"cone",
       [](Primitives& p) {
         p.x3dCone.setBottomRadius(0.5f);
         p.x3dCone.setHeight(1.5f);
         return &p.cone;
       },
       0.5f, 0.75f, 3, -0.4f, 0.6f},
      {"cylinder",
       [](Primitives& p) {
         p.x3dCylinder.setRadius(0.5f);
         p.x3dCylinder.setHeight(1);
         return &p.cylinder;
       },
       0.5f, 0.5f, 0, 2, 2},
      {"sphere",
       [](Primitives& p) {
         p.x3dSphere.setRadius(0.5f);
         return &p.sphere;
       },
       0.5f, 0.5f, 0, 0.42f, 0.42f},
  };
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Primitives p;
    GL::X3DGeometryNode* node = c.set(p);
    p.update();
    setUnlitCamera(context);
    glColor3f(1, 1, 1);
    node->draw();
    const Extent e = brightExtent(context);
    EXPECT_EQ(e.minX, pixelAt(context, -c.halfWidth));
    EXPECT_EQ(e.maxX, pixelAt(context, c.halfWidth) - 1);
    EXPECT_EQ(e.minY, pixelAt(context, -c.halfHeight));
    EXPECT_LE(e.maxY, pixelAt(context, c.halfHeight) - 1);
    EXPECT_GE(e.maxY, pixelAt(context, c.halfHeight) - 1 - c.apexSlack);
    if (c.emptyX < 1) {
      const Pixel p0 = context.pixel(pixelAt(context, c.emptyX), pixelAt(context, c.emptyY));
      EXPECT_TRUE(near(p0, 0, 0, 0)) << describe(p0);
    }
    drawGreenPlaneAtZero();
    EXPECT_TRUE(near(context.centre(), 255, 255, 255)) << "the front was drawn: " << describe(context.centre());
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLPrimitiveDrawing, ConeAndCylinderDrawThePartsTheirFlagsAskFor) {
  enum View { Front, Below, Above };
  struct Case {
    const char* name;
    bool cone;
    bool side, bottom, top;
    View view;
    bool disc;  // a disc of radius 0.5 is seen, else nothing
  };
  const Case cases[] = {
      {"cone bottom from below", true, false, true, false, Below, true},
      {"cone side from below: its inside is culled", true, true, false, false, Below, false},
      {"cone bottom from above: culled", true, false, true, false, Above, false},
      {"cylinder bottom from below", false, false, true, false, Below, true},
      {"cylinder top from above", false, false, false, true, Above, true},
      {"cylinder top from below: culled", false, false, false, true, Below, false},
      {"cylinder bottom from above: culled", false, false, true, false, Above, false},
      {"cylinder without parts", false, false, false, false, Front, false},
  };
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Primitives p;
    p.x3dCone.setBottomRadius(0.5f);
    p.x3dCone.setHeight(1);
    p.x3dCone.setSide(c.side);
    p.x3dCone.setBottom(c.bottom);
    p.x3dCylinder.setRadius(0.5f);
    p.x3dCylinder.setHeight(1);
    p.x3dCylinder.setSide(c.side);
    p.x3dCylinder.setBottom(c.bottom);
    p.x3dCylinder.setTop(c.top);
    p.update();
    setUnlitCamera(context);
    if (c.view == Below) glRotatef(-90, 1, 0, 0);  // -y towards the viewer
    if (c.view == Above) glRotatef(90, 1, 0, 0);   // +y towards the viewer
    glColor3f(1, 1, 1);
    const GLStateProbe before = GLStateProbe::read();
    if (c.cone)
      p.cone.draw();
    else
      p.cylinder.draw();
    EXPECT_EQ(GLStateProbe::read(), before);
    const int count = brightExtent(context).count;
    if (c.disc) {
      const double area = 3.14159 * 16 * 16;  // radius 0.5 is 16 pixels
      EXPECT_NEAR(count, area, area * 0.05);
    } else {
      EXPECT_EQ(count, 0);
    }
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(GLPrimitiveDrawing, DrawingLeavesTheCallersStateAsItFoundIt) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  Primitives updated;
  updated.update();
  Primitives fresh;  // never updated: draws nothing
  const GL::BBox bbox(SFVec3f(-0.5f, -0.5f, -0.5f), SFVec3f(0.5f, 0.5f, 0.5f));
  const std::pair<const char*, std::function<void()>> drawers[] = {
      {"box", [&] { updated.box.draw(); }},
      {"cone", [&] { updated.cone.draw(); }},
      {"cylinder", [&] { updated.cylinder.draw(); }},
      {"sphere", [&] { updated.sphere.draw(); }},
      {"bounding box", [&] { bbox.draw(); }},
      {"box before update", [&] { fresh.box.draw(); }},
      {"cone before update", [&] { fresh.cone.draw(); }},
      {"cylinder before update", [&] { fresh.cylinder.draw(); }},
      {"sphere before update", [&] { fresh.sphere.draw(); }},
  };
  // The caller's own arrays, which the draw must leave pointing where they did.
  const GLfloat callerVertices[] = {0, 0, 0};
  const GLfloat callerColors[] = {1, 0, 0, 1};
  // Two caller states: one unlike what the primitives set, one like it.
  const std::function<void()> states[] = {
      [&] {
        setLitCamera(context);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(GL_FRONT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, callerVertices);
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, callerColors);
        glColor3f(0.25f, 0.5f, 0.75f);
      },
      [&] {
        setUnlitCamera(context);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glEnable(GL_COLOR_MATERIAL);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor3f(0.25f, 0.5f, 0.75f);
      },
  };
  for (std::size_t s = 0; s < 2; ++s) {
    for (const auto& drawer : drawers) {
      SCOPED_TRACE(std::string(drawer.first) + ", caller state " + std::to_string(s));
      states[s]();
      const GLStateProbe before = GLStateProbe::read();
      GLfloat colourBefore[4], colourAfter[4];
      glGetFloatv(GL_CURRENT_COLOR, colourBefore);
      drawer.second();
      const GLStateProbe after = GLStateProbe::read();
      EXPECT_EQ(after, before) << "before: " << before.describe() << "\nafter:  " << after.describe();
      glGetFloatv(GL_CURRENT_COLOR, colourAfter);
      EXPECT_TRUE(std::equal(colourBefore, colourBefore + 4, colourAfter)) << "the current colour";
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
  }

  // What was never updated drew nothing.
  setUnlitCamera(context);
  glColor3f(1, 1, 1);
  fresh.box.draw();
  fresh.cone.draw();
  fresh.cylinder.draw();
  fresh.sphere.draw();
  EXPECT_EQ(brightExtent(context).count, 0);
}

TEST(GLPrimitiveDrawing, ABoundingBoxDrawsWhiteUnlitBracketsAtItsCorners) {
  GLContext context(128, 128);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  glColor3f(1, 0, 0);
  // Corners on pixel centres (12.5 and 115.5 of 128): the brackets, a tenth of
  // the half-size, are about five pixels long.
  const float corner = 1 - 12.5f / 64;
  const GL::BBox bbox(SFVec3f(-corner, -corner, -corner), SFVec3f(corner, corner, corner));
  bbox.draw();

  for (const auto& at : {std::pair<int, int>{14, 12}, {12, 14}, {113, 115}, {115, 113}, {16, 115}, {115, 16}}) {
    const Pixel p = context.pixel(at.first, at.second);
    EXPECT_TRUE(near(p, 255, 255, 255)) << at.first << ", " << at.second << ": " << describe(p);
  }
  for (const auto& at : {std::pair<int, int>{64, 12}, {12, 64}, {64, 64}, {22, 12}, {12, 22}}) {
    const Pixel p = context.pixel(at.first, at.second);
    EXPECT_TRUE(near(p, 0, 0, 0)) << at.first << ", " << at.second << ": " << describe(p);
  }
  // Four corners seen, each with two brackets across the view of five or six pixels.
  const int white = countNear(context, 255, 255, 255);
  EXPECT_GE(white, 4 * 2 * 5 - 4);
  EXPECT_LE(white, 4 * 2 * 7);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
