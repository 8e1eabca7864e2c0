// The scene saver without the reader: exact documents, names, escaping, and how
// files are replaced. Written files are checked by an independent XML parse.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

#include "XmlCheck.h"
#include "support/Capture.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::LogCapture;
using vorlan_test::TempDir;
using vorlan_test::XmlElement;
using vorlan_test::parseXmlFile;
using vorlan_test::readFile;

namespace {

// A node with a text attribute, written through the node mechanism (which
// escapes the markup characters, and nothing else).
class TextNode : public X3DChildNode {
public:
  TextNode() { defineTypeName(this, "TextNode", "Grouping", ""); }
  // Delegates so that the type name is defined here too; the saver test later looks for an element
  // called TextNode.
  explicit TextNode(const SFString& value) : TextNode() { text = value; }
  SFString& write(SFString& out) const override { return appendAttribute(out, "text", text); }
  SFString text;
};

// A node whose write throws while armed, as a caller's node class might.
class ThrowingNode : public X3DChildNode {
public:
  ThrowingNode() { defineTypeName(this, "ThrowingNode", "Grouping", ""); }
  SFString& write(SFString& out) const override {
    if (armed) throw std::runtime_error("write failed");
    return out;
  }
  // Starts out true, so a test has to clear it before the node can be saved. Once cleared, write
  // adds nothing and the node comes out as a bare element.
  bool armed = true;
};

// Start of an expected document for a scene with an empty process history. With history entries,
// meta lines stand between the two head tags, so such a test spells out its text in full.
const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n  <head>\n  </head>\n";

// Takes the root of a graph; the tests call it once per scene and do not release shared children
// on their own.
void release(X3DAbstractNode* root) { MemReleaser::getInstance()->release(root, false); }

template <class T>
T* named(const char* name) {
  T* node = new T;
  node->setName(name);
  return node;
}

// Saves into a fresh file and gives its text.
std::string saved(Scene* scene, const TempDir& dir, const std::string& name = "out.x3d") {
  // The saver lives for this call only. When no other saver is alive, generated names therefore
  // start again at _vorlanN0 with each call; a test that keeps its own saver shares that saver's
  // state with this one.
  SceneSaver saver;
  saver.saveAs(scene, dir.file(name));
  return readFile(dir.file(name));
}

// Runs `save` with writes stopping at 4096 bytes of any file.
void withSmallFileSizeLimit(const std::function<void()>& save) {
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit fails with an error instead, which the saver can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  // A failed ASSERT returns from this function, which is why it gives back nothing; the save is
  // then not run.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Lowers the soft limit and leaves the hard one alone, because a process without privileges may
  // raise its soft limit again only up to the hard one.
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  save();
  // Reached when save returns normally, so the callers pass saves that report their failure
  // through the log and do not throw.
  setrlimit(RLIMIT_FSIZE, &saved);
}

// The names come in whatever order readdir gives, so sort them before comparing with a list. A
// folder that cannot be opened gives an empty list, just as an empty folder does.
std::vector<std::string> directoryEntries(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* d = opendir(path.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

}  // namespace

TEST(SceneSaver, WritesTheDocumentFrameAndTheHistory) {
  TempDir dir;
  Scene* scene = new Scene;
  EXPECT_EQ(saved(scene, dir), head + "  <Scene/>\n</X3D>\n");

  std::tm first{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 stand for December 2026. The hour,
  // minute and second 9, 5 and 3 are written with two digits, as 09:05:03.
  first.tm_year = 126, first.tm_mon = 11, first.tm_mday = 20, first.tm_hour = 9, first.tm_min = 5,
  first.tm_sec = 3;
  scene->getProcessHistory().addEntry("X3D::CoordMerger", first);
  scene->getProcessHistory().addEntry("X3D::WorldCoordTranslator", first);
  scene->setBBoxSize(SFVec3f(1, 2, 3));
  // History entries appear in the order they were added. The scene's box size was left out of the
  // first save and is written now that it has been set.
  EXPECT_EQ(saved(scene, dir),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n  <head>\n"
            "    <meta name=\"process\" content=\"X3D::CoordMerger\" date=\"12-21-2026 09:05:03\"/>\n"
            "    <meta name=\"process\" content=\"X3D::WorldCoordTranslator\" date=\"12-21-2026 09:05:03\"/>\n"
            "  </head>\n  <Scene bboxSize=\"1 2 3\"/>\n</X3D>\n");
  release(scene);
}

TEST(SceneSaver, IndentsChildrenAndWritesASharedNodeOnceThenAsUse) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* left = new Transform;
  auto* right = new Transform;
  auto* shared = new Group;
  auto* leaf = new Switch;
  left->setTranslation(SFVec3f(1, 0, 0));
  leaf->setWhichChoice(0);
  scene->addChild(left);
  scene->addChild(right);
  // Being listed under both transforms makes this group shared, so it is given a name and a DEF.
  // The Switch below it has one parent and stays unnamed, and it is not written again under the
  // USE line.
  left->addChild(shared);
  right->addChild(shared);
  shared->addChild(leaf);
  const std::string expected = head +
                               "  <Scene>\n"
                               "    <Transform translation=\"1 0 0\">\n"
                               "      <Group DEF=\"_vorlanN0\">\n"
                               "        <Switch whichChoice=\"0\"/>\n"
                               "      </Group>\n"
                               "    </Transform>\n"
                               "    <Transform>\n"
                               "      <Group USE=\"_vorlanN0\"/>\n"
                               "    </Transform>\n"
                               "  </Scene>\n"
                               "</X3D>\n";
  EXPECT_EQ(saved(scene, dir), expected);
  // The name stays on the node, and a second save writes the same text.
  EXPECT_EQ(shared->getName(), "_vorlanN0");
  EXPECT_EQ(saved(scene, dir), expected);
  release(scene);
}

// The counter moves on by the number of times a candidate is found among the names in use. With
// _vorlanN0 listed once it goes from 0 to 1. Listed twice, it goes from 0 to 2, and _vorlanN1 is
// passed over although no node has it.
TEST(SceneSaver, NamedNodesKeepTheirNamesAndGeneratedNamesSkipNamesInUse) {
  struct Case {
    const char* what;
    int parentsOfTheNamedNode;  // the node named "_vorlanN0"
    const char* expectedName;   // of the unnamed shared node
  } cases[] = {{"a name in use once", 1, "_vorlanN1"}, {"a name listed twice", 2, "_vorlanN2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Scene* scene = new Scene;
    auto* named = new Group;
    named->setName("_vorlanN0");
    auto* keeps = new Group;
    keeps->setName("kept");
    auto* unnamed = new Group;
    auto* a = new Transform;
    auto* b = new Transform;
    scene->addChild(a);
    scene->addChild(b);
    // The first round puts the named node under a, the second under b, so that a walk through the
    // graph meets its name once or twice.
    for (int i = 0; i < c.parentsOfTheNamedNode; ++i) (i ? b : a)->addChild(named);
    a->addChild(keeps);
    a->addChild(unnamed);
    b->addChild(unnamed);
    std::string text = saved(scene, dir);
    EXPECT_EQ(unnamed->getName(), c.expectedName);
    EXPECT_EQ(keeps->getName(), "kept");
    EXPECT_NE(text.find("<Group DEF=\"kept\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("<Group USE=\"") + c.expectedName + "\"/>"), std::string::npos) << text;
    release(scene);
  }
}

// USE lines count as content. The holder writes no child in full, yet it needs an opening and a
// closing line around them and must not end in a self-closing tag.
TEST(SceneSaver, ANodeWhoseChildrenAreAllUseLinesGetsItsClosingLine) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* shared = new Group;
  auto* holder = new Group;
  scene->addChild(shared);
  scene->addChild(holder);
  holder->addChild(shared);
  holder->addChild(shared);
  EXPECT_EQ(saved(scene, dir), head +
                                   "  <Scene>\n"
                                   "    <Group DEF=\"_vorlanN0\"/>\n"
                                   "    <Group>\n"
                                   "      <Group USE=\"_vorlanN0\"/>\n"
                                   "      <Group USE=\"_vorlanN0\"/>\n"
                                   "    </Group>\n"
                                   "  </Scene>\n"
                                   "</X3D>\n");
  release(scene);
}

// Two different nodes with one name: the file must let every USE find its node.
TEST(SceneSaver, NodesSharingOneNameAreWrittenUnderDistinctNames) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* first = new Group;
  auto* second = new Transform;
  auto* taken = new Switch;
  first->setName("S");
  second->setName("S");
  // This name belongs to the node written last, yet it already counts as taken when the second S
  // is renamed. S_1 is therefore skipped and the Transform becomes S_2, which is only possible if
  // names are gathered before writing starts.
  taken->setName("S_1");
  auto* holder = new Group;
  scene->addChild(first);
  scene->addChild(second);
  scene->addChild(holder);
  // Listed in the reverse order of their definitions, so that each USE has to carry the name its
  // own node was written under: S_2 for the Transform and S for the Group.
  holder->addChild(second);
  holder->addChild(first);
  holder->addChild(taken);
  EXPECT_EQ(saved(scene, dir), head +
                                   "  <Scene>\n"
                                   "    <Group DEF=\"S\"/>\n"
                                   "    <Transform DEF=\"S_2\"/>\n"
                                   "    <Group>\n"
                                   "      <Transform USE=\"S_2\"/>\n"
                                   "      <Group USE=\"S\"/>\n"
                                   "      <Switch DEF=\"S_1\"/>\n"
                                   "    </Group>\n"
                                   "  </Scene>\n"
                                   "</X3D>\n");
  EXPECT_EQ(first->getName(), "S");
  EXPECT_EQ(second->getName(), "S_2");
  release(scene);
}

