// OpenGL reads each vertex record's fields where the record keeps them: one
// triangle of each format is drawn with glInterleavedArrays and stride 0, and
// its pixels show the position, colour, normal and texture coordinate given.

#include <gtest/gtest.h>

#include <vector>

#include <vorlan/gl/VertexRecords.h>

#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// A triangle round the centre of the surface; the corners stay clear of it.
const SFVec3f corners[3] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}};
// Tilted away from the headlight: lit at 0.6 of the material's diffuse colour.
const SFVec3f tilted(0, 0.8f, 0.6f);

template <class Record>
GLenum formatOf() {
  return Record::format;
}
template <>
GLenum formatOf<SFVec3f>() {
  return GL::V3F;
}

template <class Record>
void drawTriangle(const std::vector<Record>& records) {
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glInterleavedArrays(formatOf<Record>(), 0, records.data());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glPopClientAttrib();
}

// A 2 x 2 texture: red, green in the lower row; blue, yellow above; sampled
// at texel centres, modulating the lit colour.
GLuint makeTexture() {
  const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_TEXTURE_2D);
  return texture;
}

TEST(InterleavedArrays, EachFormatReadsEveryFieldAtItsOffset) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  const int lit = 122;  // 0.8 diffuse at 0.6 of the light, of 255
  struct Case {
    const char* name;
    bool lighting, colourMaterial, texture;
    void (*draw)();
    int r, g, b;
  };
  const Case cases[] = {
      {"V3F", false, false, false, [] { drawTriangle(std::vector<SFVec3f>(corners, corners + 3)); }, 255, 255, 255},
      {"C4UB_V3F", false, false, false,
       [] {
         std::vector<GL::C4UB_V3F> r(3);
         for (int i = 0; i < 3; ++i) r[i] = GL::C4UB_V3F{{255, 128, 0, 255}, corners[i]};
         drawTriangle(r);
       },
       255, 128, 0},
      {"N3F_V3F", true, false, false,
       [] {
         std::vector<GL::N3F_V3F> r(3);
         for (int i = 0; i < 3; ++i) r[i] = GL::N3F_V3F{tilted, corners[i]};
         drawTriangle(r);
       },
       lit, lit, lit},
      {"C4F_N3F_V3F", true, true, false,
       [] {
         std::vector<GL::C4F_N3F_V3F> r(3);
         for (int i = 0; i < 3; ++i) r[i] = GL::C4F_N3F_V3F{SFColorRGBA(1, 0.5f, 0.25f, 1), tilted, corners[i]};
         drawTriangle(r);
       },
       153, 77, 38},
      {"T2F_N3F_V3F", true, false, true,
       [] {
         std::vector<GL::T2F_N3F_V3F> r(3);
         for (int i = 0; i < 3; ++i) r[i] = GL::T2F_N3F_V3F{SFVec2f(0.75f, 0.25f), tilted, corners[i]};
         drawTriangle(r);
       },
       0, lit, 0},
      {"T2F_C4F_N3F_V3F", true, true, true,
       [] {
         std::vector<GL::T2F_C4F_N3F_V3F> r(3);
         for (int i = 0; i < 3; ++i)
           r[i] = GL::T2F_C4F_N3F_V3F{SFVec2f(0.75f, 0.75f), SFColorRGBA(1, 0.5f, 0.25f, 1), tilted, corners[i]};
         drawTriangle(r);
       },
       153, 77, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.lighting ? setLitCamera(context) : setUnlitCamera(context);
    glColor3f(1, 1, 1);
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1}, diffuse[] = {0.8f, 0.8f, 0.8f, 1};  // OpenGL's defaults
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    if (c.colourMaterial) glEnable(GL_COLOR_MATERIAL);
    const GLuint texture = c.texture ? makeTexture() : 0;
    c.draw();
    if (c.colourMaterial) glDisable(GL_COLOR_MATERIAL);
    if (c.texture) {
      glDisable(GL_TEXTURE_2D);
      glDeleteTextures(1, &texture);
    }
    EXPECT_TRUE(near(context.centre(), c.r, c.g, c.b, 3)) << describe(context.centre());
    EXPECT_TRUE(near(context.pixel(2, 2), 0, 0, 0)) << "outside the triangle: " << describe(context.pixel(2, 2));
    const int inside = countNear(context, c.r, c.g, c.b, 3);
    EXPECT_NEAR(inside, 128, 4) << "an eighth of the surface";
    EXPECT_EQ(inside + countNear(context, 0, 0, 0, 0), 32 * 32) << "one colour inside, the background outside";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

}  // namespace
