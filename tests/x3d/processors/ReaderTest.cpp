// The XML reader: the graph it builds from a file, the per-document rules
// (DEF/USE, skipping, history), and what it refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"
#include "x3d/processors/ShapeCreators.h"

using namespace Vorlan;
using namespace vorlan_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Reads with the parser's validation flag only (no file validator).
X3D::Scene* read(X3D::Loader& loader, const std::string& file, bool validation = false) {
  return loader.getXmlLoader()->load(file.c_str(), validation);
}

std::vector<std::pair<std::string, std::string>> historyOf(X3D::Scene* scene) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& entry : scene->getProcessHistory().getProcessMap())
    entries.emplace_back(entry.first, entry.second);
  return entries;
}

class Reader : public ::testing::Test {
protected:
  void SetUp() override { baseline_ = liveX3DNodes(); }
  // Every test must leave no node behind.
  void TearDown() override { EXPECT_EQ(liveX3DNodes(), baseline_); }

  X3D::Loader loader_;
  int baseline_ = 0;
};

}  // namespace

TEST_F(Reader, HeadMetasWithContentAndDateBecomeTheSceneHistory) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("history.x3d"));
  ASSERT_NE(scene, nullptr);
  // Dates pass through loadTime and come back in their stored layout.
  EXPECT_EQ(historyOf(scene),
            (std::vector<std::pair<std::string, std::string>>{
                {"X3D::CoordMerger", "03-05-2021 14:07:09"},
                {"X3D::SharedCoordComputer", "12-31-2022 23:59:58"}}));
  EXPECT_EQ(describe(scene), "Scene(Group#first)");
  EXPECT_EQ(scene->getFileName(), readerFixture("history.x3d"));
  EXPECT_THAT(log.lines(), IsEmpty());
  releaseGraph(scene);
}

TEST_F(Reader, AUseSharesTheDefNodeWithoutReadingItAgain) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("def_use.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene),
            "Scene(Transform#left(Transform#shared(Group#leaf)) "
            "Transform#right(Transform#shared(Group#leaf)))");
  auto children = scene->getChildList();
  auto* left = children.front();
  auto* right = children.back();
  X3DAbstractNode* sharedFromLeft = left->getChildList().front();
  X3DAbstractNode* sharedFromRight = right->getChildList().front();
  EXPECT_EQ(sharedFromLeft, sharedFromRight);
  EXPECT_EQ(sharedFromLeft->getParentCount(), 2u);
  EXPECT_EQ(static_cast<X3D::Transform*>(sharedFromLeft)->getTranslation(), SFVec3f(0, 2, 0));
  EXPECT_THAT(log.lines(),
              ElementsAre("warning: XercesLoader::startElement: the children of a USE element "
                          "are skipped (Group)!"));
  releaseGraph(scene);
}

// A DEF name given again inside the element of its first node names the later
// node from then on, also once the outer element has closed.
TEST_F(Reader, ANestedDuplicateDefIsTheLaterNode) {
  TempDir dir;
  writeFile(dir.file("twice.x3d"),
            "<X3D><Scene><Transform DEF='A'><Group DEF='A'/><Group USE='A'/></Transform>"
            "<Transform><Group USE='A'/></Transform></Scene></X3D>");
  LogCapture log;
  X3D::Scene* scene = read(loader_, dir.file("twice.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene(Transform#A(Group#A Group#A) Transform(Group#A))");
  X3DAbstractNode* outer = scene->getChildList().front();
  X3DAbstractNode* inner = outer->getChildList().front();
  EXPECT_EQ(outer->getChildList().back(), inner);
  EXPECT_EQ(scene->getChildList().back()->getChildList().front(), inner);
  EXPECT_EQ(inner->getParentCount(), 3u);
  EXPECT_THAT(log.lines(), IsEmpty());
  releaseGraph(scene);
}

TEST_F(Reader, AnUnknownElementIsSkippedWithItsSubtree) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("skip_unknown.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene(Transform#outer(Group#sibling) Group#last)");
  EXPECT_THAT(log.lines(), ElementsAre("warning: Billboard node not implemented!"));
  releaseGraph(scene);
}

TEST_F(Reader, MisplacedDocumentElementsNeverUnbalanceTheStack) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("misplaced.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene#root(Group#inNestedX3D Transform#afterAll)");
  // The late head's meta comes after the scene took its history.
  EXPECT_THAT(historyOf(scene), IsEmpty());
  EXPECT_THAT(log.lines(),
              ElementsAre("warning: meta node not implemented!",
                          "warning: XercesLoader::startElement: the root node is set already, "
                          "the further top-level node Scene is skipped!",
                          "warning: XercesLoader::startElement: the root node is set already, "
                          "the further top-level node Group is skipped!"));
  releaseGraph(scene);
}

TEST_F(Reader, AUseOfAnEnclosingNodeIsRefusedSoNoGraphIsCyclic) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("use_cycle.x3d"));
  ASSERT_NE(scene, nullptr);
  // Only the USE after the inner Transform closed is taken.
  EXPECT_EQ(describe(scene), "Scene(Group#outer(Transform#inner Transform#inner))");
  EXPECT_THAT(log.lines(),
              ElementsAre("XercesLoader::startElement: USE of outer inside its own element is "
                          "refused!",
                          "XercesLoader::startElement: USE of inner inside its own element is "
                          "refused!",
                          "warning: XercesLoader::startElement: USE of the unknown name nowhere!",
                          "X3D::X3DGroupingNode::setChild : cannot add a NULL node!"));
  releaseGraph(scene);
}

