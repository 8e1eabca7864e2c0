// The one-call scene: its default and replaced processors, the bounding-box
// corners, what every load, failed load, release and destruction frees, and,
// in the offscreen context, load-draw-select-release with the picked shape and
// the texture objects.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/vorlan.h>

#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

// Live nodes of a scene graph (every node holds a reference on its root type).
int liveNodes(const char* sceneGraph) {
  // The count can include references held by something other than nodes, so it is meaningful only
  // as a difference from a baseline. A type that is not registered counts as 0.
  SFType* type = SFType::getTypeOfName(sceneGraph, "Core", "X3DNode");
  return type ? type->getRefCount() : 0;
}

// What the scene object's processors were asked, in order.
std::vector<std::string> events;

// Records the call and then passes it on to the base class, so the nodes are really freed and the
// live-node counts stay meaningful.
class RecordingReleaser : public MemReleaser {
public:
  void release(X3DAbstractNode* root, bool verbose) override {
    // The names are read before the release below, since the root must not be touched afterwards.
    events.push_back("release " + root->getType()->getSceneGraphName() + "::" + root->getTypeName() +
                     (verbose ? " verbose" : ""));
    MemReleaser::release(root, verbose);
  }
};

class RecordingValidator : public X3D::X3DFileValidator {
public:
  bool validate(X3D::X3DNode*) const override {
    events.push_back("validate");
    return true;
  }
};

// Writes the given box into the scene instead of computing it.
class FixedBBoxUpdater : public X3D::X3DBBoxUpdater {
public:
  FixedBBoxUpdater(SFVec3f centre, SFVec3f size) : centre_(centre), size_(size) {}
  void update(X3D::X3DNode* node, bool staticProcessing) override {
    // The call is recorded whatever the node is, but a box is written only into an X3D scene root.
    // Tests can thus choose the box from which the corners are derived.
    events.push_back(std::string("bbox") + (staticProcessing ? " static" : ""));
    if (auto* scene = dynamic_cast<X3D::Scene*>(node)) {
      scene->setBBoxCenter(centre_);
      scene->setBBoxSize(size_);
    }
  }

private:
  SFVec3f centre_, size_;
};

class RecordingRenderer : public GL::Renderer {
public:
  // Reports destruction through the caller's flag, which lets a test see whether the scene object
  // deleted a renderer it was merely lent. The flag must outlive the renderer.
  ~RecordingRenderer() override { *gone_ = true; }
  explicit RecordingRenderer(bool* gone) : gone_(gone) {}
  void render(GL::X3DNode* root) const override {
    events.push_back(root ? "render" : "render null");
    GL::Renderer::render(root);
  }

private:
  bool* gone_;
};

// A white square of side 2 about the origin facing +z, with a texture when one
// is named, and a box of size 2 4 6 about 1 2 3 far behind the view.
std::string sceneText(const std::string& url = "") {
  std::string appearance = "<Appearance><Material diffuseColor='1 1 1'/>";
  // The inner double quotes belong to the value, because url is a list of strings: the attribute
  // reads url='"yellow.jpg"'. Without a name the appearance has just its white material.
  if (!url.empty()) appearance += "<ImageTexture url='\"" + url + "\"'/>";
  appearance += "</Appearance>";
  return "<X3D><Scene><Shape DEF='square'>" + appearance +
         "<IndexedFaceSet coordIndex='0 1 2 3 -1'><TextureCoordinate point='0 0 1 0 1 1 0 1'/>"
         "<Coordinate point='-1 -1 0 1 -1 0 1 1 0 -1 1 0'/></IndexedFaceSet></Shape>"
         "<Transform translation='1 2 -30'><Shape DEF='far'><Box size='2 4 6'/></Shape></Transform>"
         "</Scene></X3D>";
}

bool writePlainJpeg(const std::string& path, unsigned char r, unsigned char g, unsigned char b) {
  Image image;
  if (!image.allocate(8, 8, GL_RGB, GL_UNSIGNED_BYTE)) return false;
  // Pixel i occupies bytes 3i to 3i + 2, so the last one, i = 63, ends at byte 191 of 192.
  for (int i = 0; i < 64; ++i) {
    image.getData()[3 * i] = r;
    image.getData()[3 * i + 1] = g;
    image.getData()[3 * i + 2] = b;
  }
  return image.saveAs(path.c_str(), 0.95f);
}