// Names, history texts and node values hold whatever: the file stays well-formed
// and a parser gives back what was held, where XML can hold it.
TEST(SceneSaver, NamesHistoryAndValuesAreWrittenAsWellFormedXml) {
  TempDir dir;
  // Bytes that form no character XML allows are replaced one by one with U+FFFD, which is EF BF BD
  // in UTF-8. The cut sequence E2 82 gives two replacements, and the encoded surrogate ED A0 80
  // gives three. Tab, line feed, carriage return and 7F are allowed and come back unchanged.
  const struct {
    std::string held;
    std::string parsed;  // what XML can hold of it
  } texts[] = {
      {"a&b<c>\"d'", "a&b<c>\"d'"},
      {"tab\tline\ncr\r", "tab\tline\ncr\r"},
      {"gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {std::string("ctl\x01\x1F", 5) + "\x7F", "ctl\xEF\xBF\xBD\xEF\xBF\xBD\x7F"},
      {"latin1 \xE9 cut \xE2\x82 surrogate \xED\xA0\x80", "latin1 \xEF\xBF\xBD cut \xEF\xBF\xBD\xEF\xBF\xBD surrogate "
                                                     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"nonchar \xEF\xBF\xBF overlong \xC0\xAF", "nonchar \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD overlong "
                                                  "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.held);
    Scene* scene = new Scene;
    std::tm time{};
    time.tm_year = 100;
    scene->getProcessHistory().addEntry(t.held, time);
    auto* node = new TextNode(t.held);
    auto* holder = new Group;
    node->setName(t.held);
    scene->addChild(node);
    scene->addChild(holder);
    // The second listing makes the saver write a USE line, so the name is checked both where it is
    // defined and where it is referred to.
    holder->addChild(node);
    LogCapture log;
    saved(scene, dir);
    const bool replaced = t.held != t.parsed;
    // The text sits in the history, the node's name and its attribute, and may hold several bad
    // bytes, but one save gives a single warning.
    EXPECT_EQ(log.lines().size(), replaced ? 1u : 0u);
    if (replaced && !log.lines().empty()) {
      EXPECT_EQ(log.lines()[0], "warning: SceneSaver::saveAs: characters that XML cannot hold were "
                                "written as U+FFFD in " + dir.file("out.x3d"));
    }
    std::vector<XmlElement> elements;
    std::string error;
    ASSERT_TRUE(parseXmlFile(dir.file("out.x3d"), &elements, &error)) << error;
    // In document order these are X3D, head, meta, Scene, the TextNode with its DEF, the Group,
    // and the TextNode written as USE; the indexes below rely on this.
    ASSERT_EQ(elements.size(), 7u);
    EXPECT_EQ(elements[2].name, "meta");
    // A parser following the standard turns a raw tab or line break inside an attribute into a
    // blank. Getting them back as held means they were written as character references.
    EXPECT_EQ(elements[2].attribute("content"), t.parsed);
    EXPECT_EQ(elements[4].name, "TextNode");
    EXPECT_EQ(elements[4].attribute("DEF"), t.parsed);
    EXPECT_EQ(elements[4].attribute("text"), t.parsed);
    EXPECT_EQ(elements[6].attribute("USE"), t.parsed);
    // The node now carries the name the file holds, so the graph and file agree.
    EXPECT_EQ(node->getName(), t.parsed);
    release(scene);
  }
}

// The three passes against a literal reading of their rules (each walk through
// every path, names in a plain list searched from the front), on random graphs
// with shared nodes, repeated children and names that look generated.
namespace {

// Serves a single save: counter, names and lines are not reset. Names may hold the same name
// several times, and generate depends on those repeats. The list of met nodes is used by two
// passes, first for naming and then for writing.
struct Reference {
  std::vector<std::string> names;
  std::vector<X3DAbstractNode*> met;
  unsigned counter = 0;
  std::vector<std::string> lines;
  std::string tab = "  ";

  bool wasMet(X3DAbstractNode* n) const {
    for (X3DAbstractNode* m : met)
      if (m == n) return true;
    return false;
  }
  // With _vorlanN0 in the list twice, the first round counts 2 and moves the counter to 2;
  // _vorlanN2 is then free and is returned. The counter stays at 2, and since the new name joins
  // the list, the next call counts it once and goes on to 3.
  std::string generate() {
    for (;;) {
      std::string candidate = "_vorlanN" + std::to_string(counter);
      unsigned equal = 0;
      for (const std::string& n : names) equal += n == candidate;
      counter += equal;
      if (!equal) {
        names.push_back(candidate);
        return candidate;
      }
    }
  }
  // Keeps no record of visited nodes, so a name is added once per path leading to its node. It
  // would not end on a cycle; the random scenes have none.
  void get(X3DAbstractNode* n) {
    if (!n->getName().empty()) names.push_back(n->getName());
    for (X3DAbstractNode* c : n->getChildList()) get(c);
  }
  // Walks the children even below a node already met. In a graph without cycles everything under
  // such a node has been met as well, so the repeat names nothing new. Numbers are handed out in
  // the order nodes are first reached.
  void set(X3DAbstractNode* n) {
    if (!wasMet(n)) {
      if (n->getParentCount() >= 2 && n->getName().empty()) n->setName(generate());
      met.push_back(n);
    }
    for (X3DAbstractNode* c : n->getChildList()) set(c);
  }
  void write(X3DAbstractNode* n) {
    lines.push_back(tab);
    // Kept as an index because the children append to the vector, which may move its elements and
    // leave a reference to this line dangling.
    std::size_t opening = lines.size() - 1;
    bool use = wasMet(n);
    lines.back() += "<" + n->getTypeName();
    if (use) {
      lines.back() += " USE=\"" + n->getName() + "\"";
    } else {
      if (!n->getName().empty()) lines.back() += " DEF=\"" + n->getName() + "\"";
      SFString attributes;
      // The cast is unchecked, so each node in the graph must really be an X3DNode. That holds for
      // the Scene, Transform and Group nodes that randomScene builds.
      static_cast<X3DNode*>(n)->write(attributes);
      lines.back() += attributes;
      met.push_back(n);
    }
    tab += "  ";
    if (!use)
      for (X3DAbstractNode* c : n->getChildList()) write(c);
    tab.erase(0, 2);
    // If no line was added since the opening one, the element is empty and closes itself.
    // Otherwise the opening tag is completed and a closing line is added at the same depth.
    if (opening == lines.size() - 1) {
      lines[opening] += "/>";
    } else {
      lines[opening] += ">";
      lines.push_back(tab + "</" + n->getTypeName() + ">");
    }
  }
  std::string save(Scene* scene) {
    get(scene);
    set(scene);
    // The naming pass leaves each node of the graph in this list. Without clearing it, write would
    // take even the root for a repeat and emit a USE line.
    met.clear();
    write(scene);
    std::string text = head;
    for (const std::string& l : lines) text += l + "\n";
    return text + "</X3D>\n";
  }
};

// The same random graph every time for one seed.
Scene* randomScene(unsigned seed) {
  // The standard fixes the number sequence of mt19937 for a seed, and pick uses a plain remainder
  // instead of a library distribution, whose results may differ between implementations.
  std::mt19937 random(seed);
  // n must be above zero, as it is the divisor; hence the check for an empty pool before picking a
  // name.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Scene* scene = new Scene;
  std::vector<X3DGroupingNode*> nodes{scene};
  // The names have a gap at _vorlanN3, so a generated name can land between names in use as well
  // as after them.
  std::vector<std::string> pool{"_vorlanN0", "_vorlanN1", "_vorlanN2", "_vorlanN4", "a", "b"};
  const int count = 2 + pick(14);
  for (int i = 0; i < count; ++i) {
    X3DGroupingNode* node;
    if (pick(2)) {
      auto* t = new Transform;
      if (pick(2)) t->setTranslation(SFVec3f(static_cast<float>(i), 0, 0));
      node = t;
    } else {
      node = new Group;
    }
    if (!pool.empty() && pick(3) == 0) {
      int k = pick(static_cast<int>(pool.size()));
      node->setName(pool[static_cast<std::size_t>(k)]);
      // A name is used for one node at most. This matters because Reference does not rename nodes
      // that share a name, so its text would differ from the saver's.
      pool.erase(pool.begin() + k);
    }
    const int parents = 1 + pick(3);
    // One to three picks, possibly of the same parent, which gives shared nodes as well as
    // repeated children.
    for (int p = 0; p < parents; ++p) nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))]->addChild(node);
    // The node joins the candidates only after its own parents are chosen. Parents are thus older
    // than their children, and no cycle can arise.
    nodes.push_back(node);
  }
  return scene;
}

}  // namespace