TEST_F(Reader, ShortAndNonNumericDatesAreReadWithoutFailing) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("dates.x3d"));
  ASSERT_NE(scene, nullptr);
  auto history = historyOf(scene);
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history[0].first, "short");
  EXPECT_EQ(history[1], (std::pair<std::string, std::string>{"empty", "00-00-0000 00:00:00"}));
  EXPECT_EQ(history[2], (std::pair<std::string, std::string>{"letters", "00-00-0000 00:00:00"}));
  EXPECT_EQ(history[3].first, "long");
  releaseGraph(scene);
}

TEST_F(Reader, ANodeItsParentRefusesIsReleased) {
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("refused_child.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene(Group#kept)");
  EXPECT_THAT(log.lines(), ElementsAre("X3D::X3DGroupingNode::setChild : a node of type "
                                       "Coordinate cannot be a child!"));
  releaseGraph(scene);
  // TearDown checks that the refused Coordinate is gone too.
}

TEST_F(Reader, TextsComeOutInUtf8WhateverTheFileEncoding) {
  struct Case {
    const char* file;
    std::string expected;
  };
  TempDir dir;
  // The same document in UTF-16 (little endian, with a byte order mark).
  const std::u16string text =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><X3D><Scene><Group DEF=\"\u00e9\u6728\"/>"
      u"</Scene></X3D>";
  std::string bytes = "\xff\xfe";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xff));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  ASSERT_TRUE(writeFile(dir.file("utf16.x3d"), bytes));
  const std::string utf16 = dir.file("utf16.x3d");
  const std::string latin1 = readerFixture("latin1.x3d");
  const std::string utf8 = readerFixture("utf8.x3d");
  const Case cases[] = {
      {latin1.c_str(), "Scene(Group#caf\xc3\xa9)"},
      {utf8.c_str(), "Scene(Group#Gr\xc3\xbc\xc3\x9f" "e Group#\xe6\x9c\xa8\xf0\x9f\x8c\xb3)"},
      {utf16.c_str(), "Scene(Group#\xc3\xa9\xe6\x9c\xa8)"},
  };
  for (const Case& c : cases) {
    X3D::Scene* scene = read(loader_, c.file);
    ASSERT_NE(scene, nullptr) << c.file;
    EXPECT_EQ(describe(scene), c.expected) << c.file;
    releaseGraph(scene);
  }
}