class OneCallScene : public ::testing::Test {
protected:
  void SetUp() override {
    // The tests name their files relative to the working directory, so this has to succeed before
    // the files below are written.
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    events.clear();
    // The process-wide processors exist before the counts are taken.
    { SimpleX3DGLScene defaults; }
    // The baselines follow the throw-away scene object above. Anything created once for the
    // process is then part of them and is not taken for a leak in TearDown.
    x3dBaseline_ = liveNodes("X3D");
    glBaseline_ = liveNodes("GL");
    ASSERT_TRUE(writePlainJpeg("yellow.jpg", 255, 255, 0));
    ASSERT_TRUE(writeFile("scene.x3d", sceneText()));
    ASSERT_TRUE(writeFile("textured.x3d", sceneText("yellow.jpg")));
    ASSERT_TRUE(writeFile("other.x3d", "<X3D><Scene><Group><Shape DEF='only'><Sphere/></Shape></Group></Scene></X3D>"));
    // The elements are left open, so this file exists and can be read but is not well-formed XML.
    ASSERT_TRUE(writeFile("broken.x3d", "<X3D><Scene><Group>"));
  }
  void TearDown() override {
    // TearDown runs after the test body's locals are destroyed, so scenes still loaded at the end
    // of a test must have freed their graphs in the destructor.
    EXPECT_EQ(liveNodes("X3D"), x3dBaseline_) << "every X3D node is freed";
    EXPECT_EQ(liveNodes("GL"), glBaseline_) << "every GL node is freed";
  }
  // Live nodes above the baselines.
  int x3dNodes() const { return liveNodes("X3D") - x3dBaseline_; }
  int glNodes() const { return liveNodes("GL") - glBaseline_; }

  // Members are destroyed in reverse order, so restore_ goes before dir_.
  TempDir dir_;
  WorkingDirectoryGuard restore_;
  int x3dBaseline_ = 0, glBaseline_ = 0;
};

// ------------------------------------------------------- without a context

TEST_F(OneCallScene, DefaultsAreTheProcessWideProcessorsSharedByEveryObject) {
  SimpleX3DGLScene first, second;
  EXPECT_EQ(first.getLoader(), X3D::Loader::getInstance());
  EXPECT_EQ(first.getBBoxUpdater(), X3D::BBoxUpdater::getInstance());
  EXPECT_EQ(first.getGLBuilder(), X3D::GLBuilder::getInstance());
  EXPECT_EQ(first.getGLRenderer(), GL::Renderer::getInstance());
  EXPECT_EQ(first.getMemReleaser(), MemReleaser::getInstance());
  EXPECT_EQ(second.getLoader(), first.getLoader());
  EXPECT_EQ(second.getBBoxUpdater(), first.getBBoxUpdater());
  EXPECT_EQ(second.getGLBuilder(), first.getGLBuilder());
  EXPECT_EQ(second.getGLRenderer(), first.getGLRenderer());
  EXPECT_EQ(second.getMemReleaser(), first.getMemReleaser());
  EXPECT_EQ(first.getBBoxMin(), SFVec3f(0, 0, 0));
  EXPECT_EQ(first.getBBoxMax(), SFVec3f(0, 0, 0));
  EXPECT_FALSE(first.isLoaded());

  // A validator given through one object is the shared loader's.
  auto* validator = new RecordingValidator;
  // The setter passes the validator on to the current loader. As both objects use the shared
  // loader, the second one finds it there and its load calls it.
  first.setFileValidator(validator);
  EXPECT_EQ(second.getLoader()->getFileValidator(), validator);
  second.load("scene.x3d", true);
  EXPECT_EQ(events, (Lines{"validate"}));
  // The shared loader outlives this test, so it gets an ordinary validator again. Otherwise the
  // recording one would add events to later tests.
  X3D::Loader::getInstance()->setFileValidator(new X3D::FileValidator);
}

