// The Inline loader on the fixtures of tests/data/inline (see its README) and on
// graphs built here: content in the Inline's place, urls relative to the file
// holding the Inline, expansion that always ends, the working directory kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;

namespace {

std::string fixture(const std::string& name) { return std::string(VORLAN_TEST_DATA_DIR) + "/inline/" + name; }

const std::string invalidUrl = "InlineLoaderNetworkingVisitor::enterInline: invalid url in Inline node!";

// A loader for the fixtures and an Inline loader; the log without the file
// validator's report lines.
class Expansion {
public:
  Scene* read(const std::string& file) { return reader_.load(file.c_str(), false); }
  void expand(X3DNode* node, bool force = false) {
    LogCapture capture;
    StdoutCapture quiet;
    inlines_.load(node, force);
    log_.clear();
    for (const std::string& line : capture.lines())
      if (line.compare(0, 5, "node ") != 0) log_.push_back(line);
  }
  const std::vector<std::string>& log() const { return log_; }

private:
  Loader reader_;
  InlineLoader inlines_;
  std::vector<std::string> log_;
};

}  // namespace

// Nested Inlines in sub-directories, one in a Switch, one directly under the
// Scene, one missing; read from another working directory.
TEST(InlineLoader, PutsContentInTheInlinesPlaceReadingUrlsFromTheFileHoldingThem) {
  Expansion expansion;
  Scene* scene = expansion.read(fixture("main.x3d"));
  ASSERT_TRUE(scene);
  const std::string before = currentDirectory();
  expansion.expand(scene);
  EXPECT_EQ(currentDirectory(), before);
  EXPECT_EQ(describe(scene),
            "Scene("
            "Group#Holder(Transform#Before Transform#ChildA(Group#Shared) Transform#Leaf "
            "Transform#ChildB(Group#Shared) Transform#After) "
            "Switch#Choice(Transform#First Group(Transform#ChildA(Group#Shared) Transform#Leaf "
            "Transform#ChildB(Group#Shared)) Transform#Chosen) "
            "Transform#Leaf)");
  EXPECT_EQ(expansion.log(), std::vector<std::string>{invalidUrl});

  // The Switch still selects the child it selected; DEF/USE sharing inside an
  // inlined file stays one node with both parents.
  auto* choice = dynamic_cast<Switch*>(*std::next(scene->getChildren().begin()));
  ASSERT_TRUE(choice);
  EXPECT_EQ((*std::next(choice->getChildren().begin(), choice->getWhichChoice()))->getName(), "Chosen");
  auto* holder = dynamic_cast<Group*>(scene->getChildren().front());
  ASSERT_TRUE(holder);
  X3DNode* childA = *std::next(holder->getChildren().begin());
  X3DNode* shared = dynamic_cast<Transform*>(childA)->getChildren().front();
  EXPECT_EQ(shared->getParentCount(), 2u);
  releaseGraph(scene);
}