// Files that give no scene: null, a line on the log, nothing left allocated.
TEST_F(Reader, FailuresGiveNullWithALogLineAndReleaseWhatWasBuilt) {
  TempDir dir;
  writeFile(dir.file("empty.x3d"), "");
  writeFile(dir.file("text.x3d"), "this is no XML at all");
  writeFile(dir.file("late_error.x3d"),
            "<X3D><Scene><Group DEF='a'/><Transform DEF='b'><Group/></Transform>"
            "<Group DEF='c'></Transform></Scene></X3D>");
  writeFile(dir.file("no_node.x3d"), "<X3D><head/><Unknown><Scene/></Unknown></X3D>");
  // The character reader fails while it is made (found by the fuzzer).
  writeFile(dir.file("bad_byte.x3d"),
            "<?xml version=\"1.0\" encoding\x95\"UTF-8\"?>\n<X3D><Scene/></X3D>\n");
  struct Case {
    std::string file;
    std::string firstLine;
  };
  const Case cases[] = {
      {readerFixture("truncated.x3d"),
       "XercesLoader::fatalError: unexpected end of input at line: 9"},
      {readerFixture("not_scene.x3d"), "XercesLoader::load: the root node of " +
                                           readerFixture("not_scene.x3d") +
                                           " is a Group, not a Scene!"},
      {dir.file("missing.x3d"),
       "XercesLoader::load: unable to open the file " + dir.file("missing.x3d") + "!"},
      {dir.file("nodir/x.x3d"), "XercesLoader::load: unable to set the current working "
                                "directory to " + dir.file("nodir/") + "!"},
      {dir.file("empty.x3d"), "XercesLoader::fatalError: invalid document structure at line: 1"},
      {dir.file("text.x3d"), "XercesLoader::fatalError: invalid document structure at line: 1"},
      {dir.file("late_error.x3d"),
       "XercesLoader::fatalError: expected end of tag 'Group' at line: 1"},
      {dir.file("no_node.x3d"), "warning: Unknown node not implemented!"},
      {dir.file("bad_byte.x3d"), "XercesLoader::load: unexpected Exception!"},
      {readerFixture("bad_content_model.x3d"),
       "XercesLoader::fatalError: parameter entity references are not allowed inside markup in "
       "internal subset at line: 3"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const std::string before = currentDirectory();
    EXPECT_EQ(read(loader_, c.file), nullptr) << c.file;
    EXPECT_EQ(currentDirectory(), before) << c.file;
    ASSERT_FALSE(log.lines().empty()) << c.file;
    EXPECT_EQ(log.lines().front(), c.firstLine) << c.file;
    EXPECT_EQ(liveX3DNodes(), baseline_) << c.file;
  }
}

TEST_F(Reader, EveryLoadStartsClean) {
  TempDir dir;
  writeFile(dir.file("uses.x3d"), "<X3D><Scene><Group USE='first'/></Scene></X3D>");
  X3D::Scene* first = read(loader_, readerFixture("history.x3d"));
  ASSERT_NE(first, nullptr);
  {
    // A failed load after a good one never gives the earlier scene.
    LogCapture log;
    EXPECT_EQ(read(loader_, dir.file("missing.x3d")), nullptr);
    EXPECT_EQ(read(loader_, readerFixture("truncated.x3d")), nullptr);
  }
  LogCapture log;
  X3D::Scene* second = read(loader_, dir.file("uses.x3d"));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(describe(second), "Scene");
  EXPECT_THAT(historyOf(second), IsEmpty());
  EXPECT_THAT(log.lines(),
              ElementsAre("warning: XercesLoader::startElement: USE of the unknown name first!",
                          "X3D::X3DGroupingNode::setChild : cannot add a NULL node!"));
  // The first scene is untouched by what came after.
  EXPECT_EQ(describe(first), "Scene(Group#first)");
  releaseGraph(first);
  releaseGraph(second);
}

// A file that ends while the reader skips a subtree or reads the head leaves
// nothing of that state to the next file on the same loader.
TEST_F(Reader, AFileCutInsideASkippedPartOrTheHeadLeavesTheNextFileWhole) {
  TempDir dir;
  const char* cuts[] = {
      "<X3D><Scene><Unknown><Group><Transform>",                      // an unknown subtree
      "<X3D><Scene><Group DEF='g'/><Group USE='g'>",                   // before a USE's children
      "<X3D><Scene><Group DEF='g'/><Group USE='g'><Transform><Group>",  // among them
      "<X3D><head><meta content='cut' date='01-01-2020 00:00:00'/><meta>",  // inside head
      "<X3D><head>",
  };
  // The next file holds an unknown element with a child, a USE and a history.
  writeFile(dir.file("good.x3d"),
            "<X3D><head><meta content='good' date='02-01-2020 00:00:00'/></head><Scene>"
            "<Group DEF='g'><Transform/></Group><Unknown><Group/></Unknown><Group USE='g'/>"
            "</Scene></X3D>");
  int n = 0;
  for (const char* cut : cuts) {
    const std::string file = dir.file("cut" + std::to_string(n++) + ".x3d");
    writeFile(file, cut);
    {
      LogCapture log;
      EXPECT_EQ(read(loader_, file), nullptr) << cut;
    }
    LogCapture log;
    X3D::Scene* scene = read(loader_, dir.file("good.x3d"));
    ASSERT_NE(scene, nullptr) << cut;
    EXPECT_EQ(describe(scene), "Scene(Group#g(Transform) Group#g(Transform))") << cut;
    EXPECT_EQ(historyOf(scene), (std::vector<std::pair<std::string, std::string>>{
                                    {"good", "02-01-2020 00:00:00"}}))
        << cut;
    EXPECT_THAT(log.lines(), ElementsAre("warning: Unknown node not implemented!")) << cut;
    releaseGraph(scene);
  }
}

TEST_F(Reader, TheFileIsParsedInItsDirectoryAndTheDirectoryIsRestored) {
  TempDir dir;
  WorkingDirectoryGuard guard;
  writeFile(dir.file("scene.x3d"), "<X3D><Scene><Group DEF='here'/></Scene></X3D>");
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const std::string before = currentDirectory();
  struct Case {
    const char* file;
    bool loads;
    std::string directory;  // the absolute directory the scene records
  };
  ASSERT_EQ(mkdir("sub", 0755), 0);
  writeFile("sub/inner.x3d", "<X3D><Scene><Group DEF='inner'/></Scene></X3D>");
  const Case cases[] = {{"scene.x3d", true, before + "/"},
                        {"sub/inner.x3d", true, before + "/sub/"},
                        {"./sub/../scene.x3d", true, before + "/"},
                        {"sub/missing.x3d", false, ""}};
  for (const Case& c : cases) {
    LogCapture log;
    X3D::Scene* scene = read(loader_, c.file);
    EXPECT_EQ(scene != nullptr, c.loads) << c.file;
    EXPECT_EQ(currentDirectory(), before) << c.file;
    if (scene) {
      EXPECT_EQ(scene->getFileName(), c.file);
      EXPECT_EQ(scene->getDirectory(), c.directory);
    }
    releaseGraph(scene);
  }
}

namespace {

// n Groups nested around `inner`.
std::string groups(int n, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < n; ++i) text += "<Group>";
  text += inner;
  for (int i = 0; i < n; ++i) text += "</Group>";
  return text;
}

// A chain of nested Groups, `levels` nodes deep counting the Scene.
std::string nested(int levels, const std::string& inner = "") {
  return "<X3D><Scene>" + groups(levels - 1, inner) + "</Scene></X3D>";
}

int depthOf(X3DAbstractNode* node) {
  int deepest = 0;
  for (X3DAbstractNode* child : node->getChildList()) deepest = std::max(deepest, depthOf(child));
  return deepest + 1;
}

}  // namespace

TEST_F(Reader, GraphsDeeperThanTheLimitAreRefused) {
  constexpr int limit = X3D::XercesLoader::maxDepth;
  static_assert(limit >= 1000);
  // A DEF chain `height` nodes high under the Scene, used `levels` Groups down.
  auto useOf = [](int height, int levels) {
    return "<X3D><Scene><Group DEF='deep'>" + groups(height - 1) + "</Group>" +
           groups(levels, "<Group USE='deep'/>") + "</Scene></X3D>";
  };
  const std::string useRefused =
      "XercesLoader::startElement: USE of deep would make the graph deeper than 1000 levels and is "
      "refused!";
  struct Case {
    const char* what;
    std::string text;
    int depth;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"nodes at the limit", nested(limit), limit, {}},
      {"a node past the limit", nested(limit, "<Transform><Group/></Transform>"), limit,
       {"XercesLoader::startElement: Transform lies deeper than 1000 levels and is skipped with its "
        "subtree!"}},
      // A USE counts with the depth of what it shares: the Scene, the Groups
      // above the USE and the shared chain.
      {"a USE reaching the limit", useOf(500, limit - 1 - 500), limit, {}},
      {"a USE one level past the limit", useOf(500, limit - 500), limit - 500 + 1, {useRefused}},
      {"a USE far past the limit", useOf(600, 600), 601, {useRefused}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    writeFile(dir.file("deep.x3d"), c.text);
    LogCapture log;
    X3D::Scene* scene = read(loader_, dir.file("deep.x3d"));
    ASSERT_NE(scene, nullptr) << c.what;
    EXPECT_EQ(depthOf(scene), c.depth) << c.what;
    EXPECT_EQ(log.lines(), c.lines) << c.what;
    releaseGraph(scene);
  }
}