TEST_F(OneCallScene, ProcessorsHandedToSettersStayTheCallers) {
  // The flag and the processors are declared before the scene that borrows them, so they are still
  // alive when that scene's destructor uses the releaser.
  bool rendererGone = false;
  RecordingRenderer renderer(&rendererGone);
  RecordingReleaser releaser;
  FixedBBoxUpdater updater(SFVec3f(0, 0, 0), SFVec3f(1, 1, 1));
  X3D::Loader loader;
  X3D::GLBuilder builder;
  {
    SimpleX3DGLScene scene;
    scene.setGLRenderer(&renderer);
    scene.setMemReleaser(&releaser);
    scene.setBBoxUpdater(&updater);
    scene.setLoader(&loader);
    scene.setGLBuilder(&builder);
    EXPECT_EQ(scene.getGLRenderer(), &renderer);
    EXPECT_EQ(scene.getMemReleaser(), &releaser);
    EXPECT_EQ(scene.getBBoxUpdater(), &updater);
    EXPECT_EQ(scene.getLoader(), &loader);
    EXPECT_EQ(scene.getGLBuilder(), &builder);
    // Goes to the loader set above, so the order of the two setters matters: before setLoader, the
    // shared loader would have received it.
    scene.setFileValidator(new RecordingValidator);  // taken over by the caller's loader
    EXPECT_NE(X3D::Loader::getInstance()->getFileValidator(), loader.getFileValidator());
    scene.load("scene.x3d", true);
    EXPECT_TRUE(scene.isLoaded());
    scene.draw();
    // A load validates first and then computes the box, with static processing on; rendering
    // follows from draw. There is no release event, because nothing was loaded before.
    EXPECT_EQ(events, (Lines{"validate", "bbox static", "render"}));
    // Leaves the list empty so that the events checked after the scope are the destructor's alone.
    events.clear();
  }
  EXPECT_FALSE(rendererGone);
  EXPECT_EQ(events, (Lines{"release GL::Scene", "release X3D::Scene"})) << "the GL graph goes first";

  // Null puts the default back.
  SimpleX3DGLScene scene;
  scene.setGLRenderer(&renderer);
  scene.setGLRenderer(nullptr);
  scene.setLoader(nullptr);
  scene.setBBoxUpdater(nullptr);
  scene.setGLBuilder(nullptr);
  scene.setMemReleaser(nullptr);
  EXPECT_EQ(scene.getGLRenderer(), GL::Renderer::getInstance());
  EXPECT_EQ(scene.getLoader(), X3D::Loader::getInstance());
  EXPECT_EQ(scene.getBBoxUpdater(), X3D::BBoxUpdater::getInstance());
  EXPECT_EQ(scene.getGLBuilder(), X3D::GLBuilder::getInstance());
  EXPECT_EQ(scene.getMemReleaser(), MemReleaser::getInstance());
}

