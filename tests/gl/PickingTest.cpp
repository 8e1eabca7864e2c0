// Picking with the renderer in the offscreen context: the report on standard
// output, the nearest shape, what lies away from the pick position, a switch's
// choice, shared shapes, a selection buffer that overflows, shapes that go away,
// the caller's state after a selection, and a fixture scene read, built, drawn,
// picked and released.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/RenderScene.h"
#include "support/Capture.h"
#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

// Runs one selection at window position (x, y) and hands back what it printed, one string per
// line. The result is passed on in two ways: the report is returned here, while the chosen shape
// stays in the renderer's state, where picked() reads it afterwards.
Lines pick(const GL::Renderer& renderer, GL::X3DNode* root, double x, double y) {
  StdoutCapture out;
  renderer.select(root, x, y);
  return out.lines();
}

// Makes no selection of its own: it reads the singleton's current shape, so it must follow the
// pick() it is meant to check. The singleton is not tied to one test's renderer or scene.
GL::X3DShapeNode* picked() { return GL::RendererStateVariables::getInstance()->getShape(); }

// The selection depth word of eye depth z under setUnlitCamera's projection
// (glOrtho with near -10 and far 10): window depth 0.5 - z / 20 of 2^32 - 1.
double depthWord(double z) { return (0.5 - z / 20) * 4294967295.0; }

// A depth word of the report lies within the eye depths [back, front].
void expectDepthWithin(const std::string& word, double front, double back) {
  // std::stoul throws when the word does not start with a number, so a malformed report ends the
  // test here instead of failing an expectation.
  const double value = static_cast<double>(std::stoul(word));
  // 65536 of 2^32 is about 0.0003 in eye depth, since the whole range spans 20 units. That absorbs
  // rounding, yet stays far below the gap of 0.5 between the boxes of the first test.
  const double slack = 65536;
  // Nearer means a smaller word, so the front gives the lower bound: eye depth 0.75 maps to 0.4625
  // of the range and -0.75 to 0.5375.
  EXPECT_GE(value, depthWord(front) - slack) << word;
  EXPECT_LE(value, depthWord(back) + slack) << word;
}

