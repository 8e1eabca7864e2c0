// The loader facade: the reader, the optional validation of the scene, and
// the ownership of the validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"
#include "x3d/processors/ShapeCreators.h"

using namespace Vorlan;
using namespace vorlan_test;
using ::testing::ElementsAre;

namespace {

// A validator that answers as told and counts its calls.
class ScriptedValidator : public X3D::X3DFileValidator {
public:
  // The optional flag is written by the destructor, so it must outlive the validator and whichever
  // loader owns it.
  ScriptedValidator(bool answer, bool* deleted = nullptr) : answer_(answer), deleted_(deleted) {}
  ~ScriptedValidator() override {
    if (deleted_) *deleted_ = true;
  }
  bool validate(X3D::X3DNode* node) const override {
    ++calls;
    seen = node;
    return answer_;
  }
  // Mutable because validate is const but has to record its calls.
  mutable int calls = 0;
  // Only for comparing addresses: after a rejected load the node it points to has been freed.
  mutable X3D::X3DNode* seen = nullptr;

private:
  bool answer_;
  bool* deleted_;
};

// Gives each test two scene files in its own directory and checks for leaked nodes at the end. A
// test must therefore release the scenes it received before it returns.
class LoaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    baseline_ = liveX3DNodes();
    // One dated meta element gives one entry in the process history, and the Transform with its
    // Group is shared by DEF and USE. Later tests rely on both.
    writeFile(dir_.file("scene.x3d"),
              "<X3D><head><meta content='first' date='01-01-2020 00:00:00'/></head>"
              "<Scene><Transform DEF='t'><Group/></Transform><Transform USE='t'/></Scene></X3D>");
    writeFile(dir_.file("other.x3d"), "<X3D><Scene><Group/></Scene></X3D>");
  }
  void TearDown() override { EXPECT_EQ(liveX3DNodes(), baseline_); }

  std::string file(const char* name) const { return dir_.file(name); }

  TempDir dir_;
  int baseline_ = 0;
};

}  // namespace

TEST_F(LoaderTest, WithoutValidationTheValidatorIsNeverAsked) {
  X3D::Loader loader;
  // Answers false, so a scene coming back shows that the answer was not used. The loader owns the
  // validator once it is set.
  auto* validator = new ScriptedValidator(false);
  loader.setFileValidator(validator);
  X3D::Scene* scene = loader.load(file("scene.x3d").c_str(), false);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(validator->calls, 0);
  releaseGraph(scene);
}

TEST_F(LoaderTest, WithValidationTheValidatorDecides) {
  X3D::Loader loader;
  auto* accepting = new ScriptedValidator(true);
  loader.setFileValidator(accepting);
  X3D::Scene* scene = loader.load(file("scene.x3d").c_str(), true);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(accepting->calls, 1);
  EXPECT_EQ(accepting->seen, scene);
  releaseGraph(scene);

  auto* rejecting = new ScriptedValidator(false);
  // Setting another validator deletes the previous one, so accepting must not be used from here
  // on.
  loader.setFileValidator(rejecting);
  EXPECT_EQ(loader.load(file("scene.x3d").c_str(), true), nullptr);
  EXPECT_EQ(rejecting->calls, 1);
  // TearDown: the rejected graph, shared Transform included, is gone.
}

TEST_F(LoaderTest, WithoutAValidatorScenesComeUnvalidated) {
  X3D::Loader loader;
  bool deleted = false;
  auto* validator = new ScriptedValidator(false, &deleted);
  loader.setFileValidator(validator);
  // Setting the held pointer again must not delete it, or the loader would keep a dangling
  // pointer.
  loader.setFileValidator(validator);  // the same object stays
  EXPECT_FALSE(deleted);
  loader.setFileValidator(nullptr);  // the replaced one is deleted
  EXPECT_TRUE(deleted);
  EXPECT_EQ(loader.getFileValidator(), nullptr);
  // Validation is requested but no validator is held: the scene is returned as if it had not been
  // requested.
  X3D::Scene* scene = loader.load(file("scene.x3d").c_str(), true);
  ASSERT_NE(scene, nullptr);
  releaseGraph(scene);
}

TEST_F(LoaderTest, TheLoaderDeletesTheValidatorItHolds) {
  bool deleted = false;
  {
    // The inner block ends the life of the loader before the flag is read.
    X3D::Loader loader;
    loader.setFileValidator(new ScriptedValidator(true, &deleted));
  }
  EXPECT_TRUE(deleted);
}