TEST(SceneSaver, WritesWhatALiteralWalkThroughEveryPathWrites) {
  TempDir dir;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    // Saving gives names to nodes, so both sides need a graph of their own; reusing one would hand
    // the reference names the saver had already set.
    Scene* ours = randomScene(seed);
    Scene* theirs = randomScene(seed);
    std::string text = saved(ours, dir);  // a fresh saver state: the counter starts at 0
    Reference reference;
    EXPECT_EQ(text, reference.save(theirs));
    release(ours);
    release(theirs);
    // Stops at the first seed that differs, so that one mismatch does not fill the output with
    // hundreds of similar ones.
    if (HasFailure()) break;
  }
}

// The counter moves only past names in use, and keeps its value across saves
// while the state lives.
TEST(SceneSaver, TheNameCounterGoesOnAcrossSavesWhileASaverLives) {
  TempDir dir;
  auto nameAfterSave = [&](SceneSaver& saver, bool withTakenName) {
    Scene* scene = new Scene;
    auto* shared = new Group;
    scene->addChild(shared);
    // The same child listed twice under one parent also counts as shared and receives a name.
    scene->addChild(shared);
    if (withTakenName) {
      auto* taken = new Group;
      taken->setName("_vorlanN0");
      scene->addChild(taken);
    }
    saver.saveAs(scene, dir.file("a.x3d"));
    // Copied before the release, which frees the node.
    SFString name = shared->getName();
    release(scene);
    return name;
  };
  {
    SceneSaver keepsTheState;
    EXPECT_EQ(nameAfterSave(keepsTheState, true), "_vorlanN1");
    // The earlier save moved the counter to 1. This scene has no node called _vorlanN0, but the
    // counter does not go back; and as _vorlanN1 belonged to the earlier scene, it is free again.
    EXPECT_EQ(nameAfterSave(keepsTheState, false), "_vorlanN1");
    SceneSaver second;  // shares the state
    EXPECT_EQ(nameAfterSave(second, false), "_vorlanN1");
  }
  // Both earlier savers are gone by now, so the state starts over with the counter at 0.
  SceneSaver fresh;
  EXPECT_EQ(nameAfterSave(fresh, false), "_vorlanN0");
}

