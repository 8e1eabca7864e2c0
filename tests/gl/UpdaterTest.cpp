// The GL updater on GL graphs built from X3D graphs (read from files or made in
// code) and on GL graphs made in code: what a changed X3D field becomes, the
// order and number of updates, the working directory it leaves, and, in the
// offscreen context, the picture after changes and the texture objects it keeps.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <vorlan/core.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

// Owns an X3D graph and the GL graph built from it; frees both with the memory
// releaser.
struct Graphs {
  // Declared before gl, which GL nodes built from it point back to through getX3DReference().
  X3D::Scene* x3d = nullptr;
  GL::X3DNode* gl = nullptr;
  explicit Graphs(X3D::Scene* scene) : x3d(scene), gl(X3D::GLBuilder::getInstance()->build(scene)) {}
  // Two owners of the same pointers would release both graphs twice, so copying is ruled out.
  Graphs(const Graphs&) = delete;
  Graphs& operator=(const Graphs&) = delete;
  ~Graphs() {
    // The GL graph goes first, while the X3D nodes its references point to still exist.
    MemReleaser::getInstance()->release(gl, false);
    MemReleaser::getInstance()->release(x3d, false);
  }
  // The cast is unchecked: it holds because the graphs here are built from an X3D::Scene.
  GL::Scene* scene() const { return static_cast<GL::Scene*>(gl); }
};

X3D::Scene* load(const std::string& file) { return X3D::Loader::getInstance()->load(file.c_str(), false); }

// The first node of a type met depth-first, or null.
template <class T>
T* find(X3DAbstractNode* node) {
  if (!node) return nullptr;
  // The node itself is tried before its children, and dynamic_cast also accepts derived types, so
  // a search can end at the root it was given.
  if (auto* hit = dynamic_cast<T*>(node)) return hit;
  for (X3DAbstractNode* child : node->getChildList())
    if (T* hit = find<T>(child)) return hit;
  return nullptr;
}

// A square face set of side 2 about the origin, facing +z, in a shape with a
// white material; a texture when a url is given.
std::string shapeText(const std::string& url = "") {
  // The white material leaves a texture's colours unchanged when the two are multiplied, so a test
  // can tell which of them gave a pixel its colour.
  std::string appearance = "<Appearance><Material DEF='m' diffuseColor='1 1 1'/>";
  if (!url.empty()) appearance += "<ImageTexture url='\"" + url + "\"'/>";
  appearance += "</Appearance>";
  // The one index list serves points and texture coordinates alike: corner (-1,-1) gets (0,0) and
  // corner (1,1) gets (1,1). The texture coordinates are there even without an image, because
  // positionsOf() reads the vertex array that has them.
  return "<Shape DEF='s'>" + appearance +
         "<IndexedFaceSet coordIndex='0 1 2 3 -1'><TextureCoordinate point='0 0 1 0 1 1 0 1'/>"
         "<Coordinate point='-1 -1 0 1 -1 0 1 1 0 -1 1 0'/></IndexedFaceSet></Shape>";
}

std::string sceneText(const std::string& body) { return "<X3D><Scene>" + body + "</Scene></X3D>"; }

// The vertices of a face set with texture coordinates.
std::vector<SFVec3f> positionsOf(GL::IndexedFaceSet& faceSet) {
  std::vector<SFVec3f> points;
  for (const GL::T2F_N3F_V3F& record : faceSet.T2F_N3F_V3F_vertexArray()) points.push_back(record.vertex);
  return points;
}

// Files written into a fresh directory that is the working directory.
class UpdaterFiles : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    // Read back instead of copied from dir_.path(), so that later comparisons are between two
    // results of currentDirectory(), even where the path runs through a symbolic link.
    here_ = currentDirectory();
    ASSERT_EQ(::mkdir("models", 0755), 0);
  }

  // Members are destroyed in reverse order, so restore_ ends before dir_ does. It is also
  // constructed before SetUp() changes the directory.
  TempDir dir_;
  WorkingDirectoryGuard restore_;
  std::string here_;
};