// Both storing orders are tried so that a choice by position, such as taking the first or the last
// record, would fail in one of them; depth alone has to decide.
TEST(Picking, TwoOverlappingShapesReportBothRecordsAndPickTheNearer) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // A box in front (eye depths 0.25 to 0.75) and one behind (-0.75 to -0.25),
  // both over the centre; stored in either order.
  for (bool frontFirst : {true, false}) {
    SCOPED_TRACE(frontFirst ? "front box stored first" : "back box stored first");
    setUnlitCamera(context);
    RenderScene scene;
    GL::Shape* front = nullptr;
    GL::Shape* back = nullptr;
    for (int i = 0; i < 2; ++i) {
      // With frontFirst true, i = 0 makes the front box; with it false, i = 0 makes the back one.
      // The same comparison at the records below maps a record number back to its box.
      const bool isFront = (i == 0) == frontFirst;
      GL::Shape* shape = scene.boxAt(scene.root(), SFVec3f(0, 0, isFront ? 0.5f : -0.5f), SFVec3f(1, 1, 0.5f),
                                     SFColor(1, 1, 1));
      (isFront ? front : back) = shape;
    }
    GL::Renderer renderer;
    const Lines lines = pick(renderer, scene.root(), 32, 32);
    // One header line, two records of four lines each, and the closing "found" line. This is an
    // ASSERT because the indexing below relies on the size.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "2 hits:");
    for (int record = 0; record < 2; ++record) {
      const std::size_t at = 1 + 4 * record;
      const bool isFront = (record == 0) == frontFirst;
      EXPECT_EQ(lines[at], "1") << "one name per record";
      expectDepthWithin(lines[at + 1], isFront ? 0.75 : -0.25, isFront ? 0.25 : -0.75);
      expectDepthWithin(lines[at + 2], isFront ? 0.75 : -0.25, isFront ? 0.25 : -0.75);
      EXPECT_EQ(lines[at + 3], std::to_string(record)) << "a shape's name is its index";
    }
    // The name found is the front box's storing index, and the number after "in" counts the shapes
    // stored.
    EXPECT_EQ(lines[9], frontFirst ? "found 0 in 2" : "found 1 in 2");
    EXPECT_EQ(picked(), front);
    EXPECT_NE(picked(), back);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

TEST(Picking, OnlyWhatLiesUnderThePositionIsReported) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  RenderScene scene;
  // Boxes of 16 x 16 pixels: red over pixels 8..23 x 24..39, green over
  // 40..55 x 24..39.
  GL::Shape* red = scene.boxAt(scene.root(), SFVec3f(-0.5f, 0, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(1, 0, 0));
  GL::Shape* green = scene.boxAt(scene.root(), SFVec3f(0.5f, 0, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(0, 1, 0));

  // A null shape marks a position that must miss. Hits come before misses on purpose of the check
  // on picked(): one renderer serves all cases, so a shape left over from an earlier hit would
  // show up.
  struct Case {
    const char* name;
    int viewportX, viewportWidth;
    double x, y;
    GL::Shape* shape;
  };
  const Case cases[] = {
      {"on the red box", 0, 64, 16, 32, red},
      {"on the green box", 0, 64, 48, 32, green},
      {"near the green box's corner", 0, 64, 41, 25, green},
      {"between the boxes", 0, 64, 32, 32, nullptr},
      {"above the red box", 0, 64, 16, 50, nullptr},
      {"right of the green box", 0, 64, 60, 32, nullptr},
      // The view squeezed into the right half of the window: positions are
      // the window's, not the viewport's.
      {"right half: on the red box", 32, 32, 40, 32, red},
      {"right half: on the green box", 32, 32, 56, 32, green},
      {"right half: where the red box lies in the viewport's own pixels", 32, 32, 8, 32, nullptr},
  };
  // In the squeezed view the 64 columns shrink to 32 starting at column 32, so red covers 36..43
  // and green 52..59. Position 40 therefore hits red, while 8, which is inside red when counted
  // from the viewport's edge, lies outside the viewport altogether.
  GL::Renderer renderer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUnlitCamera(context);
    // Set in every case, after the camera, because the viewport is context state that the previous
    // case may have left narrowed.
    glViewport(c.viewportX, 0, c.viewportWidth, 64);
    const Lines lines = pick(renderer, scene.root(), c.x, c.y);
    if (!c.shape) {
      // A miss prints this one line, without a "0 hits:" header.
      EXPECT_EQ(lines, Lines{"found nothing"});
    } else {
      ASSERT_EQ(lines.size(), 6u);
      EXPECT_EQ(lines[0], "1 hits:");
      const std::string name = c.shape == red ? "0" : "1";
      EXPECT_EQ(lines[4], name);
      // The total stays 2 although one box was hit: shapes are counted as the walk stores them,
      // not as they are hit.
      EXPECT_EQ(lines[5], "found " + name + " in 2");
    }
    EXPECT_EQ(picked(), c.shape);
  }
}

TEST(Picking, ASwitchPicksOnlyItsChoice) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  RenderScene scene;
  auto* x3dSwitch = new X3D::Switch;
  auto* glSwitch = scene.mirror<GL::Switch>(x3dSwitch);
  scene.root()->addChild(glSwitch);
  GL::Shape* shapes[2] = {};
  for (int i = 0; i < 2; ++i) {
    // The boxes end up centred on pixel columns 16 and 48, the two positions picked below.
    GL::Transform* child = scene.transform(glSwitch, SFVec3f(i == 0 ? -0.5f : 0.5f, 0, 0));
    shapes[i] = scene.shape(child, scene.box(SFVec3f(0.5f, 0.5f, 0.5f)), scene.material(SFColor(1, 1, 1)));
    // The child's X3D node joins the X3D switch too, in the same order, so that index 1 means the
    // same child in both graphs.
    X3DAbstractNode* source = child->getX3DReference();
    x3dSwitch->addChild(source);
  }
  x3dSwitch->setWhichChoice(1);
  // Comes after the children and the choice are in place, so that the GL switch takes up choice 1
  // from its X3D node.
  glSwitch->update();

  GL::Renderer renderer;
  EXPECT_EQ(pick(renderer, scene.root(), 16, 32), Lines{"found nothing"}) << "the child not chosen";
  EXPECT_EQ(picked(), nullptr);
  const Lines lines = pick(renderer, scene.root(), 48, 32);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "found 0 in 1") << "only the chosen child is walked and named";
  EXPECT_EQ(picked(), shapes[1]);

  // Removing the chosen child clears the choice: nothing is walked below the switch.
  GL::X3DNode* chosen = glSwitch->getChosenChild();
  X3DAbstractNode* removed = chosen;
  ASSERT_TRUE(glSwitch->removeChild(removed));
  EXPECT_EQ(pick(renderer, scene.root(), 48, 32), Lines{"found nothing"});
}