// Nothing outside the file is ever opened, whatever the validation flag.
TEST_F(Reader, ExternalEntitiesAndDtdsAreNeverRead) {
  for (bool validation : {false, true}) {
    {
      LogCapture log;
      X3D::Scene* scene = read(loader_, readerFixture("external_entity.x3d"), validation);
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(describe(scene), "Scene(Group#before)") << validation;
      EXPECT_THAT(log.lines(), ElementsAre("warning: XercesLoader: the external entity "
                                           "secret.xml is not read!"));
      releaseGraph(scene);
    }
    {
      LogCapture log;
      X3D::Scene* scene = read(loader_, readerFixture("external_parameter_entity.x3d"),
                               validation);
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(describe(scene), "Scene(Group)") << validation;
      EXPECT_THAT(log.lines(), ElementsAre("warning: XercesLoader: the external entity "
                                           "defaults.dtd is not read!"));
      releaseGraph(scene);
    }
    {
      LogCapture log;
      X3D::Scene* scene = read(loader_, readerFixture("external_dtd.x3d"), validation);
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(describe(scene), "Scene(Group)") << validation;
      EXPECT_THAT(log.lines(), IsEmpty());
      releaseGraph(scene);
    }
    {
      LogCapture log;
      X3D::Scene* scene = read(loader_, readerFixture("remote_dtd.x3d"), validation);
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(describe(scene), "Scene(Group#g)") << validation;
      EXPECT_THAT(log.lines(), IsEmpty());
      releaseGraph(scene);
    }
  }
}

namespace {

// The line that refuses a document whose entity references add too much.
std::string entitiesRefused(const std::string& file) {
  return "XercesLoader::load: the entity references in " + file +
         " add more than 1048576 characters; the file is refused!";
}

std::string repeated(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// A document whose internal subset holds `declarations` and whose Scene holds
// `body`.
std::string document(const std::string& declarations, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n" + declarations + "]>\n<X3D><Scene>" + body +
         "</Scene></X3D>\n";
}

std::string entity(const std::string& name, const std::string& text) {
  return "<!ENTITY " + name + " \"" + text + "\">\n";
}

// A document declaring one internal entity of `length` characters and using it
// `uses` times in one attribute value.
std::string entityDocument(std::size_t length, std::size_t uses) {
  return document(entity("e", std::string(length, 'x')),
                  "<Group DEF=\"" + repeated("&e;", uses) + "\"/>");
}

// A document whose internal subset gives Group's DEF a default of `length`
// characters, with `taking` Groups that take it and then `giving` Groups that
// give their own.
std::string defaultsDocument(std::size_t length, std::size_t taking, std::size_t giving = 0) {
  return document("<!ATTLIST Group DEF CDATA \"" + std::string(length, 'd') + "\">\n",
                  repeated("<Group/>", taking) + repeated("<Group DEF=\"own\"/>", giving));
}

// A document of declarations and a Scene body, and what reading it gives.
struct Reading {
  const char* what;
  std::string declarations, body;
  const char* graph;      // null: the file is refused
  std::string line = "";  // the refused file's log line; empty: the budget's
};

// Reads each document with validation off and on; `refusal` gives the budget's
// line for a file.
void expectReadings(X3D::Loader& loader, const std::vector<Reading>& readings,
                    std::string (*refusal)(const std::string&)) {
  TempDir dir;
  const std::string file = dir.file("declared.x3d");
  for (const Reading& r : readings) {
    writeFile(file, document(r.declarations, r.body));
    for (bool validation : {false, true}) {
      LogCapture log;
      X3D::Scene* scene = read(loader, file, validation);
      if (!r.graph) {
        EXPECT_EQ(scene, nullptr) << r.what;
        EXPECT_THAT(log.lines(), ElementsAre(r.line.empty() ? refusal(file) : r.line)) << r.what;
        if (scene) releaseGraph(scene);
        continue;
      }
      if (!scene) {
        ADD_FAILURE() << r.what << ": not read";
        continue;
      }
      EXPECT_EQ(describe(scene), r.graph) << r.what;
      if (!validation) {
        EXPECT_THAT(log.lines(), IsEmpty()) << r.what;
      }
      releaseGraph(scene);
    }
  }
}

}  // namespace

// Each reference is charged with all it expands to when the reader meets it,
// so a bomb is refused before anything is expanded.
TEST_F(Reader, AnEntityExpansionBombIsRefused) {
  for (bool validation : {false, true}) {
    LogCapture log;
    EXPECT_EQ(read(loader_, readerFixture("entity_bomb.x3d"), validation), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre(entitiesRefused(readerFixture("entity_bomb.x3d"))));
  }
}