TEST(InlineLoader, AFileInliningItselfIsExpandedAtMostOncePerChain) {
  struct Case {
    const char* what;
    std::string file;  // read and expanded; empty: a scene built here holding an Inline of self.x3d
    std::string graph;
    std::string logged;  // the file named by the line
  } cases[] = {
      {"the file itself", fixture("self.x3d"), "Scene(Transform#Self)", fixture("self.x3d")},
      {"two files inlining each other", fixture("loop/a.x3d"), "Scene(Transform#A Transform#B)",
       fixture("loop/a.x3d")},
      {"a scene of no file inlining the file", "", "Scene(Transform#Self)", fixture("self.x3d")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Expansion expansion;
    Scene* scene;
    if (c.file.empty()) {
      scene = new Scene;
      auto* node = new Inline;
      node->setUrl(MFString{SFString(fixture("self.x3d"))});
      scene->addChild(node);
    } else {
      scene = expansion.read(c.file);
    }
    ASSERT_TRUE(scene);
    expansion.expand(scene);
    EXPECT_EQ(describe(scene), c.graph);
    char* canonical = realpath(c.logged.c_str(), nullptr);
    ASSERT_TRUE(canonical);
    EXPECT_EQ(expansion.log(),
              std::vector<std::string>{"InlineLoaderNetworkingVisitor::enterInline: " + std::string(canonical) +
                                       " inlines itself, Inline node removed!"});
    std::free(canonical);
    releaseGraph(scene);
  }
}

// A chain of distinct files, each inlining the next, longer than the limit.
TEST(InlineLoader, ExpansionStopsAtTheDepthLimit) {
  TempDir dir;
  const int files = InlineLoader::maxDepth + 3;
  for (int i = 0; i < files; ++i) {
    std::string body = "<X3D><Scene><Transform DEF=\"T" + std::to_string(i) + "\"/>";
    if (i + 1 < files) body += "<Inline url='\"f" + std::to_string(i + 1) + ".x3d\"'/>";
    ASSERT_TRUE(writeFile(dir.file("f" + std::to_string(i) + ".x3d"), body + "</Scene></X3D>"));
  }
  Expansion expansion;
  Scene* scene = expansion.read(dir.file("f0.x3d"));
  ASSERT_TRUE(scene);
  expansion.expand(scene);
  std::string expected = "Scene(";
  for (int i = 0; i <= InlineLoader::maxDepth; ++i) expected += (i ? " Transform#T" : "Transform#T") + std::to_string(i);
  EXPECT_EQ(describe(scene), expected + ")");
  char* deepest = realpath(dir.file("f" + std::to_string(InlineLoader::maxDepth + 1) + ".x3d").c_str(), nullptr);
  ASSERT_TRUE(deepest);
  EXPECT_EQ(expansion.log(), std::vector<std::string>{"InlineLoaderNetworkingVisitor::enterInline: Inline nodes "
                                                      "nested deeper than 16 files at " +
                                                      std::string(deepest) + ", Inline node removed!"});
  std::free(deepest);
  releaseGraph(scene);
}

TEST(InlineLoader, AnInlineNotToLoadStaysUnlessForced) {
  Expansion expansion;
  Scene* scene = expansion.read(fixture("lazy.x3d"));
  ASSERT_TRUE(scene);
  expansion.expand(scene, false);
  EXPECT_EQ(describe(scene), "Scene(Inline)");
  expansion.expand(scene, true);
  EXPECT_EQ(describe(scene), "Scene(Transform#Leaf)");
  EXPECT_TRUE(expansion.log().empty());
  releaseGraph(scene);
}

// An Inline held by two parents is read once, and its content shared by both,
// also when only forcing expands it. Under a Switch, one-node content takes the
// Inline's place as it is (a Group wraps only content of several nodes).
TEST(InlineLoader, AnInlineWithTwoParentsIsReadOnceAndItsContentShared) {
  struct Case {
    const char* what;
    bool load, force, underSwitch;
    const char* graph;
  };
  const Case cases[] = {
      {"loaded", true, false, false, "Scene(Group(Transform#Leaf) Transform(Group Transform#Leaf))"},
      {"forced", false, true, false, "Scene(Group(Transform#Leaf) Transform(Group Transform#Leaf))"},
      {"neither", false, false, false, "Scene(Group(Inline) Transform(Group Inline))"},
      {"loaded, first under a Switch", true, false, true,
       "Scene(Switch(Transform#Leaf) Transform(Group Transform#Leaf))"},
      {"forced, first under a Switch", false, true, true,
       "Scene(Switch(Transform#Leaf) Transform(Group Transform#Leaf))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Expansion expansion;
    Scene* scene = new Scene;
    scene->setFileName(fixture("main.x3d"));  // urls relative to the fixtures
    X3DGroupingNode* left = c.underSwitch ? static_cast<X3DGroupingNode*>(new Switch) : new Group;
    auto* right = new Transform;
    auto* node = new Inline;
    node->setUrl(MFString{SFString("sub/deeper/leaf.x3d")});
    node->setLoad(c.load);
    scene->addChild(left);
    scene->addChild(right);
    left->addChild(node);
    right->addChild(new Group);
    right->addChild(node);
    expansion.expand(scene, c.force);
    EXPECT_EQ(describe(scene), c.graph);
    EXPECT_EQ(left->getChildren().front(), right->getChildren().back());
    EXPECT_EQ(left->getChildren().front()->getParentCount(), 2u);
    EXPECT_TRUE(expansion.log().empty());
    releaseGraph(scene);
  }
}

// The content takes the Inline's slot: among a Collision's children in order,
// and as its proxy (one node, or one Group around several), never the other.
TEST(InlineLoader, ContentTakesTheSlotOfTheInlineAndACollisionKeepsItsProxy) {
  auto inlineOf = [](const char* url) {
    auto* node = new Inline;
    node->setUrl(MFString{SFString(url)});
    return node;
  };
  auto named = [](X3DNode* node, const char* name) {
    node->setName(name);
    return node;
  };
  Expansion expansion;
  Scene* scene = new Scene;
  scene->setFileName(fixture("main.x3d"));
  auto* single = new Collision;
  single->addChild(named(new Transform, "Before"));
  single->addChild(inlineOf("sub/child.x3d"));
  single->addChild(named(new Transform, "After"));
  single->setProxy(inlineOf("sub/deeper/leaf.x3d"));
  auto* several = new Collision;
  several->addChild(named(new Transform, "Drawn"));
  several->setProxy(inlineOf("sub/child.x3d"));
  scene->addChild(single);
  scene->addChild(several);
  expansion.expand(scene);
  EXPECT_TRUE(expansion.log().empty());

  std::vector<std::string> children;
  for (X3DNode* child : single->getChildren()) children.push_back(describe(child));
  EXPECT_EQ(children, (std::vector<std::string>{"Transform#Before", "Transform#ChildA(Group#Shared)", "Transform#Leaf",
                                                "Transform#ChildB(Group#Shared)", "Transform#After"}));
  EXPECT_EQ(describe(single->getProxy()), "Transform#Leaf");
  EXPECT_NE(single->getProxy(), *std::next(single->getChildren().begin(), 2)) << "each file read gives its own nodes";
  EXPECT_EQ(describe(several), "Collision(Transform#Drawn Group(Transform#ChildA(Group#Shared) Transform#Leaf "
                               "Transform#ChildB(Group#Shared)))");
  EXPECT_EQ(several->getChildren().size(), 1u);
  EXPECT_EQ(describe(several->getProxy()),
            "Group(Transform#ChildA(Group#Shared) Transform#Leaf Transform#ChildB(Group#Shared))");
  releaseGraph(scene);
}

TEST(InlineLoader, UrlsThatNameNoReadableSceneAreRemovedWithALogLine) {
  TempDir dir;
  ASSERT_TRUE(writeFile(dir.file("broken.x3d"), "<X3D><Scene><Group>"));
  ASSERT_TRUE(writeFile(dir.file("group.x3d"), "<X3D><Group/></X3D>"));
  const std::vector<MFString> urls = {MFString{}, MFString{SFString("")}, MFString{SFString("none.x3d")},
                                      MFString{SFString("broken.x3d")}, MFString{SFString("group.x3d")},
                                      MFString{SFString(dir.path())}};
  for (const MFString& url : urls) {
    SCOPED_TRACE(url.empty() ? std::string("(no url)") : std::string(url.front()));
    Expansion expansion;
    Scene* scene = new Scene;
    scene->setFileName(dir.file("scene.x3d"));
    auto* kept = new Transform;
    auto* node = new Inline;
    node->setUrl(url);
    scene->addChild(node);
    scene->addChild(kept);
    expansion.expand(scene);
    EXPECT_EQ(describe(scene), "Scene(Transform)");
    ASSERT_FALSE(expansion.log().empty());
    EXPECT_EQ(expansion.log().back(), invalidUrl);
    releaseGraph(scene);
  }
}

// The node handed to load is the caller's: an Inline there is never deleted.
TEST(InlineLoader, AnInlineHandedToLoadIsKept) {
  Expansion expansion;
  auto* node = new Inline;
  node->setUrl(MFString{SFString(fixture("sub/deeper/leaf.x3d"))});
  expansion.expand(node, true);
  EXPECT_EQ(expansion.log(), std::vector<std::string>{"warning: InlineLoader::load: an Inline at the root has no "
                                                      "parent to take its content, it is not expanded!"});
  EXPECT_EQ(node->getUrl().size(), 1u);
  delete node;
}

TEST(InlineLoader, TheWorkingDirectoryIsKeptWhenASceneDirectoryCannotBeEntered) {
  Expansion expansion;
  Scene* scene = new Scene;
  scene->setFileName("/no/such/folder/scene.x3d");
  auto* node = new Inline;
  node->setUrl(MFString{SFString(fixture("sub/deeper/leaf.x3d"))});
  scene->addChild(node);
  const std::string before = currentDirectory();
  expansion.expand(scene);
  EXPECT_EQ(currentDirectory(), before);
  EXPECT_EQ(describe(scene), "Scene(Transform#Leaf)");
  // Once per pass: the one that expands and the one that finds nothing more.
  const std::string line =
      "InlineLoaderCoreVisitor::enterScene: unable to set the current working directory to /no/such/folder/!";
  EXPECT_EQ(expansion.log(), (std::vector<std::string>{line, line}));
  releaseGraph(scene);
}

// A Switch counts its children: there an Inline that brings nothing keeps its
// place as an empty Group, so the choice stays on the same child. Elsewhere it
// goes; one Inline held by both shows both.
TEST(InlineLoader, AnInlineThatBringsNothingKeepsItsPlaceUnderASwitchOnly) {
  TempDir dir;
  ASSERT_TRUE(writeFile(dir.file("broken.x3d"), "<X3D><Scene><Group>"));
  ASSERT_TRUE(writeFile(dir.file("empty.x3d"), "<X3D><Scene/></X3D>"));
  ASSERT_TRUE(writeFile(dir.file("self.x3d"), "<X3D><Scene><Inline url='\"self.x3d\"'/></Scene></X3D>"));
  const struct {
    const char* what;
    const char* url;
    bool logged;
  } cases[] = {{"a missing file", "missing.x3d", true},
               {"an unreadable file", "broken.x3d", true},
               {"an empty scene", "empty.x3d", false},
               {"a file of nothing but itself", "self.x3d", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Expansion expansion;
    Scene* scene = new Scene;
    scene->setFileName(dir.file("scene.x3d"));
    auto* choice = new Switch;
    auto* holder = new Group;
    auto* node = new Inline;
    node->setUrl(MFString{SFString(c.url)});
    auto* a = new Shape;
    a->setName("A");
    auto* b = new Shape;
    b->setName("B");
    choice->addChild(node);
    choice->addChild(a);
    choice->addChild(b);
    choice->setWhichChoice(1);
    auto* kept = new Transform;
    kept->setName("Kept");
    holder->addChild(kept);
    holder->addChild(node);
    scene->addChild(choice);
    scene->addChild(holder);
    expansion.expand(scene);
    EXPECT_EQ(describe(scene), "Scene(Switch(Group Shape#A Shape#B) Group(Transform#Kept))");
    EXPECT_EQ(*std::next(choice->getChildren().begin(), choice->getWhichChoice()), a);
    EXPECT_EQ(expansion.log().empty(), !c.logged);
    releaseGraph(scene);
  }
}

// A copy of the state is a plain value with a loader of its own; what a pass
// took out and has not yet put in place stays with the state that did it (the
// copy's finish deletes nothing, the instance's deletes the Inline once).
TEST(InlineLoader, AStateCopyIsAPlainValueWithALoaderOfItsOwn) {
  InlineLoaderStateVariables state;
  Group top;
  state.setForce(true);
  state.setPath("/somewhere");
  state.init();
  state.pushNode(&top);
  state.addVisitedNode(new Inline);
  InlineLoaderStateVariables copy(state);
  EXPECT_TRUE(copy.isForced());
  EXPECT_EQ(copy.getPath(), "/somewhere");
  EXPECT_EQ(copy.getTop(), &top);
  EXPECT_TRUE(copy.isWalked(&top));
  ASSERT_TRUE(copy.getLoader());
  EXPECT_NE(copy.getLoader(), state.getLoader());
  copy.finish();
  EXPECT_FALSE(copy.hasInline());
  state.finish();
  EXPECT_TRUE(state.hasInline());

  InlineLoaderStateVariables assigned;
  X3DLoader* own = assigned.getLoader();
  assigned = copy;
  EXPECT_EQ(assigned.getLoader(), own);
  EXPECT_TRUE(assigned.isForced());
  EXPECT_EQ(assigned.getPath(), "/somewhere");
}