TEST(Picking, ASharedShapeGetsOneNamePerPathAndEitherGivesTheShape) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  RenderScene scene;
  // Created without a parent, then added below both transforms, so a single node is reached by two
  // paths. The left one is walked first and gets name 0.
  GL::Shape* shared = scene.shape(nullptr, scene.box(SFVec3f(0.5f, 0.5f, 0.5f)), scene.material(SFColor(1, 1, 1)));
  for (float x : {-0.5f, 0.5f}) scene.transform(scene.root(), SFVec3f(x, 0, 0))->addChild(shared);

  GL::Renderer renderer;
  EXPECT_EQ(pick(renderer, scene.root(), 16, 32).back(), "found 0 in 2");
  EXPECT_EQ(picked(), shared);
  EXPECT_EQ(pick(renderer, scene.root(), 48, 32).back(), "found 1 in 2");
  EXPECT_EQ(picked(), shared);
}

TEST(Picking, RenderingAfterASelectionLoadsNoNamesAndKeepsThePick) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  RenderScene scene;
  GL::Shape* shape = scene.boxAt(scene.root(), SFVec3f(0, 0, 0), SFVec3f(1, 1, 1), SFColor(1, 1, 1));
  GL::Renderer renderer;
  pick(renderer, scene.root(), 32, 32);
  GL::RendererStateVariables* state = GL::RendererStateVariables::getInstance();
  EXPECT_TRUE(state->getSelectionMode()) << "until the next render";
  EXPECT_EQ(state->getShapes().size(), 0u) << "the stored shapes live only during a selection";
  // Capturing starts after the pick, so the text holds what render() prints and not the
  // selection's report.
  StdoutCapture out;
  renderer.render(scene.root());
  EXPECT_EQ(out.text(), "");
  EXPECT_FALSE(state->getSelectionMode());
  // Rendering ends selection mode but must not drop the result, or a shape could not stay picked
  // across frames.
  EXPECT_EQ(state->getShape(), shape);
  EXPECT_EQ(state->getShapes().size(), 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Picking, HitsBeyondTheFirstBufferGrowItAndAreAllReported) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  // 9000 thin boxes over the centre, one behind the other (36,000 words of hit
  // records, more than the first buffer's 32,768); the nearest is the 4501st.
  const int count = 9000, nearest = 4500;
  RenderScene scene;
  // Each box is 0.0002 deep and the spacing is 0.001, so neighbours do not overlap in depth and
  // every box gives a record of its own.
  GL::Shape* shared = scene.shape(nullptr, scene.box(SFVec3f(0.5f, 0.5f, 0.0002f)), scene.material(SFColor(1, 1, 1)));
  for (int i = 0; i < count; ++i) {
    // The ordinary boxes run from -4.5 to about 4.499, all behind 4.9 and inside the projection's
    // depth range. Placing the nearest in the middle of the order keeps a first-or-last choice
    // from passing.
    const float z = i == nearest ? 4.9f : -4.5f + 0.001f * i;
    scene.transform(scene.root(), SFVec3f(0, 0, z))->addChild(shared);
  }
  GL::Renderer renderer;
  const Lines lines = pick(renderer, scene.root(), 32, 32);
  ASSERT_EQ(lines.size(), 4u * count + 2);
  EXPECT_EQ(lines.front(), std::to_string(count) + " hits:");
  EXPECT_EQ(lines[4 * nearest + 4], std::to_string(nearest));
  EXPECT_EQ(lines.back(), "found " + std::to_string(nearest) + " in " + std::to_string(count));
  EXPECT_EQ(picked(), shared);
  EXPECT_GT(GL::RendererStateVariables::getInstance()->getSelectionBufferSize(), 4u * count);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Picking, APickedShapeThatGoesAwayIsPickedNoMore) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  GL::Renderer renderer;
  // Draw, pick and release a graph, twice over: the second time the shape goes
  // on its own.
  for (bool releaseGraph : {true, false}) {
    SCOPED_TRACE(releaseGraph ? "graph released" : "shape deleted");
    setUnlitCamera(context);
    X3D::Box x3dBox(SFVec3f(1, 1, 1));
    X3D::Material x3dMaterial;
    auto* root = new GL::Scene;
    auto* shape = new GL::Shape;
    auto* appearance = new GL::Appearance;
    auto* material = new GL::Material;
    auto* box = new GL::Box;
    // The X3D references are set before update(), which builds the GL nodes from those fields. The
    // X3D nodes are locals of this pass and outlive the GL nodes, which are freed before it ends.
    material->setX3DReference(&x3dMaterial);
    box->setX3DReference(&x3dBox);
    material->update();
    box->update();
    appearance->setMaterial(material);
    shape->setAppearance(appearance);
    shape->setGeometry(box);
    root->addChild(shape);

    renderer.render(root);
    EXPECT_FALSE(near(context.centre(), 0, 0, 0)) << "drawn";
    EXPECT_EQ(pick(renderer, root, 32, 32).back(), "found 0 in 1");
    // Without a shape picked at this point, the null expected after the release would prove
    // nothing.
    ASSERT_EQ(picked(), shape);
    if (releaseGraph) {
      MemReleaser::getInstance()->release(root, false);
      EXPECT_EQ(picked(), nullptr);
    } else {
      // The shape is deleted while still a child of root. The pick that follows walks root again,
      // so it also checks that no dangling child remains.
      delete shape;
      EXPECT_EQ(picked(), nullptr);
      EXPECT_EQ(pick(renderer, root, 32, 32), Lines{"found nothing"});
      MemReleaser::getInstance()->release(root, false);
      // With the shape gone, nothing links these three to root any more, so releasing root does
      // not reach them. In the other branch they go with the graph.
      delete appearance;
      delete material;
      delete box;
    }
  }
}

