// The offscreen context of the drawing tests: it draws, reads back, and probes.

#include <gtest/gtest.h>

#include "support/GLContext.h"

using namespace vorlan_test;

namespace {

// The pixel checks and the state probe share one context, so the set-up calls must stay in this
// order: `before` is read under the unlit camera and is the reference for the last comparison.
TEST(GLContext, ClearsReadsBackAndProbesState) {
  GLContext context(32, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  const GLStateProbe before = GLStateProbe::read();
  EXPECT_FALSE(before.lighting);
  EXPECT_TRUE(before.depthTest);

  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(0, 0, 1);
  glBegin(GL_QUADS);  // the right half
  glVertex2f(0, -1);
  glVertex2f(1, -1);
  glVertex2f(1, 1);
  glVertex2f(0, 1);
  glEnd();
  EXPECT_TRUE(near(context.pixel(2, 8), 255, 0, 0)) << describe(context.pixel(2, 8));
  EXPECT_TRUE(near(context.pixel(29, 8), 0, 0, 255)) << describe(context.pixel(29, 8));
  // Half of the 32 columns times all 16 rows: the unlit camera maps x 0 to 1 onto columns 16 to
  // 31.
  EXPECT_EQ(countNear(context, 0, 0, 255), 16 * 16);
  EXPECT_EQ(context.readPixels().size(), 32u * 16u * 4u);

  setLitCamera(context);
  GLStateProbe lit = GLStateProbe::read();
  EXPECT_TRUE(lit.lighting);
  EXPECT_NE(lit, before);
  glDisable(GL_LIGHTING);
  // Lighting is the only probed difference between the two cameras.
  EXPECT_EQ(GLStateProbe::read(), before) << GLStateProbe::read().describe();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