TEST_F(OneCallScene, TheCornersComeFromTheScenesBox) {
  struct Case {
    const char* name;
    SFVec3f centre, size, low, high;
  };
  // The corners are the centre minus and plus half the size: (1, 2, 3) with size (2, 4, 6) gives
  // (0, 0, 0) and (2, 4, 6). A size of -1 spreads like 1, so y = 2 gives 1.5 and 2.5 and the low
  // corner stays below the high one.
  const Case cases[] = {
      {"a box", SFVec3f(1, 2, 3), SFVec3f(2, 4, 6), SFVec3f(0, 0, 0), SFVec3f(2, 4, 6)},
      {"the empty box", SFVec3f(0, 0, 0), SFVec3f(-1, -1, -1), SFVec3f(-0.5f, -0.5f, -0.5f),
       SFVec3f(0.5f, 0.5f, 0.5f)},
      {"negative on one axis", SFVec3f(1, 2, 3), SFVec3f(2, -1, 6), SFVec3f(0, 1.5f, 0), SFVec3f(2, 2.5f, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedBBoxUpdater updater(c.centre, c.size);
    SimpleX3DGLScene scene;
    scene.setBBoxUpdater(&updater);
    scene.load("scene.x3d", false);
    EXPECT_EQ(scene.getBBoxMin(), c.low);
    EXPECT_EQ(scene.getBBoxMax(), c.high);
  }

  // With the default updater: the square (-1 -1 0 to 1 1 0) and the box about
  // 1 2 -30 (0 0 -33 to 2 4 -27).
  SimpleX3DGLScene scene;
  scene.load("scene.x3d", false);
  // The union of both shapes: x from min(-1, 0) to max(1, 2), y from min(-1, 0) to max(1, 4), and
  // z from -33 to 0.
  EXPECT_EQ(scene.getBBoxMin(), SFVec3f(-1, -1, -33));
  EXPECT_EQ(scene.getBBoxMax(), SFVec3f(2, 4, 0));
}

TEST_F(OneCallScene, EveryLoadFreesThePreviousGraphsFirst) {
  SimpleX3DGLScene scene;
  scene.load("scene.x3d", false);
  ASSERT_TRUE(scene.isLoaded());
  // Counts for one loaded file serve as the measure. If the second load kept the old graphs, these
  // numbers would double.
  const int x3dOfOne = x3dNodes(), glOfOne = glNodes();
  EXPECT_GT(x3dOfOne, 0);
  EXPECT_GT(glOfOne, 0);
  scene.load("scene.x3d", false);
  EXPECT_EQ(x3dNodes(), x3dOfOne);
  EXPECT_EQ(glNodes(), glOfOne);

  // The order of the steps, seen by the processors.
  RecordingReleaser releaser;
  X3D::Loader loader;
  loader.setFileValidator(new RecordingValidator);
  FixedBBoxUpdater updater(SFVec3f(0, 0, 0), SFVec3f(1, 1, 1));
  scene.setMemReleaser(&releaser);
  scene.setLoader(&loader);
  scene.setBBoxUpdater(&updater);
  scene.load("other.x3d", true);
  // Both old graphs go before the new file is validated, the GL one first because its nodes refer
  // to the X3D nodes.
  EXPECT_EQ(events, (Lines{"release GL::Scene", "release X3D::Scene", "validate", "bbox static"}));
  EXPECT_TRUE(scene.isLoaded());
  events.clear();
  scene.release();
  // A second release must find both graphs already null and not call the releaser again, which
  // would free the same nodes twice.
  scene.release();
  EXPECT_EQ(events, (Lines{"release GL::Scene", "release X3D::Scene"})) << "the second release frees nothing";
  EXPECT_FALSE(scene.isLoaded());
  EXPECT_EQ(x3dNodes(), 0);
  EXPECT_EQ(glNodes(), 0);
}

TEST_F(OneCallScene, AFailedLoadLeavesBothGraphsNullAndTheCornersAsTheyWere) {
  SimpleX3DGLScene scene;
  scene.load("scene.x3d", false);
  ASSERT_TRUE(scene.isLoaded());
  const SFVec3f low = scene.getBBoxMin(), high = scene.getBBoxMax();
  struct Case {
    const char* file;
    bool validation;
  };
  // An absent file, malformed XML and an empty name. The first case starts with graphs loaded and
  // so tests the freeing; the other two start from an empty object.
  const Case cases[] = {{"missing.x3d", false}, {"broken.x3d", false}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture log;
    scene.load(c.file, c.validation);
    EXPECT_FALSE(scene.isLoaded());
    EXPECT_FALSE(log.lines().empty()) << "the loader says why";
    EXPECT_EQ(x3dNodes(), 0) << "the previous graphs are freed";
    EXPECT_EQ(glNodes(), 0);
    EXPECT_EQ(scene.getBBoxMin(), low);
    EXPECT_EQ(scene.getBBoxMax(), high);
    scene.draw();  // draws nothing, no context needed
    scene.select(0, 0);
  }
  // Refused by the validator.
  X3D::Loader loader;
  struct Refusing : X3D::X3DFileValidator {
    bool validate(X3D::X3DNode*) const override { return false; }
  };
  // The loader takes ownership of the validator, as elsewhere, so it is made with new and not
  // deleted here.
  loader.setFileValidator(new Refusing);
  scene.setLoader(&loader);
  scene.load("scene.x3d", true);
  EXPECT_FALSE(scene.isLoaded());
  // Null puts the shared loader back. With the refusing one still set, the load below would fail
  // again.
  scene.setLoader(nullptr);
  scene.load("scene.x3d", false);
  EXPECT_TRUE(scene.isLoaded()) << "a failed load leaves the object usable";
}

TEST_F(OneCallScene, WithoutAContextTheGraphsAreBuiltAndFreedWithoutTextures) {
  LogCapture log;
  {
    SimpleX3DGLScene scene;
    scene.load("textured.x3d", false);
    EXPECT_TRUE(scene.isLoaded());
    scene.draw();
    scene.select(1, 1);
  }
  // Read after the scene is destroyed, so the image message being last shows that draw, select and
  // the destructor logged nothing after it.
  const Lines lines = log.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "cannot load the image yellow.jpg!");
}

// ---------------------------------------------------------- in a context

GL::ImageTexture* textureOf(const GL::X3DShapeNode* shape) {
  // Returns null at the first step that fails: no shape, no appearance of the GL class, or no
  // image texture. Callers check the result or the shape before using it.
  auto* appearance = shape ? dynamic_cast<GL::Appearance*>(shape->getAppearance()) : nullptr;
  return appearance ? dynamic_cast<GL::ImageTexture*>(appearance->getTexture()) : nullptr;
}

TEST_F(OneCallScene, LoadDrawSelectReleaseInTheCallersContext) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // The pointer stays valid across both rounds because the process-wide renderer, made in SetUp,
  // holds the state.
  GL::RendererStateVariables* renderer = GL::RendererStateVariables::getInstance();
  SimpleX3DGLScene scene;
  // The rounds differ in how they end, by release or by a failed load, and the second also shows
  // that the object can load again after a release.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    LogCapture log;
    scene.load("textured.x3d", true);
    ASSERT_TRUE(scene.isLoaded());
    setLitCamera(context);
    scene.draw();
    // The tolerance is widened to 16 because the yellow comes from a JPEG, whose compression may
    // shift the values slightly.
    EXPECT_TRUE(near(context.centre(), 255, 255, 0, 16)) << describe(context.centre());
    EXPECT_TRUE(near(context.pixel(1, 1), 255, 255, 0, 16)) << "the square fills the view";

    StdoutCapture out;
    // The centre of the 32 x 32 view lies on the square, which is in front of the far box, so the
    // square must be the shape picked.
    scene.select(16, 16);
    const GL::X3DShapeNode* picked = renderer->getShape();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->getX3DReference()->getName(), "square");
    GL::ImageTexture* texture = textureOf(picked);
    ASSERT_NE(texture, nullptr);
    // The name is copied while the node lives. After the release the node is gone, and the number
    // is all that is left to ask OpenGL about.
    const GLuint name = texture->getTexName();
    ASSERT_NE(name, 0u);
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    EXPECT_FALSE(out.lines().empty());

    if (round == 0) {
      scene.release();
    } else {
      scene.load("missing.x3d", false);  // a failed load frees as release does
    }
    EXPECT_FALSE(scene.isLoaded());
    // The renderer state outlives the scene, so a picked shape left in it would point to a freed
    // node.
    EXPECT_EQ(renderer->getShape(), nullptr) << "the picked shape went with its graph";
    EXPECT_EQ(glIsTexture(name), GL_FALSE) << "the texture object is deleted in the caller's context";
    setLitCamera(context);
    scene.draw();
    EXPECT_TRUE(near(context.centre(), 0, 0, 0)) << "nothing is drawn";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

TEST_F(OneCallScene, TheDestructorFreesTheGraphsAndThePickedShape) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  GL::RendererStateVariables* renderer = GL::RendererStateVariables::getInstance();
  // Declared outside the scope so that the texture name can still be checked once the scene and
  // its nodes are destroyed.
  GLuint name = 0;
  {
    SimpleX3DGLScene scene;
    scene.load("textured.x3d", false);
    setLitCamera(context);
    StdoutCapture out;
    scene.select(16, 16);
    ASSERT_NE(renderer->getShape(), nullptr);
    name = textureOf(renderer->getShape())->getTexName();
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
  }
  // No release was called, so the cleared pick and the deleted texture object are both the
  // destructor's work, done while the context is still there.
  EXPECT_EQ(renderer->getShape(), nullptr);
  EXPECT_EQ(glIsTexture(name), GL_FALSE);
  // TearDown: no node is left.
}

}  // namespace