TEST(SceneSaver, ACyclicGraphIsWrittenAndTheSaveEnds) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* a = new Group;
  auto* b = new Group;
  scene->addChild(a);
  a->addChild(b);
  // Closes the cycle and gives a its second parent, so a is named while b is not. When the writer
  // reaches a again below b, it emits a USE line and goes no deeper.
  b->addChild(a);
  EXPECT_EQ(saved(scene, dir), head +
                                   "  <Scene>\n"
                                   "    <Group DEF=\"_vorlanN0\">\n"
                                   "      <Group>\n"
                                   "        <Group USE=\"_vorlanN0\"/>\n"
                                   "      </Group>\n"
                                   "    </Group>\n"
                                   "  </Scene>\n"
                                   "</X3D>\n");
  // Opens the cycle again, so that the graph handed to release is free of cycles.
  b->removeChild(a);
  release(scene);
}

TEST(SceneSaver, SaveUsesTheScenesFileNameAndANullSceneIsReported) {
  TempDir dir;
  Scene* scene = new Scene;
  scene->setFileName(dir.file("own.x3d"));
  SceneSaver saver;
  saver.save(scene);
  EXPECT_EQ(readFile(dir.file("own.x3d")), head + "  <Scene/>\n</X3D>\n");
  LogCapture log;
  saver.save(nullptr);
  saver.saveAs(nullptr, dir.file("null.x3d"));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"unable to write to file, because the Scene is NULL!",
                                                  "unable to write to file, because the Scene is NULL!"}));
  EXPECT_FALSE(vorlan_test::fileExists(dir.file("null.x3d")));
  release(scene);
}

