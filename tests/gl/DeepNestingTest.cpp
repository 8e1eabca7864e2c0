// Transforms nested deeper than OpenGL's matrix stack (32 entries on Mesa),
// drawn and picked by the renderer in the offscreen context: the shape at the
// bottom lands where the product of all the matrices puts it, no OpenGL error
// is raised, and the caller's modelview and projection stacks keep their depth
// and top matrix, also when the caller has filled them. Primitives drawn by the
// caller under a full stack, and the deepest file the reader accepts, too.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/RenderScene.h"
#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Matrix = std::array<GLfloat, 16>;

/// The caller's matrix stacks as the renderer must leave them.
struct CallerStacks {
  GLint modelviewDepth = 0, projectionDepth = 0, matrixMode = 0;
  Matrix modelview{}, projection{};

  static CallerStacks read() {
    CallerStacks s;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    return s;
  }
  bool operator==(const CallerStacks& o) const {
    return modelviewDepth == o.modelviewDepth && projectionDepth == o.projectionDepth &&
           matrixMode == o.matrixMode && modelview == o.modelview && projection == o.projection;
  }
  std::string describe() const {
    std::string text = "modelview depth " + std::to_string(modelviewDepth) + ", projection depth " +
                       std::to_string(projectionDepth) + ", matrix mode " + std::to_string(matrixMode) +
                       ", modelview";
    for (GLfloat v : modelview) text += " " + std::to_string(v);
    text += ", projection";
    for (GLfloat v : projection) text += " " + std::to_string(v);
    return text;
  }
};

/// The lit camera, with the caller's stacks at depth 1 or filled to OpenGL's
/// maximum; the caller's modelview top moves the view by (-0.25, 0.25). Gives
/// the stacks back to depth 1 when it goes.
class CallerSetUp {
public:
  CallerSetUp(const GLContext& context, bool full) {
    setLitCamera(context);
    if (full) {
      fill(GL_MODELVIEW, GL_MAX_MODELVIEW_STACK_DEPTH, GL_MODELVIEW_STACK_DEPTH);
      fill(GL_PROJECTION, GL_MAX_PROJECTION_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH);
    }
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(-0.25f, 0.25f, 0);
  }
  ~CallerSetUp() {
    unwind(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
    unwind(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);
    glGetError();
  }
  CallerSetUp(const CallerSetUp&) = delete;
  CallerSetUp& operator=(const CallerSetUp&) = delete;

private:
  static GLint get(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  }
  static void fill(GLenum mode, GLenum maxName, GLenum depthName) {
    glMatrixMode(mode);
    for (GLint depth = get(depthName), max = get(maxName); depth < max; ++depth) glPushMatrix();
  }
  static void unwind(GLenum mode, GLenum depthName) {
    glMatrixMode(mode);
    for (GLint depth = get(depthName); depth > 1; --depth) glPopMatrix();
  }
};

/// `levels` nested transforms that move by (0.75, -0.25) in all, the last one
/// scaling by 2, and at the bottom a red box of side 0.125: with the caller's
/// move it stands at (0.5, 0), 0.25 wide.
GL::Shape* nestedBox(RenderScene& scene, int levels) {
  const SFVec3f step(0.75f / levels, -0.25f / levels, 0);
  GL::X3DGroupingNode* parent = scene.root();
  for (int level = 1; level <= levels; ++level)
    parent = scene.transform(parent, step, level == levels ? SFVec3f(2, 2, 2) : SFVec3f(1, 1, 1));
  return scene.shape(parent, scene.box(SFVec3f(0.125f, 0.125f, 0.125f)), scene.material(SFColor(1, 0, 0)));
}

std::vector<std::string> pick(const GL::Renderer& renderer, GL::X3DNode* root, double x, double y) {
  StdoutCapture out;
  renderer.select(root, x, y);
  return out.lines();
}

GL::X3DShapeNode* picked() { return GL::RendererStateVariables::getInstance()->getShape(); }

TEST(DeepNesting, AnyDepthDrawsAndPicksInPlaceAndLeavesTheCallersStacks) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  const int depths[] = {1, 31, 32, 33, 100, 1000};
  GL::Renderer renderer;
  for (int levels : depths) {
    RenderScene scene;
    GL::Shape* shape = nestedBox(scene, levels);
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::to_string(levels) + " levels, caller's stacks " + (full ? "full" : "at depth 1"));
      const CallerSetUp caller(context, full);
      ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      const CallerStacks before = CallerStacks::read();