TEST(Picking, ASelectionLeavesTheCallersStateAndProjectionAsItFoundThem) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  RenderScene scene;
  // The scale doubles the box's width to 0.5 around x = 0.25, so it spans 0 to 0.5. Position 36
  // stays on it even after the projection is turned by 10 degrees.
  GL::Transform* moved = scene.transform(scene.root(), SFVec3f(0.25f, 0, 0), SFVec3f(2, 1, 1));
  scene.shape(moved, scene.box(SFVec3f(0.25f, 0.25f, 0.25f)), scene.material(SFColor(1, 1, 1)));
  scene.shape(moved, scene.texturedSquare(0.5f), scene.material(SFColor(0, 1, 0)));

  GL::Renderer renderer;
  for (GLenum matrixMode : {GLenum(GL_MODELVIEW), GLenum(GL_PROJECTION), GLenum(GL_TEXTURE)}) {
    SCOPED_TRACE(matrixMode);
    setLitCamera(context);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    // Turning the projection makes it differ from what the camera set, so a selection that rebuilt
    // a plain projection instead of restoring the caller's would be noticed.
    glRotatef(10, 0, 0, 1);
    // Chosen last, because the rotation above has to act on the projection. The mode itself is
    // part of the state a selection must put back.
    glMatrixMode(matrixMode);
    std::array<GLfloat, 16> projection{}, modelview{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
    const GLStateProbe before = GLStateProbe::read();

    const Lines lines = pick(renderer, scene.root(), 36, 32);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "found 0 in 2") << "the box lies in front of the square";
    const GLStateProbe after = GLStateProbe::read();
    EXPECT_EQ(after, before) << "before: " << before.describe() << "\nafter:  " << after.describe();
    std::array<GLfloat, 16> projectionAfter{}, modelviewAfter{};
    glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, modelviewAfter.data());
    EXPECT_EQ(projectionAfter, projection);
    EXPECT_EQ(modelviewAfter, modelview);
    GLint renderMode = 0;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    // If the context stayed in selection mode, later drawing would produce no pixels.
    EXPECT_EQ(renderMode, GL_RENDER);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
  }
}