// A file that cannot be written is reported, and nothing half-written is left:
// the previous file stays as it was, and no temporary file remains.
TEST(SceneSaver, AFileThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  TempDir dir;
  Scene* scene = new Scene;
  // Each transform takes more than 40 bytes in the file, so 500 of them come to over 20,000 bytes,
  // well past the 4096 that the limited save may write.
  for (int i = 0; i < 500; ++i) {
    auto* t = new Transform;
    t->setTranslation(SFVec3f(static_cast<float>(i), 1.5f, 2.25f));
    scene->addChild(t);
  }
  ASSERT_TRUE(vorlan_test::writeFile(dir.file("old.x3d"), "old content"));
  ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
  SceneSaver saver;

  const std::string missing = dir.file("no/such/dir/out.x3d");
  const std::string folder = dir.file("folder");
  const std::string empty;
  for (const std::string* name : {&missing, &folder, &empty}) {
    LogCapture log;
    saver.saveAs(scene, *name);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"SceneSaver::saveAs: unable to open file " + *name + "!"});
  }
  {
    // Writing stops at a file-size limit half-way through the file.
    LogCapture log;
    // Here the opening succeeds and the writing fails, which gives a different message. The target
    // already exists, so its old content survives only if it is replaced after the new text is
    // complete.
    withSmallFileSizeLimit([&] { saver.saveAs(scene, dir.file("old.x3d")); });
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"SceneSaver::saveAs: unable to write file " + dir.file("old.x3d") + "!"});
  }
  EXPECT_EQ(readFile(dir.file("old.x3d")), "old content");
  auto entries = directoryEntries(dir.path());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"folder", "old.x3d"}));
  EXPECT_TRUE(directoryEntries(folder).empty());
  release(scene);
}