      renderer.render(scene.root());
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      EXPECT_EQ(CallerStacks::read(), before) << "before: " << before.describe()
                                              << "\nafter:  " << CallerStacks::read().describe();
      // (0.5, 0) is the pixel (48, 32); 0.25 of the view is 8 pixels.
      EXPECT_TRUE(near(context.pixel(48, 32), 255, 0, 0)) << describe(context.pixel(48, 32));
      EXPECT_EQ(countNear(context, 255, 0, 0), 8 * 8);

      const std::vector<std::string> onTheBox = pick(renderer, scene.root(), 48, 32);
      ASSERT_FALSE(onTheBox.empty());
      EXPECT_EQ(onTheBox.back(), "found 0 in 1");
      EXPECT_EQ(picked(), shape);
      EXPECT_EQ(pick(renderer, scene.root(), 16, 32), (std::vector<std::string>{"found nothing"}))
          << "where the box would stand unmoved by the deeper levels";
      EXPECT_EQ(picked(), nullptr);
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      EXPECT_EQ(CallerStacks::read(), before) << "after picking: " << CallerStacks::read().describe();
      EXPECT_EQ(GL::RendererStateVariables::getInstance()->getModelviewDepth(), 0u);
    }
  }
}

TEST(DeepNesting, PrimitivesDrawnUnderAFullStackDrawInPlaceAndLeaveIt) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  RenderScene scene;
  // Each primitive 0.5 across, drawn in the caller's emissive red: the box and
  // the sphere, the cone and the cylinder seen from the side.
  auto* box = scene.mirror<GL::Box>(new X3D::Box(SFVec3f(0.5f, 0.5f, 0.5f)));
  auto* sphere = scene.mirror<GL::Sphere>(new X3D::Sphere(0.25f));
  auto* cone = scene.mirror<GL::Cone>(new X3D::Cone(0.25f, 0.5f, true, true));
  auto* cylinder = scene.mirror<GL::Cylinder>(new X3D::Cylinder(true, 0.25f, 0.5f, true, true));
  const std::pair<const char*, GL::X3DGeometryNode*> primitives[] = {
      {"box", box}, {"sphere", sphere}, {"cone", cone}, {"cylinder", cylinder}};
  for (GLenum mode : {GLenum(GL_MODELVIEW), GLenum(GL_PROJECTION)}) {
    for (const auto& primitive : primitives) {
      SCOPED_TRACE(std::string(primitive.first) + (mode == GL_MODELVIEW ? ", modelview mode" : ", projection mode"));
      const CallerSetUp caller(context, true);
      const GLfloat black[] = {0, 0, 0, 1}, emissive[] = {1, 0, 0, 1};
      glMaterialfv(GL_FRONT, GL_DIFFUSE, black);
      glMaterialfv(GL_FRONT, GL_AMBIENT, black);
      glMaterialfv(GL_FRONT, GL_EMISSION, emissive);
      glMatrixMode(mode);
      const CallerStacks before = CallerStacks::read();
      primitive.second->draw();
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
      EXPECT_EQ(CallerStacks::read(), before) << "before: " << before.describe()
                                              << "\nafter:  " << CallerStacks::read().describe();
      // Centred on (-0.25, 0.25), the caller's move: the pixel (24, 40).
      EXPECT_TRUE(near(context.pixel(24, 40), 255, 0, 0)) << describe(context.pixel(24, 40));
      EXPECT_FALSE(near(context.pixel(24 + 12, 40), 255, 0, 0)) << "scaled to its size, not beyond";
    }
  }
}