TEST_F(LoaderTest, SuccessiveLoadsGiveIndependentScenes) {
  X3D::Loader loader;
  X3D::Scene* first = loader.load(file("scene.x3d").c_str(), false);
  X3D::Scene* second = loader.load(file("other.x3d").c_str(), false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->getProcessHistory().getProcessMap().size(), 1u);
  // The second file has no dated meta element. An entry here would have been carried over from the
  // first load.
  EXPECT_TRUE(second->getProcessHistory().getProcessMap().empty());
  EXPECT_EQ(describe(second), "Scene(Group)");
  releaseGraph(first);
  releaseGraph(second);
}

TEST_F(LoaderTest, TheStandardValidatorReportsEachNodeOnce) {
  X3D::Loader loader;
  LogCapture log;
  X3D::Scene* scene = loader.load(file("scene.x3d").c_str(), true);
  ASSERT_NE(scene, nullptr);
  // The shared Transform and its Group are reported once, not once per parent.
  EXPECT_THAT(log.lines(), ElementsAre("node 0 Scene", "node 1 Transform", "node 2 Group"));
  releaseGraph(scene);
}

TEST_F(LoaderTest, ALoaderWithoutAReaderGivesNull) {
  // Derives from the base loader and sets nothing up, so it has no reader to hand the file to.
  struct Bare : X3DLoader {};
  Bare bare;
  EXPECT_EQ(bare.load(file("scene.x3d").c_str(), false), nullptr);
  // Without a validator to pass them on to, both setters must still accept null.
  bare.setWalkerForFileValidator(nullptr);
  bare.setComponentVisitorForFileValidator(nullptr);
}

TEST_F(LoaderTest, AFaceSetWithIndicesOutsideItsCoordinatesFailsValidation) {
  X3D::Loader loader;
  // Registers the creators for shape elements that the two face set files need with this loader.
  addShapeElements(loader);
  const std::string bad = readerFixture("ifs_bad_index.x3d");
  {
    LogCapture log;
    EXPECT_EQ(loader.load(bad.c_str(), true), nullptr);
    // The walk goes on after a fault: nodes 4 to 7 are still reported although node 3 already
    // decided the result.
    EXPECT_THAT(log.lines(),
                ElementsAre("node 0 Scene", "node 1 Transform", "node 2 Shape",
                            "node 3 IndexedFaceSet", "  '->coordinate 4 doesn't exist!",
                            "node 4 Coordinate", "node 5 Appearance", "node 6 Material",
                            "node 7 Transform"));
    EXPECT_EQ(liveX3DNodes(), baseline_);
  }
  {
    LogCapture log;
    X3D::Scene* scene = loader.load(bad.c_str(), false);
    ASSERT_NE(scene, nullptr);
    EXPECT_THAT(log.lines(), ::testing::IsEmpty());
    releaseGraph(scene);
  }
  {
    LogCapture log;
    X3D::Scene* scene = loader.load(readerFixture("ifs_valid.x3d").c_str(), true);
    ASSERT_NE(scene, nullptr);
    // Numbering resumes at 8 because the rejected scene used 0 to 7. The load without validation
    // in between used no numbers.
    EXPECT_THAT(log.lines(), ElementsAre("node 8 Scene", "node 9 Shape", "node 10 IndexedFaceSet",
                                         "node 11 Color", "node 12 Coordinate"));
    releaseGraph(scene);
  }
}

TEST_F(LoaderTest, TheProcessWideInstanceIsOneStandardLoader) {
  X3D::Loader* shared = X3D::Loader::getInstance();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(X3D::Loader::getInstance(), shared);
  EXPECT_NE(shared->getCreator(), nullptr);
  EXPECT_NE(shared->getXmlLoader(), nullptr);
  EXPECT_NE(shared->getFileValidator(), nullptr);
  // Loads with validation through the shared instance, whose validator stays in place for later
  // users; only the scene belongs to the test.
  X3D::Scene* scene = shared->load(file("scene.x3d").c_str(), true);
  ASSERT_NE(scene, nullptr);
  // The description follows paths, so the one shared Transform is written out below the Scene
  // twice.
  EXPECT_EQ(describe(scene), "Scene(Transform#t(Group) Transform#t(Group))");
  releaseGraph(scene);
}