// Shared unnamed nodes are named only once the file is open: a save that
// cannot open its file leaves the graph as it was.
TEST(SceneSaver, ASaveThatCannotOpenItsFileNamesNoNode) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* left = new Transform;
  auto* right = new Transform;
  auto* shared = new Group;
  scene->addChild(left);
  scene->addChild(right);
  left->addChild(shared);
  right->addChild(shared);
  SceneSaver saver;
  {
    LogCapture log;
    saver.saveAs(scene, dir.file("no/such/dir/out.x3d"));
    EXPECT_EQ(log.lines().size(), 1u);
  }
  EXPECT_EQ(shared->getName(), "");
  saver.saveAs(scene, dir.file("out.x3d"));
  EXPECT_EQ(shared->getName(), "_vorlanN0") << "the failed save took no name either";
  release(scene);
}

// A node's write that throws ends the save: no file appears, and the next save
// writes none of the lines gathered before the throw.
TEST(SceneSaver, AnExceptionDuringASaveLeavesNothingForTheNextSave) {
  TempDir dir;
  Scene* scene = new Scene;
  auto* group = new Group;
  auto* thrower = new ThrowingNode;
  scene->addChild(new Transform);
  scene->addChild(group);
  group->addChild(new Switch);
  // Added last, so that the lines for the Transform, the open Group and the Switch have been
  // gathered when the write throws.
  group->addChild(thrower);
  // Stays alive to the end of the test, so the savers made inside saved share its state. With a
  // fresh state, lines left over from the failed save would go unnoticed.
  SceneSaver saver;
  EXPECT_THROW(saver.saveAs(scene, dir.file("failed.x3d")), std::runtime_error);
  EXPECT_TRUE(directoryEntries(dir.path()).empty()) << "neither the file nor a temporary one";

  Scene* other = new Scene;
  other->addChild(new Group);
  EXPECT_EQ(saved(other, dir), head + "  <Scene>\n    <Group/>\n  </Scene>\n</X3D>\n");
  thrower->armed = false;
  EXPECT_EQ(saved(scene, dir, "again.x3d"), head +
                                                "  <Scene>\n"
                                                "    <Transform/>\n"
                                                "    <Group>\n"
                                                "      <Switch/>\n"
                                                "      <ThrowingNode/>\n"
                                                "    </Group>\n"
                                                "  </Scene>\n"
                                                "</X3D>\n");
  release(other);
  release(scene);
}