// The bounding-box brackets, drawn by the caller under a full stack: no error,
// the stacks as they were, the brackets where the caller's matrix puts them.
TEST(DeepNesting, BoundingBoxBracketsDrawnUnderAFullStackDrawInPlaceAndLeaveIt) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // From (-0.5, -0.5) to (0.5, 0.5), moved by (-0.25, 0.25): columns 8 to 40,
  // rows 24 to 56.
  const GL::BBox bbox(SFVec3f(-0.5f, -0.5f, -0.5f), SFVec3f(0.5f, 0.5f, 0.5f));
  for (GLenum mode : {GLenum(GL_MODELVIEW), GLenum(GL_PROJECTION)}) {
    SCOPED_TRACE(mode == GL_MODELVIEW ? "modelview mode" : "projection mode");
    const CallerSetUp caller(context, true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(mode);
    const CallerStacks before = CallerStacks::read();
    bbox.draw();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(CallerStacks::read(), before) << "before: " << before.describe()
                                            << "\nafter:  " << CallerStacks::read().describe();
    int white = 0, outside = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        if (!near(context.pixel(x, y), 255, 255, 255)) continue;
        ++white;
        if (x < 6 || x > 42 || y < 22 || y > 58) ++outside;
      }
    EXPECT_GT(white, 0);
    EXPECT_EQ(outside, 0) << "drawn where the caller's matrix puts the box";
  }
}

// Scene, then `transforms` nested Transforms, then Shape, Appearance, Material:
// the Material is the deepest node, at level transforms + 4.
std::string deepFile(int transforms) {
  std::string text = "<X3D><Scene>";
  const std::string step = std::to_string(0.75 / transforms) + " " + std::to_string(-0.25 / transforms) + " 0";
  for (int i = 0; i < transforms; ++i) text += "<Transform translation='" + step + "'>";
  text += "<Shape><Appearance><Material diffuseColor='0 0 0' emissiveColor='1 0 0'/></Appearance>"
          "<Box size='0.25 0.25 0.25'/></Shape>";
  for (int i = 0; i < transforms; ++i) text += "</Transform>";
  return text + "</Scene></X3D>";
}

TEST(DeepNesting, TheDeepestFileTheReaderAcceptsDrawsAndPicksInPlace) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  const int transforms = X3D::XercesLoader::maxDepth - 4;
  ASSERT_TRUE(writeFile("deep.x3d", deepFile(transforms)));
  ASSERT_TRUE(writeFile("deeper.x3d", deepFile(transforms + 1)));
  {
    LogCapture log;
    SimpleX3DGLScene deeper;
    deeper.load("deeper.x3d", false);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"XercesLoader::startElement: Material lies deeper than 1000 "
                                                     "levels and is skipped with its subtree!"}))
        << "one level more than the reader accepts";
  }
  SimpleX3DGLScene scene;
  {
    LogCapture log;
    scene.load("deep.x3d", false);
    ASSERT_TRUE(scene.isLoaded());
    EXPECT_EQ(log.text(), "") << "every node at or above the reader's limit";
  }
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "caller's stacks full" : "caller's stacks at depth 1");
    const CallerSetUp caller(context, full);
    const CallerStacks before = CallerStacks::read();
    scene.draw();
    EXPECT_TRUE(near(context.pixel(48, 32), 255, 0, 0)) << describe(context.pixel(48, 32));
    EXPECT_EQ(countNear(context, 255, 0, 0), 8 * 8);
    StdoutCapture out;
    scene.select(48, 32);
    ASSERT_FALSE(out.lines().empty());
    EXPECT_EQ(out.lines().back(), "found 0 in 1");
    EXPECT_NE(picked(), nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(CallerStacks::read(), before) << "after: " << CallerStacks::read().describe();
  }
}

}  // namespace