// ------------------------------------------------------- without a context

TEST_F(UpdaterFiles, ChangedX3DFieldsReachTheirGLNodes) {
  ASSERT_TRUE(writeFile("models/scene.x3d",
                        sceneText("<Transform DEF='t'>" + shapeText() +
                                  "</Transform><Switch whichChoice='0'><Group DEF='a'/><Group "
                                  "DEF='b'/></Switch>")));
  Graphs graphs(load("models/scene.x3d"));
  ASSERT_NE(graphs.gl, nullptr);
  auto* x3dMaterial = find<X3D::Material>(graphs.x3d);
  auto* x3dTransform = find<X3D::Transform>(graphs.x3d);
  auto* x3dCoordinate = find<X3D::Coordinate>(graphs.x3d);
  auto* x3dSwitch = find<X3D::Switch>(graphs.x3d);
  auto* material = find<GL::Material>(graphs.gl);
  auto* transform = find<GL::Transform>(graphs.gl);
  auto* faceSet = find<GL::IndexedFaceSet>(graphs.gl);
  auto* choice = find<GL::Switch>(graphs.gl);
  GL::Updater updater;
  // Capturing starts after loading and building, so the text checked at the end comes from the
  // updates alone.
  LogCapture log;
  // An update with nothing changed: the values must still be those the X3D graph holds.
  updater.update(graphs.gl);
  EXPECT_EQ(material->getDiffuseColor(), (MFFloat{1, 1, 1, 1}));
  EXPECT_EQ(positionsOf(*faceSet).size(), 4u);
  ASSERT_NE(choice->getChosenChild(), nullptr);
  EXPECT_EQ(choice->getChosenChild()->getX3DReference()->getName(), "a");

  // The components are sums of powers of two, so the products below are exact and can be compared
  // without a tolerance.
  x3dMaterial->setDiffuseColor(SFColor(0.5f, 0.25f, 1));
  x3dMaterial->setAmbientIntensity(0.5f);
  x3dTransform->setTranslation(SFVec3f(3, -2, 1));
  x3dCoordinate->setPoint({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  // Choices count from 0, so 1 selects the second group, "b".
  x3dSwitch->setWhichChoice(1);
  updater.update(graphs.gl);
  EXPECT_EQ(material->getDiffuseColor(), (MFFloat{0.5f, 0.25f, 1, 1}));
  // Ambient is intensity times diffuse: 0.5 * (0.5, 0.25, 1) = (0.25, 0.125, 0.5). The fourth
  // component stays 1.
  EXPECT_EQ(material->getAmbientColor(), (MFFloat{0.25f, 0.125f, 0.5f, 1}));
  const MFFloat& matrix = transform->getTransformMatrix();
  ASSERT_EQ(matrix.size(), 16u);
  // The matrix is stored column by column, as OpenGL expects, which puts the translation in
  // elements 12 to 14.
  EXPECT_EQ((MFFloat{matrix[12], matrix[13], matrix[14]}), (MFFloat{3, -2, 1}));
  std::vector<SFVec3f> points = positionsOf(*faceSet);
  ASSERT_EQ(points.size(), 4u);
  // The bounding box is compared, not the list, so the order of the vertices does not matter. The
  // old square would give a low corner of (-1, -1, 0).
  SFVec3f low = points[0], high = points[0];
  for (const SFVec3f& p : points) {
    low = SFVec3f(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
    high = SFVec3f(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
  }
  EXPECT_EQ(low, SFVec3f(0, 0, 0));
  EXPECT_EQ(high, SFVec3f(2, 2, 0));
  ASSERT_NE(choice->getChosenChild(), nullptr);
  EXPECT_EQ(choice->getChosenChild()->getX3DReference()->getName(), "b");
  EXPECT_EQ(log.text(), "");
}

// A GL group that records every update by its name.
class Recording : public GL::Group {
public:
  // The list is kept by reference and shared by the nodes, so it has to outlive them.
  explicit Recording(const char* name, std::vector<std::string>& updates) : updates_(updates) {
    setName(name);
  }
  // Replaces the group's own update, so these nodes need no X3D counterpart.
  void update() override { updates_.push_back(getName()); }

private:
  std::vector<std::string>& updates_;
};

TEST(Updater, UpdatesTopDownAndASharedNodeOncePerCall) {
  // root -> a -> shared -> leaf, root -> b -> shared
  std::vector<std::string> updates;
  Recording root("root", updates), a("a", updates), b("b", updates), shared("shared", updates),
      leaf("leaf", updates);
  root.addChild(&a);
  root.addChild(&b);
  a.addChild(&shared);
  b.addChild(&shared);
  shared.addChild(&leaf);
  GL::Updater updater;
  updater.update(&root);
  // The walk goes depth-first: shared is reached through a, together with leaf. When b's turn
  // comes, shared is already marked, so neither it nor leaf appears again.
  EXPECT_EQ(updates, (Lines{"root", "a", "shared", "leaf", "b"}));
  updates.clear();
  updater.update(&root);
  EXPECT_EQ(updates, (Lines{"root", "a", "shared", "leaf", "b"})) << "each call updates anew";
  updates.clear();
  updater.update(&b);
  // With b as the start, nothing has marked shared yet, so it is reached through b this time.
  EXPECT_EQ(updates, (Lines{"b", "shared", "leaf"})) << "a subtree alone";
}

TEST_F(UpdaterFiles, ASubtreeIsUpdatedInTheCurrentDirectory) {
  ASSERT_TRUE(writeFile("models/scene.x3d", sceneText("<Transform>" + shapeText() + "</Transform>" +
                                                      "<Group><Shape><Appearance><Material "
                                                      "DEF='other'/></Appearance></Shape></Group>")));
  Graphs graphs(load("models/scene.x3d"));
  ASSERT_NE(graphs.gl, nullptr);
  auto* transform = find<GL::Transform>(graphs.gl);
  // This relies on neither the scene nor the transform matching GL::Group; otherwise the search
  // would end there and outside would be the same material as inside.
  auto* group = find<GL::Group>(graphs.gl);
  auto* inside = find<GL::Material>(transform);
  auto* outside = find<GL::Material>(group);
  // Both materials get the same change, so only their place in the graph can explain a different
  // result.
  static_cast<X3D::Material*>(inside->getX3DReference())->setDiffuseColor(SFColor(0, 0, 1));
  static_cast<X3D::Material*>(outside->getX3DReference())->setDiffuseColor(SFColor(0, 0, 1));
  static_cast<X3D::Transform*>(transform->getX3DReference())->setTranslation(SFVec3f(0, 5, 0));
  // Updating the scene node would copy this name to the GL scene and try to enter elsewhere/, so
  // an unchanged name and an empty log show that it was not visited.
  graphs.x3d->setFileName("elsewhere/scene.x3d");
  LogCapture log;
  GL::Updater().update(transform);
  EXPECT_EQ(transform->getTransformMatrix()[13], 5.0f);
  EXPECT_EQ(inside->getDiffuseColor(), (MFFloat{0, 0, 1, 1}));
  // 0.8 is the X3D default for diffuseColor, which this material does not set.
  EXPECT_EQ(outside->getDiffuseColor(), (MFFloat{0.8f, 0.8f, 0.8f, 1})) << "outside the subtree: as built";
  EXPECT_EQ(graphs.scene()->getFileName(), "models/scene.x3d") << "the scene is not updated";
  EXPECT_EQ(currentDirectory(), here_);
  EXPECT_EQ(log.text(), "");
}

TEST(Updater, ANullNodeAndNodesWithoutReferenceAreLeftAlone) {
  GL::Updater updater;
  LogCapture log;
  updater.update(nullptr);
  GL::Group group;
  GL::Material material;
  material.setDiffuseColor({0.1f, 0.2f, 0.3f, 1});
  GL::Transform transform;
  // Sixteen equal values form no matrix that a transform would compute, so any recalculation would
  // show.
  transform.setTransformMatrix(MFFloat(16, 2.0f));
  GL::Shape shape;
  GL::Appearance appearance;
  appearance.setMaterial(&material);
  shape.setAppearance(&appearance);
  group.addChild(&transform);
  group.addChild(&shape);
  const std::string before = currentDirectory();
  updater.update(&group);
  EXPECT_EQ(material.getDiffuseColor(), (MFFloat{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(transform.getTransformMatrix(), MFFloat(16, 2.0f));
  EXPECT_EQ(currentDirectory(), before);
  EXPECT_EQ(log.text(), "");
}

TEST_F(UpdaterFiles, TheScenesDirectoryBecomesAndStaysCurrent) {
  ASSERT_TRUE(writeFile("models/scene.x3d", sceneText(shapeText())));
  // A scene read by a relative name: its absolute directory was recorded, so
  // every update enters it, wherever the caller is.
  {
    // The block releases the graphs and ends the log capture before the cases below start their
    // own.
    Graphs graphs(load("models/scene.x3d"));
    ASSERT_NE(graphs.gl, nullptr);
    GL::Updater updater;
    LogCapture log;
    updater.update(graphs.gl);
    EXPECT_EQ(currentDirectory(), here_ + "/models");
    EXPECT_EQ(graphs.scene()->getFileName(), "models/scene.x3d");
    EXPECT_EQ(graphs.scene()->getDirectory(), here_ + "/models/");
    // This update starts inside models, where the relative name models/ would lead to
    // models/models.
    updater.update(graphs.gl);
    EXPECT_EQ(currentDirectory(), here_ + "/models");
    ASSERT_EQ(::chdir("/"), 0);
    updater.update(graphs.gl);
    EXPECT_EQ(currentDirectory(), here_ + "/models");
    EXPECT_EQ(log.text(), "");
  }

  // Scenes made in code know only their file name: its directory part is
  // entered as it is, relative to the current directory.
  struct Case {
    // Each case runs two updates in a row without going back to here_ in between, so the second
    // one starts where the first one ended.
    const char* fileName;
    std::string first;  // the directory after the first update
    Lines firstLog, secondLog;
  };
  // The updater appends the directory and an exclamation mark. For models/scene.x3d the first
  // update enters models; the second looks for models/models, fails and logs, but stays in models.
  // A name without a directory part changes nothing and logs nothing.
  const std::string line = "GL::UpdaterCoreVisitor::enterScene: unable to set the current working directory to ";
  const Case cases[] = {
      {"models/scene.x3d", here_ + "/models", {}, {line + "models/!"}},
      {"scene.x3d", here_, {}, {}},
      {"", here_, {}, {}},
      {"missing/scene.x3d", here_, {line + "missing/!"}, {line + "missing/!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    // The previous case may have ended in models, and relative names need the same start each
    // time.
    ASSERT_EQ(::chdir(here_.c_str()), 0);
    auto* x3d = new X3D::Scene;
    x3d->setFileName(c.fileName);
    auto* material = new X3D::Material;
    auto* appearance = new X3D::Appearance;
    auto* shape = new X3D::Shape;
    appearance->setMaterial(material);
    shape->setAppearance(appearance);
    x3d->addChild(shape);
    Graphs graphs(x3d);
    GL::Updater updater;
    LogCapture log;
    updater.update(graphs.gl);
    EXPECT_EQ(log.lines(), c.firstLog);
    EXPECT_EQ(currentDirectory(), c.first);
    // The change is made between the updates, so the green below can only come from the second
    // one, including the cases where it cannot enter the directory.
    material->setDiffuseColor(SFColor(0, 1, 0));
    // Without this, the lines of the first update would be counted again in secondLog.
    log.clear();
    updater.update(graphs.gl);
    EXPECT_EQ(log.lines(), c.secondLog);
    EXPECT_EQ(currentDirectory(), c.first) << "a failed change stays where it was";
    EXPECT_EQ(find<GL::Material>(graphs.gl)->getDiffuseColor(), (MFFloat{0, 1, 0, 1}))
        << "the nodes are updated all the same";
  }
}

// ---------------------------------------------------------- in a context

// Writes a JPEG of one colour.
bool writePlainJpeg(const std::string& path, unsigned char r, unsigned char g, unsigned char b) {
  Image image;
  if (!image.allocate(8, 8, GL_RGB, GL_UNSIGNED_BYTE)) return false;
  // 8 * 8 = 64 pixels of three bytes each, one after the other: pixel 10 starts at byte 30.
  for (int i = 0; i < 64; ++i) {
    image.getData()[3 * i] = r;
    image.getData()[3 * i + 1] = g;
    image.getData()[3 * i + 2] = b;
  }
  return image.saveAs(path.c_str(), 0.95f);
}

TEST_F(UpdaterFiles, ThePictureFollowsChangesOfMaterialTransformCoordinatesAndTexture) {
  // The context comes before the graphs, since building them already creates the texture object,
  // and it is destroyed after them, so that they are released while it still exists.
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writePlainJpeg("models/white.jpg", 255, 255, 255));
  ASSERT_TRUE(writePlainJpeg("models/yellow.jpg", 255, 255, 0));
  // A square of side 1 in the middle of the view [-1, 1]^2.
  ASSERT_TRUE(writeFile("models/scene.x3d",
                        sceneText("<Transform scale='0.5 0.5 1'>" + shapeText("white.jpg") + "</Transform>")));
  Graphs graphs(load("models/scene.x3d"));
  ASSERT_NE(graphs.gl, nullptr);
  GL::Updater updater;
  LogCapture log;
  updater.update(graphs.gl);
  // Material and texture are both white, so the first picture would look the same without the
  // image; this makes sure it was loaded.
  ASSERT_TRUE(find<GL::Shape>(graphs.gl)->hasLoadedTexture());

  // The steps add up: each one changes the graph as the steps before it left it.
  struct Step {
    const char* change;
    void (*apply)(X3D::Scene*);
    int x, y;             // a pixel inside the square
    int r, g, b;          // its colour
    int outsideX, outsideY;  // a pixel of the background
  };
  // One unit is 32 pixels, counted from the lower left. At first the square spans -0.5 to 0.5,
  // pixels 16 to 48. Moved by -0.5 it covers 0 to 32, so (8, 8) is inside and (40, 40) outside.
  const Step steps[] = {
      {"as read", [](X3D::Scene*) {}, 32, 32, 255, 255, 255, 4, 4},
      {"the material", [](X3D::Scene* s) { find<X3D::Material>(s)->setDiffuseColor(SFColor(1, 0, 0)); },
       32, 32, 255, 0, 0, 4, 4},
      {"the transform",
       [](X3D::Scene* s) { find<X3D::Transform>(s)->setTranslation(SFVec3f(-0.5f, -0.5f, 0)); }, 8, 8,
       255, 0, 0, 40, 40},
      {"the coordinates",
       [](X3D::Scene* s) {
         // Scaled by 0.5 and moved by -0.5, the range 0 to 3 becomes -0.5 to 1, pixels 16 to 64.
         // That swaps the two test pixels of the step before.
         find<X3D::Coordinate>(s)->setPoint({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}});
       },
       40, 40, 255, 0, 0, 8, 8},
      {"the texture",
       [](X3D::Scene* s) {
         // The texture is multiplied by the material. A red material would turn yellow into red,
         // and the new image could not be told from the old one.
         find<X3D::Material>(s)->setDiffuseColor(SFColor(1, 1, 1));
         // The name is relative to the scene's directory, which the update enters before the image
         // is read.
         find<X3D::ImageTexture>(s)->setUrl(MFString{"yellow.jpg"});
       },
       40, 40, 255, 255, 0, 8, 8},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply(graphs.x3d);
    updater.update(graphs.gl);
    setLitCamera(context);
    GL::Renderer::getInstance()->render(graphs.gl);
    const Pixel inside = context.pixel(step.x, step.y), outside = context.pixel(step.outsideX, step.outsideY);
    // The tolerance leaves room for JPEG loss and rounding in the lighting.
    EXPECT_TRUE(near(inside, step.r, step.g, step.b, 16)) << describe(inside);
    EXPECT_TRUE(near(outside, 0, 0, 0)) << describe(outside);
  }
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(UpdaterFiles, AnImageTextureUpdatedAgainHoldsOneTextureObject) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writePlainJpeg("models/white.jpg", 255, 255, 255));
  ASSERT_TRUE(writeFile("models/scene.x3d", sceneText(shapeText("white.jpg"))));
  Graphs graphs(load("models/scene.x3d"));
  ASSERT_NE(graphs.gl, nullptr);
  auto* texture = find<GL::ImageTexture>(graphs.gl);
  std::vector<GLuint> names{texture->getTexName()};  // the one the build made
  GL::Updater updater;
  LogCapture log;
  // From the caller's directory, again from the scene's, and from elsewhere:
  // the recorded directory finds the image every time.
  for (const char* from : {".", ".", "/"}) {
    // "." stays where the previous round ended: in here_ at first, then in models, where the first
    // update left it.
    ASSERT_EQ(::chdir(from), 0);
    updater.update(graphs.gl);
    names.push_back(texture->getTexName());
  }
  EXPECT_EQ(log.text(), "");
  // The name held after the last of the three updates; names also has the one from the build in
  // front.
  const GLuint second = names.back();
  ASSERT_NE(second, 0u);
  EXPECT_EQ(glIsTexture(second), GL_TRUE);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    EXPECT_NE(names[i], 0u);
    // OpenGL may hand out a deleted name again, so an earlier name equal to the current one says
    // nothing about deletion and is passed over.
    if (names[i] != second) {
      EXPECT_EQ(glIsTexture(names[i]), GL_FALSE) << "a replaced texture object is deleted";
    }
  }

  // An image that cannot be read again: the node keeps what it had.
  ASSERT_EQ(::unlink((here_ + "/models/white.jpg").c_str()), 0);
  updater.update(graphs.gl);
  // The old object must survive a failed load: the node keeps its name, and the name still denotes
  // a texture.
  EXPECT_EQ(texture->getTexName(), second);
  EXPECT_EQ(glIsTexture(second), GL_TRUE);
  // The log was empty before this update, so both lines come from the one failed load.
  EXPECT_EQ(log.lines(), (Lines{"sorry, jpg format not yet supported!", "cannot load the image white.jpg!"}));
}

TEST(UpdaterState, ACopyIsAPlainValueOfThePathAndTheNodesUpdated) {
  GL::Group node, later;
  GL::UpdaterStateVariables state;
  state.setPath("models/a");
  state.init();
  // The first mark of a node returns true.
  ASSERT_TRUE(state.markUpdated(&node));

  GL::UpdaterStateVariables copy(state);
  // The state is the instance that can be looked up; copying it must not put the copy in its
  // place.
  EXPECT_NE(&copy, GL::UpdaterStateVariables::findInstance());
  EXPECT_EQ(copy.getPath(), "models/a");
  EXPECT_TRUE(copy.isUpdated(&node));
  // The changes go to the copy, so a record or path shared with state would show up in the two
  // checks on state.
  copy.markUpdated(&later);
  copy.setPath("elsewhere");
  EXPECT_FALSE(state.isUpdated(&later)) << "each holds its own record";
  EXPECT_EQ(state.getPath(), "models/a");

  GL::UpdaterStateVariables assigned;
  // Assignment takes over the whole record: node, which the copy got from state, and later, which
  // was marked in the copy alone.
  assigned = copy;
  EXPECT_EQ(assigned.getPath(), "elsewhere");
  EXPECT_TRUE(assigned.isUpdated(&node));
  EXPECT_TRUE(assigned.isUpdated(&later));
  // Ending the original state must not empty records that were copied from it.
  state.finish();
  EXPECT_TRUE(assigned.isUpdated(&node));
}

}  // namespace