// A save that names nodes (shared, sharing a name, holding characters XML
// cannot hold) and then fails gives every node its name back.
TEST(SceneSaver, ASaveThatFailsLeavesEveryNameAsItWas) {
  struct Case {
    const char* what;
    bool throws;
  } cases[] = {{"a node's write throws", true}, {"the file cannot be written whole", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Scene* scene = new Scene;
    auto* left = new Transform;
    auto* right = new Transform;
    auto* shared = new Group;
    auto* first = named<Group>("S");
    auto* second = named<Switch>("S");
    // The literal is split because a hex escape takes in all hex digits that follow; joined, the b
    // would become part of the escape.
    auto* odd = named<Group>("a\x01" "b");
    // The element type is spelled out because the pointers are of different node classes, from
    // which no common list type can be deduced.
    for (X3DNode* child : std::initializer_list<X3DNode*>{left, right, first, second, odd}) scene->addChild(child);
    left->addChild(shared);
    right->addChild(shared);
    // At over 40 bytes a line, 300 transforms exceed the 4096-byte limit used by the second case.
    for (int i = 0; i < 300; ++i) {
      auto* t = new Transform;
      t->setTranslation(SFVec3f(static_cast<float>(i), 1.5f, 2.25f));
      scene->addChild(t);
    }
    auto* thrower = new ThrowingNode;
    thrower->armed = c.throws;
    // Comes after the nodes whose names are checked, so those have been written by the time the
    // throw happens.
    scene->addChild(thrower);
    const std::vector<X3DNode*> nodes{shared, first, second, odd};
    std::vector<SFString> before;
    for (X3DNode* node : nodes) before.push_back(node->getName());

    SceneSaver saver;
    LogCapture log;
    if (c.throws)
      EXPECT_THROW(saver.saveAs(scene, dir.file("out.x3d")), std::runtime_error);
    else
      withSmallFileSizeLimit([&] { saver.saveAs(scene, dir.file("out.x3d")); });
    EXPECT_TRUE(directoryEntries(dir.path()).empty());
    for (std::size_t k = 0; k < nodes.size(); ++k) EXPECT_EQ(nodes[k]->getName(), before[k]) << k;

    // The same scene now saves, and all three kinds of renaming show up: a generated name, a
    // suffix for the second S, and U+FFFD for the control byte. The failed save thus had a graph
    // that calls for new names.
    thrower->armed = false;
    saver.saveAs(scene, dir.file("out.x3d"));
    EXPECT_EQ(shared->getName(), "_vorlanN0");
    EXPECT_EQ(second->getName(), "S_1");
    EXPECT_EQ(odd->getName(), SFString("a\xEF\xBF\xBD" "b"));
    release(scene);
  }
}

// The saver's state copies as a plain value with tables of its own: what the
// copy does leaves the process-wide instance as it was.
TEST(SceneSaver, TheStateCopiesAsAPlainValueWithTablesOfItsOwn) {
  // Held through the test so that the shared state stays alive while it is driven by hand below.
  SceneSaver saver;
  SceneSaverStateVariables* s = SceneSaverStateVariables::getInstance();
  Group node;
  s->init();
  s->addNode(&node);
  s->addName("_vorlanN0");
  s->newLine();
  s->getCurrentLine() += "<Group";
  {
    SceneSaverStateVariables copy(*s);
    EXPECT_NE(&copy, SceneSaverStateVariables::getInstance());
    EXPECT_TRUE(copy.findNode(&node));
    EXPECT_EQ(copy.getOutput(), s->getOutput());
    EXPECT_EQ(copy.getTab(), s->getTab());
    // The copied names include _vorlanN0, so the copy goes on to _vorlanN1. That moves only its
    // own counter and adds the name only to its own table.
    EXPECT_EQ(copy.generateName(), "_vorlanN1");
    copy.newLine();
    copy.finish();
    EXPECT_FALSE(copy.findNode(&node));
  }
  EXPECT_TRUE(s->findNode(&node)) << "the instance keeps its tables";
  EXPECT_EQ(s->getOutput(), MFString({SFString("  <Group")}));
  // Were the name table shared with the copy, _vorlanN1 would be taken by now and this would give
  // _vorlanN2.
  EXPECT_EQ(s->generateName(), "_vorlanN1") << "the copy's counter and names were its own";
  SceneSaverStateVariables assigned;
  assigned = *s;
  EXPECT_TRUE(assigned.findNode(&node));
  // The assignment came after the instance had generated _vorlanN1, so that name was copied along
  // and the next one is _vorlanN2.
  EXPECT_EQ(assigned.generateName(), "_vorlanN2");
  // Empties the process-wide tables while the node still exists; they hold the address of a local
  // object.
  s->finish();
}

TEST(SceneSaver, AReplacedFileKeepsItsModeAndALinkIsWrittenThrough) {
  TempDir dir;
  Scene* scene = new Scene;
  const std::string expected = head + "  <Scene/>\n</X3D>\n";
  ASSERT_TRUE(vorlan_test::writeFile(dir.file("kept.x3d"), "old"));
  ASSERT_EQ(chmod(dir.file("kept.x3d").c_str(), 0640), 0);
  // The target is relative, so it is resolved in the folder that holds the link.
  ASSERT_EQ(symlink("kept.x3d", dir.file("link.x3d").c_str()), 0);
  SceneSaver saver;
  saver.saveAs(scene, dir.file("link.x3d"));
  struct stat info;
  // lstat looks at the link itself, while the stat below follows a path to the file; the two
  // together show that the link was kept and the file behind it rewritten.
  ASSERT_EQ(lstat(dir.file("link.x3d").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  ASSERT_EQ(stat(dir.file("kept.x3d").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(readFile(dir.file("kept.x3d")), expected);

  // A new file gets the usual mode of a new file.
  const mode_t mask = umask(022);
  saver.saveAs(scene, dir.file("new.x3d"));
  // Restores the mask at once, as it belongs to the whole process. With 022 set, the usual 0666
  // for a new file becomes the 0644 expected below.
  umask(mask);
  ASSERT_EQ(stat(dir.file("new.x3d").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  release(scene);
}

// A pipe is no file to replace: the document goes through it.
TEST(SceneSaver, APipeIsWrittenThrough) {
  TempDir dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe for reading normally waits for a writer, which this same thread opens only
  // afterwards. O_NONBLOCK lets the call return at once.
  int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  // Held open until the save is done, so that the reader sees no early end.
  int holder = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(holder, 0);
  std::string received;
  std::thread reader([&] {
    // Back to blocking reads: a read on the empty pipe now waits for the document instead of
    // failing, which would end the loop early.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(n));
  });
  Scene* scene = new Scene;
  SceneSaver saver;
  saver.saveAs(scene, fifo);
  // The reader's loop ends when the last writing end is closed, so this must come before the join,
  // which would otherwise wait forever.
  close(holder);
  reader.join();
  close(fd);
  struct stat info;
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  // A saver that moved a finished temporary file over the name would have left a regular file
  // here.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(received, head + "  <Scene/>\n</X3D>\n");
  release(scene);
}