// A small file claiming many times its size through one long entity, used
// more often in one start tag than the parser allows expansions: the parser's
// bound ends the first reading inside the tag, and the expansions before it are
// bounded by the longest entity, so that they add at most 1 Mi characters.
TEST_F(Reader, AnEntityAmplificationIsRefusedWithinTheExpansionBudget) {
  TempDir dir;
  const std::string file = dir.file("amplified.x3d");
  const std::string text = entityDocument(50000, 20000);
  ASSERT_LT(text.size(), 120000u);
  writeFile(file, text);
  for (bool validation : {false, true}) {
    LogCapture log;
    EXPECT_EQ(read(loader_, file, validation), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines().front(),
                ::testing::StartsWith("XercesLoader::fatalError: parser has encountered more "
                                      "than '20' entity expansions"));
  }
}

TEST_F(Reader, EntitiesWithinTheExpansionBudgetLoad) {
  struct Case {
    std::size_t length, uses;
    const char* refusal;  // null: the file loads
  };
  const Case cases[] = {
      {5, 10000, nullptr},  // short entities: the count bound alone
      {5, 10001, "more than '10000' entity expansions"},
      {1000, 1048, nullptr},  // 1,048,000 characters
      {1000, 1049, "add more than 1048576 characters"},
      {1u << 20, 1, nullptr},
      {(1u << 20) + 1, 1, "add more than 1048576 characters"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string file = dir.file("entities.x3d");
    writeFile(file, entityDocument(c.length, c.uses));
    LogCapture log;
    X3D::Scene* scene = read(loader_, file);
    if (c.refusal) {
      EXPECT_EQ(scene, nullptr) << c.length << " x " << c.uses;
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_THAT(log.lines().front(), ::testing::HasSubstr(c.refusal));
      continue;
    }
    ASSERT_NE(scene, nullptr) << c.length << " x " << c.uses;
    EXPECT_THAT(log.lines(), IsEmpty());
    ASSERT_EQ(scene->getChildList().size(), 1u);
    EXPECT_EQ(scene->getChildList().front()->getName(), std::string(c.length * c.uses, 'x'));
    releaseGraph(scene);
  }
}

// What a document declares costs nothing until it is referenced; a reference
// costs the characters the parser reads for it: the entity's text and those of
// the references nested in it, in content, attribute values and defaults alike.
TEST_F(Reader, ReferencesAreChargedWithWhatTheyExpandTo) {
  const std::string big = entity("big", std::string(400000, 'b')) + entity("s", "small");
  const std::string a = entity("a", std::string(200000, 'x'));
  // 100 references to 1,000 characters: each use reads 100,300.
  const std::string nested =
      entity("x", std::string(1000, 'x')) + entity("y", repeated("&x;", 100));
  const std::string inMarkup = a + entity("g", "<Group class='&a;'/>");
  expectReadings(loader_, {
      {"an unused long entity", big,
       "<Group DEF='&s;'/><Group DEF='x&s;'/><Transform DEF='&s;y'/>",
       "Scene(Group#small Group#xsmall Transform#smally)"},
      {"a long entity used once", big,
       "<Group>&big;</Group><Group DEF='&s;'/><Group DEF='x&s;'/><Transform DEF='&s;y'/>",
       "Scene(Group Group#small Group#xsmall Transform#smally)"},
      {"six uses of 200,000 characters", a + entity("b", "y"),
       "<Group DEF='" + repeated("&a;", 6) + "'/>", nullptr},
      {"declared the other way round", entity("b", "y") + a,
       "<Group DEF='" + repeated("&a;", 6) + "'/>", nullptr},
      {"five uses in content", a, "<Group>" + repeated("&a;", 5) + "</Group>", "Scene(Group)"},
      {"six uses in content", a, "<Group>" + repeated("&a;", 6) + "</Group>", nullptr},
      {"nested references", nested, "<Group>" + repeated("&y;", 10) + "</Group>",
       "Scene(Group)"},
      {"nested references past the budget", nested,
       "<Group>" + repeated("&y;", 11) + "</Group>", nullptr},
      {"references in the markup of an entity", inMarkup, repeated("&g;", 5),
       "Scene(Group Group Group Group Group)"},
      {"references in the markup of an entity past the budget", inMarkup, repeated("&g;", 6),
       nullptr},
      {"references in a default no element takes",
       a + "<!ATTLIST Group class CDATA \"" + repeated("&a;", 5) + "\">\n",
       "<Group DEF='g' class='own'/>", "Scene(Group#g)"},
      {"references in a default past the budget",
       a + "<!ATTLIST Group class CDATA \"" + repeated("&a;", 6) + "\">\n",
       "<Group DEF='g' class='own'/>", nullptr},
      {"a default with a short entity",
       entity("n", "named") + "<!ATTLIST Group DEF CDATA \"&n;!\">\n",
       "<Group/><Group DEF='own'/>", "Scene(Group#named! Group#own)"},
      // The parser reads an entity that references itself twice before it
      // finds the recursion.
      {"a reference of an entity to itself",
       entity("r", "<!--" + std::string(600000, 'r') + "-->&r;"), "<Group>&r;</Group>", nullptr},
  }, entitiesRefused);
}

TEST_F(Reader, ShortInternalEntitiesKeepTheirText) {
  TempDir dir;
  writeFile(dir.file("short.x3d"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE X3D [\n"
            "<!ENTITY who \"Grüße\">\n<!ENTITY two \"&who;&amp;&who;\">\n]>\n"
            "<X3D><Scene><Group DEF=\"&two;!\"/><Transform DEF=\"&who;\"/></Scene></X3D>\n");
  LogCapture log;
  X3D::Scene* scene = read(loader_, dir.file("short.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene(Group#Grüße&Grüße! Transform#Grüße)");
  EXPECT_THAT(log.lines(), IsEmpty());
  releaseGraph(scene);
}

namespace {

// The line that refuses a document whose parameter-entity references add too
// much.
std::string parameterEntitiesRefused(const std::string& file) {
  return "XercesLoader::load: the parameter-entity references in " + file +
         " add more than 1048576 characters; the file is refused!";
}

// A parameter entity's declaration; `text` is written as it stands, so a
// reference in it is written "&#37;name;".
std::string parameterEntity(const std::string& name, const std::string& text) {
  return "<!ENTITY % " + name + " \"" + text + "\">\n";
}

std::string comment(std::size_t length) {
  return "<!--" + std::string(length - 7, 'c') + "-->";
}

// `levels` levels of entities a1, a2... each holding `fan` references to the
// one below, a0 holding `leaf`; the top one is referenced `uses` times.
std::string nestedParameterEntities(int levels, int fan, const std::string& leaf,
                                    std::size_t uses = 1) {
  std::string declarations = parameterEntity("a0", leaf);
  for (int level = 1; level <= levels; ++level)
    declarations += parameterEntity("a" + std::to_string(level),
                                    repeated("&#37;a" + std::to_string(level - 1) + ";", fan));
  return declarations + repeated("%a" + std::to_string(levels) + ";", uses) + "\n";
}

}  // namespace

// The internal subset's parameter-entity references are charged, nested ones
// included, before the parser reads the subset: each expansion counts its
// entity's text, and past 1 Mi characters the file is refused.
TEST_F(Reader, ParameterEntityReferencesAreChargedWithWhatTheyExpandTo) {
  const std::string group = "<Group DEF='g'/>";
  // Declares c, a comment of 10,000 characters, where d is expanded.
  const std::string declaring =
      parameterEntity("d", "<!ENTITY &#37; c '" + comment(10000) + "'>") + "%d;";
  expectReadings(loader_, {
      {"five levels of 16 nested entities", nestedParameterEntities(5, 16, "<!-- x -->"), group,
       nullptr},
      {"six levels", nestedParameterEntities(6, 16, "<!-- x -->"), group, nullptr},
      {"a comment of 10,000 characters read 10,000 times",
       parameterEntity("c", comment(10000)) + repeated("%c;", 10000), group, nullptr},
      {"1 Mi characters in 1,024 references",
       parameterEntity("c", comment(1024)) + repeated("%c;", 1024), group, "Scene(Group#g)"},
      {"one reference more", parameterEntity("c", comment(1024)) + repeated("%c;", 1025), group,
       nullptr},
      // 256 x (16 + 4 x 1,020) characters.
      {"1 Mi characters through nesting", nestedParameterEntities(1, 4, comment(1020), 256),
       group, "Scene(Group#g)"},
      {"a character more", nestedParameterEntities(1, 4, comment(1021), 256), group, nullptr},
      {"an entity declared by an expansion", declaring + repeated("%c;", 103), group,
       "Scene(Group#g)"},
      {"an entity declared by an expansion past the budget", declaring + repeated("%c;", 104),
       group, nullptr},
      {"general entities declared by an expansion",
       parameterEntity("names", "<!ENTITY n 'named'><!ENTITY t '&#38;n;!'>") + "%names;",
       "<Group DEF='&n;'/><Transform DEF='&t;'/>", "Scene(Group#named Transform#named!)"},
      {"the first declaration binds",
       parameterEntity("p", "<!-- short -->") + parameterEntity("p", comment(600000)) +
           "%p;%p;",
       group, "Scene(Group#g)"},
      {"entities not declared, and declared only later, read as nothing",
       "%later;%none;" + parameterEntity("later", comment(600000)) + "%later;", group,
       "Scene(Group#g)"},
      // The parser reads it twice before it finds the recursion.
      {"a reference of an entity to itself",
       parameterEntity("r", comment(600000) + "&#37;r;") + "%r;", group, nullptr},
      {"a reference of an entity to itself within the budget",
       parameterEntity("r", comment(500000) + "&#37;r;") + "%r;", group, nullptr,
       "XercesLoader::fatalError: recursive entity expansion 'r' at line: 4"},
      // References inside markup end the parse before anything is read.
      {"references inside a declaration",
       parameterEntity("p", comment(100000)) + "<!ENTITY e \"" + repeated("%p;", 100) + "\">\n",
       group, nullptr,
       "XercesLoader::fatalError: parameter entity references are not allowed inside markup in "
       "internal subset at line: 4"},
  }, parameterEntitiesRefused);
}

// The subset is read as the parser decodes the file: in UTF-16, and in the
// encoding that the XML declaration names (a byte that is no UTF-8 stands
// before the references).
TEST_F(Reader, ParameterEntitiesAreChargedWhateverTheFileEncoding) {
  const std::string declarations =
      "<!-- caf\xe9 -->\n" + parameterEntity("names", "<!ENTITY n 'caf\xe9'>") + "%names;\n";
  const std::string bomb = declarations + nestedParameterEntities(5, 16, "<!-- x -->");
  const std::string body = "<Group DEF='&n;'/>";
  auto latin1 = [](const std::string& subset, const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE X3D [\n" + subset +
           "]>\n<X3D><Scene>" + content + "</Scene></X3D>\n";
  };
  // Latin-1 bytes as UTF-16 (little endian, with a byte order mark).
  auto utf16 = [](const std::string& text) {
    std::string bytes = "\xff\xfe";
    for (char c : text) {
      bytes.push_back(c);
      bytes.push_back('\0');
    }
    return bytes;
  };
  auto inUtf16 = [&](const std::string& subset) {
    std::string text = latin1(subset, body);
    text.replace(text.find("ISO-8859-1"), 10, "UTF-16");
    return utf16(text);
  };
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"Latin-1", latin1(declarations, body), true},
      {"Latin-1, refused", latin1(bomb, body), false},
      {"UTF-16", inUtf16(declarations), true},
      {"UTF-16, refused", inUtf16(bomb), false},
  };
  TempDir dir;
  const std::string file = dir.file("encoded.x3d");
  for (const Case& c : cases) {
    writeFile(file, c.bytes);
    LogCapture log;
    X3D::Scene* scene = read(loader_, file);
    if (!c.loads) {
      EXPECT_EQ(scene, nullptr) << c.what;
      EXPECT_THAT(log.lines(), ElementsAre(parameterEntitiesRefused(file))) << c.what;
      continue;
    }
    ASSERT_NE(scene, nullptr) << c.what;
    EXPECT_EQ(describe(scene), "Scene(Group#caf\xc3\xa9)") << c.what;
    EXPECT_THAT(log.lines(), IsEmpty()) << c.what;
    releaseGraph(scene);
  }
}

// Defaults from the document's own declarations add text to the elements that
// do not give the attribute themselves: types whose defaults (names and values)
// exceed 64 characters count against a budget of 1 Mi characters.
TEST_F(Reader, AttributeDefaultsCountAgainstTheExpansionBudget) {
  struct Case {
    std::size_t length, taking, giving;
    bool loads;
  };
  const Case cases[] = {
      {61, 20000, 0, true},  // "DEF" and 61 characters: free
      {1000, 1045, 0, true},  // 1045 x 1003 = 1,048,135 characters
      {1000, 1046, 0, false},
      {1000, 1045, 5000, true},  // elements that give DEF take nothing
      {68, 0, 15000, true},  // 15,000 x 71 characters declared, none taken
      {50000, 20000, 0, false},  // a file of 210 KB that would keep 1 GB of names
  };
  TempDir dir;
  const std::string file = dir.file("defaults.x3d");
  const std::string refusal = "XercesLoader::load: the attribute defaults declared in " + file +
                              " add more than 1048576 characters; the file is refused!";
  for (const Case& c : cases) {
    writeFile(file, defaultsDocument(c.length, c.taking, c.giving));
    LogCapture log;
    X3D::Scene* scene = read(loader_, file);
    if (!c.loads) {
      EXPECT_EQ(scene, nullptr) << c.length << " x " << c.taking;
      EXPECT_THAT(log.lines(), ElementsAre(refusal));
      continue;
    }
    ASSERT_NE(scene, nullptr) << c.length << " x " << c.taking << " + " << c.giving;
    EXPECT_THAT(log.lines(), IsEmpty());
    const X3DAbstractNodeList children = scene->getChildList();
    ASSERT_EQ(children.size(), c.taking + c.giving);
    if (c.taking > 0) {
      EXPECT_EQ(children.front()->getName(), std::string(c.length, 'd'));
    }
    if (c.giving > 0) {
      EXPECT_EQ(children.back()->getName(), "own");
    }
    releaseGraph(scene);
  }
  // Many empty defaults count by their names: each Group would carry 10,000
  // attributes.
  std::string text = "<!DOCTYPE X3D [\n<!ATTLIST Group";
  for (int i = 0; i < 10000; ++i) text += " a" + std::to_string(i) + " CDATA \"\"";
  text += ">\n]>\n<X3D><Scene>";
  for (int i = 0; i < 2000; ++i) text += "<Group/>";
  writeFile(file, text + "</Scene></X3D>\n");
  LogCapture log;
  EXPECT_EQ(read(loader_, file), nullptr);
  EXPECT_THAT(log.lines(), ElementsAre(refusal));
}

// Documents without declarations of their own are read by a leaner scanner
// first; where it fails, the full scanner reads the file again, and only the
// lines of that reading reach the log, once.
TEST_F(Reader, AFailedDocumentLogsTheLinesOfOneReading) {
  TempDir dir;
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // The two scanners word this error differently.
      {"<X3D><Scene><Unknown/><Group DEF='a<b'c/></Scene></X3D>",
       {"warning: Unknown node not implemented!",
        "XercesLoader::fatalError: whitespace expected at line: 1"}},
      // A DOCTYPE that the leaner scanner would misread.
      {"<!DOCTYPE X3D SYSTEM \"a>b\">\n<X3D><Scene><Unknown/></Scene></X3D",
       {"warning: Unknown node not implemented!",
        "XercesLoader::fatalError: unterminated end tag 'X3D' at line: 2"}},
  };
  for (const Case& c : cases) {
    writeFile(dir.file("failed.x3d"), c.text);
    LogCapture log;
    EXPECT_EQ(read(loader_, dir.file("failed.x3d")), nullptr) << c.text;
    EXPECT_EQ(log.lines(), c.lines) << c.text;
  }
  // The log goes on as before.
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("skip_unknown.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(log.lines().empty());
  releaseGraph(scene);
}

namespace {

const char* const historyMeta =
    "<head><meta content='X3D::CoordMerger' date='03-05-2021 14:07:09'/></head>";
const std::vector<std::string> historyLines = {"loading time", "mon = 03",  "day = 05",
                                               "year = 2021",  "hour = 14", "min = 07",
                                               "sec = 09"};

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Points the log at standard output (as captured) for its lifetime.
class LogOnStandardOutput {
public:
  LogOnStandardOutput() : saved_(cx3d.std::ios::rdbuf(std::cout.rdbuf())) {}
  LogOnStandardOutput(const LogOnStandardOutput&) = delete;
  LogOnStandardOutput& operator=(const LogOnStandardOutput&) = delete;
  ~LogOnStandardOutput() { cx3d.std::ios::rdbuf(saved_); }

private:
  std::streambuf* saved_;
};

}  // namespace

// Standard output is shown to the user as the log is: what the leaner scanner's
// failed reading printed there (the process history it read) is not printed
// again by the second reading, and where the log writes to standard output
// too, the lines keep their order.
TEST_F(Reader, AFailedDocumentPrintsTheHistoryOfOneReading) {
  TempDir dir;
  const std::string failed = dir.file("failed.x3d");
  writeFile(failed, std::string("<X3D>") + historyMeta +
                        "<Scene><Unknown/><Group DEF='a<b'c/></Scene></X3D>");
  const std::vector<std::string> failure = {
      "warning: Unknown node not implemented!",
      "XercesLoader::fatalError: whitespace expected at line: 1"};
  {
    StdoutCapture out;
    LogCapture log;
    EXPECT_EQ(read(loader_, failed), nullptr);
    EXPECT_EQ(out.lines(), historyLines);
    EXPECT_EQ(log.lines(), failure);
  }
  {
    StdoutCapture out;
    LogOnStandardOutput logged;
    EXPECT_EQ(read(loader_, failed), nullptr);
    EXPECT_EQ(out.lines(), joined(historyLines, failure));
  }
  // A reading that succeeds shows its lines once, in the order written.
  const std::string loads = dir.file("loads.x3d");
  writeFile(loads, std::string("<X3D>") + historyMeta + "<Unknown/><Scene/></X3D>");
  StdoutCapture out;
  LogOnStandardOutput logged;
  X3D::Scene* scene = read(loader_, loads);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(out.lines(), joined(historyLines, {"warning: Unknown node not implemented!"}));
  releaseGraph(scene);
}

TEST_F(Reader, WithValidationTheDocumentsOwnGrammarIsCheckedAndErrorsDoNotReject) {
  {
    LogCapture log;
    X3D::Scene* scene = read(loader_, readerFixture("internal_dtd.x3d"), true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(describe(scene), "Scene(Group#g Transform#undeclared)");
    EXPECT_THAT(log.lines(),
                ElementsAre("XercesLoader::error: no declaration found for element 'Transform' "
                            "at line: 11",
                            "XercesLoader::error: attribute 'DEF' is not declared for element "
                            "'Transform' at line: 11",
                            "XercesLoader::error: element 'Transform' is not allowed for content "
                            "model '(Group)*' at line: 12"));
    releaseGraph(scene);
  }
  {
    // Without validation the grammar is not checked.
    LogCapture log;
    X3D::Scene* scene = read(loader_, readerFixture("internal_dtd.x3d"), false);
    ASSERT_NE(scene, nullptr);
    EXPECT_THAT(log.lines(), IsEmpty());
    releaseGraph(scene);
  }
}

TEST_F(Reader, PredefinedEntitiesAndCharacterReferencesAreNotBounded) {
  // Far more references than the expansion bound allows entity expansions.
  std::string text = "<X3D><Scene>";
  for (int i = 0; i < 30000; ++i) text += "<Group DEF='&lt;&amp;&#65;'/>";
  text += "</Scene></X3D>";
  TempDir dir;
  writeFile(dir.file("many.x3d"), text);
  LogCapture log;
  X3D::Scene* scene = read(loader_, dir.file("many.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getChildList().size(), 30000u);
  EXPECT_EQ(scene->getChildList().front()->getName(), "<&A");
  EXPECT_THAT(log.lines(), IsEmpty());
  releaseGraph(scene);
}

TEST_F(Reader, AReplacedSlotChildIsReleasedAndUseChildrenReplaceNothing) {
  addShapeElements(loader_);
  LogCapture log;
  X3D::Scene* scene = read(loader_, readerFixture("slots.x3d"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(describe(scene), "Scene(Shape#s(Box#kept) Shape#s(Box#kept))");
  EXPECT_THAT(log.lines(),
              ElementsAre("warning: XercesLoader::startElement: the children of a USE element "
                          "are skipped (Box)!"));
  releaseGraph(scene);
  // TearDown: the replaced IndexedFaceSet and its Coordinate are gone too.
}

namespace {

// A node whose reading fails with an exception.
class Throwing : public X3D::X3DChildNode {
public:
  Throwing() { defineTypeName(this, "Throwing", "Testing", ""); }
  void load(const X3DFileElement*) override { throw std::runtime_error("no reading"); }
};

class TestingElements : public X3D::X3DComponentCreator {
public:
  TestingElements() {
    defineComponentName("Testing", "X3D");
    define(makeTypedEntry<Throwing>());
  }
};

}  // namespace

TEST_F(Reader, AnExceptionDuringTheParseGivesNullAndReleasesWhatWasBuilt) {
  loader_.setComponentCreator(new TestingElements);
  TempDir dir;
  writeFile(dir.file("throws.x3d"),
            "<X3D><Scene><Group DEF='a'/><Transform><Group/><Throwing/></Transform></Scene></X3D>");
  const std::string before = currentDirectory();
  LogCapture log;
  EXPECT_EQ(read(loader_, dir.file("throws.x3d")), nullptr);
  EXPECT_EQ(currentDirectory(), before);
  EXPECT_THAT(log.lines(), ElementsAre("XercesLoader::load: unexpected Exception!"));
  // TearDown: nothing is left, the throwing node included. The next load works.
  X3D::Scene* scene = read(loader_, readerFixture("history.x3d"));
  ASSERT_NE(scene, nullptr);
  releaseGraph(scene);
}
