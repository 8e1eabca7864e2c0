// The GL appearance nodes in the offscreen context: material values handed to
// OpenGL as drawing will hand them, read back with glGetMaterialfv and seen on a
// lit quad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// What drawing does with a material: four colours and the shininess for both
// faces.
void applyMaterial(const GL::Material& material) {
  // Each colour query expects four floats, so data() has to deliver the alpha after red, green and
  // blue.
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.getDiffuseColor().data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.getAmbientColor().data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, material.getEmissiveColor().data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.getSpecularColor().data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.getShininess());
}

std::vector<float> materialOf(GLenum face, GLenum name) {
  // Starting at -1, which no expected value uses, makes a query that wrote nothing show up in the
  // comparison.
  std::vector<float> values(4, -1.0f);
  glGetMaterialfv(face, name, values.data());
  // For the shininess OpenGL writes one number only; the other three are cut off.
  if (name == GL_SHININESS) values.resize(1);
  return values;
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

TEST(MaterialDrawing, OpenGLHoldsTheValuesUpdateComputedForBothFaces) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // The expected values follow from these: ambient is 0.5 times the diffuse colour, (0.5, 0.25,
  // 0.125); alpha is 1 - 0.25 = 0.75 for all four colours; the shininess is 0.25 * 128 = 32.
  X3D::Material source(0.5f, SFColor(1, 0.5f, 0.25f), SFColor(0, 0.125f, 0), 0.25f, SFColor(0.5f, 0.5f, 1),
                       0.25f);
  GL::Material material;
  material.setX3DReference(&source);
  // update computes the GL values from the referenced node, so the reference must be set before it
  // and the getters read after it.
  material.update();
  applyMaterial(material);
  ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // glGetMaterialfv takes one face at a time and refuses GL_FRONT_AND_BACK, so each is asked for
  // separately.
  for (GLenum face : {GLenum(GL_FRONT), GLenum(GL_BACK)}) {
    SCOPED_TRACE(face == GL_FRONT ? "front" : "back");
    EXPECT_EQ(materialOf(face, GL_DIFFUSE), (std::vector<float>{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(materialOf(face, GL_AMBIENT), (std::vector<float>{0.5f, 0.25f, 0.125f, 0.75f}));
    EXPECT_EQ(materialOf(face, GL_EMISSION), (std::vector<float>{0, 0.125f, 0, 0.75f}));
    EXPECT_EQ(materialOf(face, GL_SPECULAR), (std::vector<float>{0.5f, 0.5f, 1, 0.75f}));
    EXPECT_EQ(materialOf(face, GL_SHININESS), (std::vector<float>{32}));
  }
}

// OpenGL ignores a shininess it refuses and keeps the old one. All cases run in one context, so a
// value passed on unclamped would leave the number of the case before.
TEST(MaterialDrawing, AShininessBeyondTheX3DRangeNeverKeepsThePreviousShapesValue) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    float x3dShininess, glShininess;
  };
  // Neighbouring cases expect different numbers, so a leftover shows. 3 would be 384 and is held
  // at 128; -2 would be -256 and is held at 0.
  const Case cases[] = {{0.5f, 64}, {3.0f, 128}, {0.25f, 32}, {-2.0f, 0}, {1.0f, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x3dShininess);
    X3D::Material source;
    source.setShininess(c.x3dShininess);
    GL::Material material;
    material.setX3DReference(&source);
    material.update();
    applyMaterial(material);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "OpenGL refuses exponents outside 0..128";
    EXPECT_EQ(materialOf(GL_FRONT, GL_SHININESS), (std::vector<float>{c.glShininess}));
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
    // Black specular keeps highlights out of the result, and without ambient light the ambient
    // intensity of 0.2 adds nothing. What remains is diffuse plus emissive.
    X3D::Material source(0.2f, c.diffuse, c.emissive, 0.2f, SFColor(0, 0, 0), 0.0f);
    GL::Material material;
    material.setX3DReference(&source);
    material.update();
    applyMaterial(material);
    drawQuad();
    // 0.5 * 255 is 127.5, which may be rounded either way; the tolerance of 3 allows for that.
    EXPECT_TRUE(near(context.centre(), c.r, c.g, c.b, 3)) << describe(context.centre());
    EXPECT_TRUE(near(context.pixel(1, 1), 0, 0, 0)) << "outside the quad";
  }
}

}  // namespace