// A depth word of the report (a line of digits) within the eye depths [back, front].
bool depthWithin(const std::string& word, double front, double back) {
  // Checked before std::stoul, which would throw on text without digits. Returning false lets the
  // caller report which line was wrong.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
  const double value = static_cast<double>(std::stoul(word));
  return value >= depthWord(front) - 65536 && value <= depthWord(back) + 65536;
}

TEST(Picking, ABuiltFixtureSceneDrawsAndPicksAsItsFileMeans) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  X3D::Loader loader;
  X3D::Scene* x3d = loader.load((std::string(VORLAN_TEST_DATA_DIR) + "/gl/render_scene.x3d").c_str(), false);
  ASSERT_NE(x3d, nullptr);
  GL::Scene* gl = X3D::GLBuilder().build(x3d);
  ASSERT_NE(gl, nullptr);
  GL::Renderer renderer;

  setLitCamera(context);
  renderer.render(gl);
  // Red: the box on the left (16 x 16 pixels) and the sides of its use behind
  // the green box (2 x 4 x 16); green: 8 x 16; the switch's blue box nowhere.
  EXPECT_EQ(countNear(context, 255, 0, 0), 16 * 16 + 2 * 4 * 16);
  EXPECT_EQ(countNear(context, 0, 255, 0), 8 * 16);
  EXPECT_EQ(countNear(context, 0, 0, 255), 0);
  EXPECT_TRUE(near(context.pixel(16, 32), 255, 0, 0));
  EXPECT_TRUE(near(context.pixel(48, 32), 0, 255, 0));
  // Column 42 falls in the left strip, where the rear red box shows beside the green one.
  EXPECT_TRUE(near(context.pixel(42, 32), 255, 0, 0));

  // Shapes in walk order: Red (0), Green (1), Red again behind (2).
  struct Case {
    double x, y;
    Lines expected;  // "depth" stands for a depth word
    const char* picked;
    double front[2], back[2];  // eye depths of each record's front and back
  };
  const Case cases[] = {
      {32, 32, {"found nothing"}, nullptr, {0, 0}, {0, 0}},
      {16, 32, {"1 hits:", "1", "depth", "depth", "0", "found 0 in 3"}, "Red", {0.25, 0}, {-0.25, 0}},
      {48, 32, {"2 hits:", "1", "depth", "depth", "1", "1", "depth", "depth", "2", "found 1 in 3"}, "Green",
       {0.75, -0.75}, {0.25, -1.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    const Lines lines = pick(renderer, gl, c.x, c.y);
    // Guards the lookups in c.expected below, which go by the report's line number.
    ASSERT_EQ(lines.size(), c.expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (c.expected[i] != "depth") {
        EXPECT_EQ(lines[i], c.expected[i]) << "line " << i;
        continue;
      }
      const std::size_t record = (i - 1) / 4;
      EXPECT_TRUE(depthWithin(lines[i], c.front[record], c.back[record])) << "line " << i << ": " << lines[i];
    }
    if (!c.picked) {
      EXPECT_EQ(picked(), nullptr);
      continue;
    }
    ASSERT_NE(picked(), nullptr);
    ASSERT_NE(picked()->getX3DReference(), nullptr);
    // The name is read through the GL shape's X3D node, which ties the pick back to the loaded
    // file and not just to an index.
    EXPECT_EQ(picked()->getX3DReference()->getName(), c.picked);
  }

  // Releasing the GL graph takes the picked shape with it; the X3D graph goes next.
  ASSERT_NE(picked(), nullptr);
  // The last case left Green picked, so the null afterwards comes from the release. The GL graph
  // goes first because its nodes refer to the X3D nodes.
  MemReleaser::getInstance()->release(gl, false);
  EXPECT_EQ(picked(), nullptr);
  MemReleaser::getInstance()->release(x3d, false);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The picked shape must be null here as well, and since the state is a singleton, that covers a
// shape an earlier selection might have left.
TEST(Picking, ANullRootFindsNothing) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  GL::Renderer renderer;
  EXPECT_EQ(pick(renderer, nullptr, 8, 8), Lines{"found nothing"});
  EXPECT_EQ(picked(), nullptr);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
