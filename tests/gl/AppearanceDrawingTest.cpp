// The GL appearance nodes in the offscreen context: material values as the
// renderer hands them to OpenGL (the front face only), read back with
// glGetMaterialfv while the shape draws and seen on a lit quad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/RenderScene.h"
#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// The renderer's walk over one shape of that material whose geometry is the
// probe: what OpenGL held while the shape drew.
const MaterialProbe& renderedWith(RenderScene& scene, GL::Material* material) {
  auto* probe = scene.own(new MaterialProbe);
  scene.shape(scene.root(), probe, material);
  GL::Renderer().render(scene.root());
  EXPECT_EQ(probe->draws, 1);
  return *probe;
}

GL::Material* glMaterialOf(RenderScene& scene, X3D::Material* source) {
  return scene.mirror<GL::Material>(source);
}

// A unit quad facing +z over the view's centre, normal +z.
void drawQuad(float half = 0.5f) {
  // The corners run counter-clockwise seen from +z, which is OpenGL's default front face. The
  // normal is set once and holds for all four.
  glBegin(GL_QUADS);
  glNormal3f(0, 0, 1);
  glTexCoord2f(0, 0);
  glVertex3f(-half, -half, 0);
  glTexCoord2f(1, 0);
  glVertex3f(half, -half, 0);
  glTexCoord2f(1, 1);
  glVertex3f(half, half, 0);
  glTexCoord2f(0, 1);
  glVertex3f(-half, half, 0);
  glEnd();
}

TEST(MaterialDrawing, TheRendererGivesTheFrontFaceTheValuesUpdateComputed) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  const std::vector<float> back{0.25f, 0.5f, 0.75f, 1};
  glMaterialfv(GL_BACK, GL_DIFFUSE, back.data());
  RenderScene scene;
  const MaterialProbe& probe = renderedWith(
      scene, glMaterialOf(scene, new X3D::Material(0.5f, SFColor(1, 0.5f, 0.25f), SFColor(0, 0.125f, 0), 0.25f,
                                                   SFColor(0.5f, 0.5f, 1), 0.25f)));
  ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(probe.front.diffuse, (std::vector<float>{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_EQ(probe.front.ambient, (std::vector<float>{0.5f, 0.25f, 0.125f, 0.75f}));
  EXPECT_EQ(probe.front.emission, (std::vector<float>{0, 0.125f, 0, 0.75f}));
  EXPECT_EQ(probe.front.specular, (std::vector<float>{0.5f, 0.5f, 1, 0.75f}));
  EXPECT_EQ(probe.front.shininess, (std::vector<float>{32}));
  // Only the front face's material is set: the back keeps the caller's.
  EXPECT_EQ(probe.back.diffuse, back);
  EXPECT_EQ(probe.back.emission, (std::vector<float>{0, 0, 0, 1}));
  EXPECT_EQ(probe.back.shininess, (std::vector<float>{0}));
}

TEST(MaterialDrawing, AShininessBeyondTheX3DRangeNeverKeepsThePreviousShapesValue) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    float x3dShininess, glShininess;
  };
  const Case cases[] = {{0.5f, 64}, {3.0f, 128}, {0.25f, 32}, {-2.0f, 0}, {1.0f, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x3dShininess);
    auto* source = new X3D::Material;
    source->setShininess(c.x3dShininess);
    RenderScene scene;
    const MaterialProbe& probe = renderedWith(scene, glMaterialOf(scene, source));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "OpenGL refuses exponents outside 0..128";
    EXPECT_EQ(probe.front.shininess, (std::vector<float>{c.glShininess}));
  }
}

TEST(MaterialDrawing, ALitQuadShowsTheDiffuseAndEmissiveColours) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    SFColor diffuse, emissive;
    int r, g, b;
  };
  // The headlight is white and shines along the quad's normal; no ambient light.
  const Case cases[] = {{SFColor(1, 0, 0), SFColor(0, 0, 0), 255, 0, 0},
                        {SFColor(0, 0.5f, 0), SFColor(0, 0, 0.5f), 0, 128, 128},
                        {SFColor(0, 0, 0), SFColor(1, 1, 0), 255, 255, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(Pixel{static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                static_cast<unsigned char>(c.b), 255}));
    setLitCamera(context);
    RenderScene scene;
    auto* probe = scene.own(new MaterialProbe);
    probe->then = [] { drawQuad(); };
    scene.shape(scene.root(), probe,
                glMaterialOf(scene, new X3D::Material(0.2f, c.diffuse, c.emissive, 0.2f, SFColor(0, 0, 0), 0.0f)));
    GL::Renderer().render(scene.root());
    ASSERT_EQ(probe->draws, 1);
    EXPECT_TRUE(near(context.centre(), c.r, c.g, c.b, 3)) << describe(context.centre());
    EXPECT_TRUE(near(context.pixel(1, 1), 0, 0, 0)) << "outside the quad";
  }
}

}  // namespace
