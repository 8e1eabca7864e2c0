// The file validator: its report, the index checks of an indexed face set,
// and its state across validations.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <vorlan/x3d.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d/processors/internal/FaceSetCheck.h>

#include "support/Capture.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;
using ::testing::ElementsAre;

namespace {

// One property node of a face set case: normals, colours or texture coordinates. As
// default-constructed it stands for a node that isn't there.
struct Kind {
  bool present = false;
  // The number of values the node holds, so an index is in range from 0 to count - 1. Zero with
  // present set is an empty node, which fails as soon as a vertex or face needs a value.
  std::size_t count = 0;
  MFInt32 index;
  // False means one value per face instead of one per vertex. The index list then needs one entry
  // per face and no -1 entries.
  bool perVertex = true;
};

// One row of the table: the index lists and counts that go in, then the verdict and log lines that
// must come out. Rows are filled by position, so the order of the fields matters.
struct FaceSetCase {
  const char* what;
  MFInt32 coordIndex;
  // False switches the coordinate check off, whatever points says: the row with index 7 and no
  // points passes. True with points at 0 makes each coordinate index an error.
  bool coordPresent;
  std::size_t points;
  Kind normal, color, texCoord;
  bool valid;
  std::vector<std::string> lines;
};

// Empty text gives an empty vector, which matches the {} of the rows that expect silence. A
// newline at the very end adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The result points into kind's index list and doesn't copy it, so kind must outlive the property.
// The rows of the table do; a temporary Kind would leave the pointer dangling.
FaceSetIndices::Property property(const Kind& kind) {
  FaceSetIndices::Property p;
  p.present = kind.present;
  p.count = kind.count;
  p.index = &kind.index;
  p.perVertex = kind.perVertex;
  return p;
}

Kind none() { return Kind{}; }
// A node that is present with count values. Leaving index empty means there is no index list:
// per-vertex values are then looked up by coordIndex, per-face values by face number.
Kind of(std::size_t count, MFInt32 index = {}, bool perVertex = true) {
  return Kind{true, count, std::move(index), perVertex};
}

}  // namespace

TEST(FaceSetCheck, IndicesAreCheckedAgainstThePropertyNodes) {
  // Index lists run parallel to coordIndex, with its -1 entries counted. Take normalIndex {0, 1}
  // with coordIndex {0, 1, 2, -1, 0, 1, 9, -1}: the third vertex finds no entry, one line is
  // logged and normals are dropped from there on, so the 9 brings no further line. A bad value, in
  // contrast, is logged at each use: the empty Normal node gives three equal lines for its three
  // vertices.
  const FaceSetCase cases[] = {
      {"two valid triangles", {0, 1, 2, -1, 0, 2, 3, -1}, true, 4, none(), none(), none(), true, {}},
      {"a coordinate past the end", {0, 1, 4, -1}, true, 4, none(), none(), none(), false,
       {"  '->coordinate 4 doesn't exist!"}},
      {"a negative coordinate", {0, -2, 1, -1}, true, 4, none(), none(), none(), false,
       {"  '->coordinate -2 doesn't exist!"}},
      {"a last face without -1 is one face", {0, 1, 2}, true, 3, none(), none(), none(), true, {}},
      {"no Coordinate: nothing to check", {0, 1, 7, -1}, false, 0, none(), none(), none(), true,
       {}},
      {"an empty Coordinate with indices", {0, 1, -1}, true, 0, none(), none(), none(), false,
       {"  '->coordinate 0 doesn't exist!", "  '->coordinate 1 doesn't exist!"}},
      {"normalIndex too small at a vertex, then normals unchecked",
       {0, 1, 2, -1, 0, 1, 9, -1}, true, 10, of(3, {0, 1}), none(), none(), false,
       {"  '->normalIndex too small!"}},
      {"per-face colours without colorIndex: the face number", {0, 1, 2, -1, 1, 2, 3, -1, 2, 3, 0, -1},
       true, 4, none(), of(2, {}, false), none(), false, {"  '->color of face 2 doesn't exist!"}},
      {"per-face colorIndex too short", {0, 1, 2, -1, 1, 2, 3, -1}, true, 4, none(),
       of(2, {0}, false), none(), false, {"  '->colorIndex too small!"}},
      {"per-vertex colorIndex without its -1", {0, 1, 2, -1}, true, 3, none(), of(3, {0, 1, 2}),
       none(), false, {" '->colorIndex too small!"}},
      {"a colour index past the end", {0, 1, 2, -1}, true, 3, none(), of(2, {0, 1, 2, -1}), none(),
       false, {"  '->color of index 2 doesn't exist!"}},
      {"per-vertex normals without normalIndex follow coordIndex", {0, 1, 2, -1, 2, 3, 0, -1}, true,
       4, of(3), none(), none(), false, {"  '->normal of index 3 doesn't exist!"}},
      {"per-vertex colours without colorIndex follow coordIndex", {0, 1, 2, -1}, true, 3, none(),
       of(3), none(), true, {}},
      {"texture coordinates without texCoordIndex follow coordIndex", {0, 1, 2, -1, 0, 2, 3, -1},
       true, 4, none(), none(), of(3), false, {"  '->texCoord of index 3 doesn't exist!"}},
      {"texCoordIndex too small", {0, 1, 2, -1, 0, 2, 3, -1}, true, 4, none(), none(),
       of(4, {0, 1, 2, -1}), false, {"  '->texCoordIndex too small!"}},
      {"an empty Normal node with an index", {0, 1, 2, -1}, true, 3, of(0, {0, 0, 0, -1}), none(),
       none(), false,
       {"  '->normal of index 0 doesn't exist!", "  '->normal of index 0 doesn't exist!",
        "  '->normal of index 0 doesn't exist!"}},
      {"an empty per-face colour node", {0, 1, 2, -1}, true, 3, none(), of(0, {}, false), none(),
       false, {"  '->color of face 0 doesn't exist!"}},
      {"a colour node of another class counts as empty", {0, 1, 2, -1}, true, 3, none(),
       of(0, {0, 0, 0, -1}), none(), false,
       {"  '->color of index 0 doesn't exist!", "  '->color of index 0 doesn't exist!",
        "  '->color of index 0 doesn't exist!"}},
      {"empty lists everywhere", {}, true, 0, of(0), of(0), of(0), true, {}},
      {"only -1", {-1}, true, 0, of(0, {}, false), of(0), of(0, {-1}), true, {}},
      {"one index list entry for a long coordIndex", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, 9,
       of(9, {0}), of(9, {0}, false), of(9, {0}), false,
       {"  '->normalIndex too small!", "  '->texCoordIndex too small!"}},
  };
  for (const FaceSetCase& c : cases) {
    // Built anew for each row, so no pointer or count from the row before is left in it.
    FaceSetIndices set;
    set.coordIndex = &c.coordIndex;
    set.coordPresent = c.coordPresent;
    set.points = c.points;
    set.normal = property(c.normal);
    set.color = property(c.color);
    set.texCoord = property(c.texCoord);
    std::ostringstream log;
    EXPECT_EQ(checkFaceSet(set, log), c.valid) << c.what;
    // Compares whole lines in order, leading blanks included, so a change to the wording or
    // spacing of a message must be made in the table too.
    EXPECT_EQ(linesOf(log.str()), c.lines) << c.what;
  }
}

// The validator reads the counts, index lists and per-vertex flags off the real
// property nodes of a face set read from a file: a square of two triangles.
TEST(FileValidator, ChecksFaceSetsAgainstTheirRealPropertyNodes) {
  // The fragment is pasted straight after the coordIndex attribute, inside the still open start
  // tag. It therefore has to close the tag itself: it begins with ">" when it adds no attributes,
  // and with a space when it does.
  struct Case {
    const char* what;
    const char* faceSet;  // attributes and children of the IndexedFaceSet
    bool valid;
    std::vector<std::string> lines;
  };
  // The faces are 0 1 2 and 0 2 3 over four points, so the coordinates are in range and only the
  // property nodes decide. Three colours per vertex lack index 3, which one vertex uses: one line.
  // One colour per face lacks face 1, the second face.
  const Case cases[] = {
      {"ColorRGBA per vertex", R"(><ColorRGBA color="1 0 0 1, 0 1 0 1, 0 0 1 1, 1 1 1 0.5"/>)", true, {}},
      {"ColorRGBA per vertex, one short",
       R"(><ColorRGBA color="1 0 0 1, 0 1 0 1, 0 0 1 1"/>)", false,
       {"  '->color of index 3 doesn't exist!"}},
      {"ColorRGBA per face with colorIndex",
       R"( colorPerVertex="false" colorIndex="1 0"><ColorRGBA color="1 0 0 1, 0 1 0 1"/>)", true, {}},
      {"ColorRGBA per face without colorIndex",
       R"( colorPerVertex="false"><ColorRGBA color="1 0 0 1, 0 1 0 1"/>)", true, {}},
      {"ColorRGBA per face, one short",
       R"( colorPerVertex="false"><ColorRGBA color="1 0 0 1"/>)", false,
       {"  '->color of face 1 doesn't exist!"}},
      {"Normal per vertex with normalIndex",
       R"( normalIndex="3 2 1 -1 0 1 2 -1"><Normal vector="0 0 1, 0 0 1, 0 0 1, 0 0 1"/>)", true, {}},
      {"Normal per vertex without normalIndex",
       R"(><Normal vector="0 0 1, 0 0 1, 0 0 1, 0 0 1"/>)", true, {}},
      {"Normal per face, one per face", R"( normalPerVertex="false"><Normal vector="0 0 1, 0 0 -1"/>)",
       true, {}},
      {"Normal per face with normalIndex",
       R"( normalPerVertex="false" normalIndex="0 0"><Normal vector="0 0 1"/>)", true, {}},
      {"Normal per face, one short", R"( normalPerVertex="false"><Normal vector="0 0 1"/>)", false,
       {"  '->normal of face 1 doesn't exist!"}},
      {"TextureCoordinate with texCoordIndex",
       R"( texCoordIndex="0 1 2 -1 0 2 1 -1"><TextureCoordinate point="0 0, 1 0, 1 1"/>)", true, {}},
      {"TextureCoordinate without texCoordIndex",
       R"(><TextureCoordinate point="0 0, 1 0, 1 1, 0 1"/>)", true, {}},
      {"TextureCoordinate one short", R"(><TextureCoordinate point="0 0, 1 0, 1 1"/>)", false,
       {"  '->texCoord of index 3 doesn't exist!"}},
      {"everything at once",
       R"( colorPerVertex="false" normalPerVertex="false" colorIndex="0 1" texCoordIndex="0 1 2 -1 0 2 1 -1">)"
       R"(<ColorRGBA color="1 0 0 1, 0 1 0 1"/><Normal vector="0 0 1, 0 0 1"/>)"
       R"(<TextureCoordinate point="0 0, 1 0, 1 1"/>)",
       true, {}},
  };
  TempDir dir;
  X3D::Loader loader;
  // One validator serves all rows, and valid rows follow invalid ones, so a failed validation must
  // not spoil the verdict of the next.
  X3D::FileValidator validator;
  for (const Case& c : cases) {
    const std::string file = dir.file("faces.x3d");
    writeFile(file, std::string("<X3D><Scene><Shape><IndexedFaceSet coordIndex=\"0 1 2 -1 0 2 3 -1\"") +
                        c.faceSet + "<Coordinate point=\"0 0 0, 1 0 0, 1 1 0, 0 1 0\"/></IndexedFaceSet>" +
                        "</Shape></Scene></X3D>");
    X3D::Scene* scene = loader.load(file.c_str(), false);
    // Stopping here matters: validate returns true for a null scene, so a failed read could pass
    // for a valid file.
    ASSERT_TRUE(scene) << c.what;
    // Started after the load, so that messages from reading the file don't get among the lines
    // compared.
    LogCapture log;
    EXPECT_EQ(validator.validate(scene), c.valid) << c.what;
    std::vector<std::string> lines;
    // Drops the report lines of the form "node 2 Group" and keeps the faults. The node numbers run
    // on from row to row, so they would differ with the order of the table.
    for (const std::string& line : log.lines())
      if (line.compare(0, 5, "node ") != 0) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.what;
    MemReleaser::getInstance()->release(scene, false);
  }
}

// The graph is a diamond: both Transforms hold the same Group. It is reported below the left one,
// reached first, and left out below the right one, which is why node 3 is a Transform and the last
// line.
TEST(FileValidator, ReportsEveryNodeOnceNumberedOnAcrossValidations) {
  auto* scene = new X3D::Scene;
  auto* shared = new X3D::Group;
  auto* left = new X3D::Transform;
  auto* right = new X3D::Transform;
  scene->setChild(left);
  scene->setChild(right);
  left->setChild(shared);
  right->setChild(shared);
  X3D::FileValidator validator;
  // The numbering is process-wide: any validator alive elsewhere in the process
  // (the shared loader's, say) has counted on from 0, so it starts here anew.
  FileValidatorStateVariables::getInstance()->init();
  {
    LogCapture log;
    EXPECT_TRUE(validator.validate(scene));
    EXPECT_THAT(log.lines(),
                ElementsAre("node 0 Scene", "node 1 Transform", "node 2 Group", "node 3 Transform"));
  }
  {
    LogCapture log;
    EXPECT_TRUE(validator.validate(left));
    // The number goes on from 4, but the Group is reported again: the visited marks last for one
    // validation, the numbering doesn't end with it.
    EXPECT_THAT(log.lines(), ElementsAre("node 4 Transform", "node 5 Group"));
    // No graph at all counts as valid.
    EXPECT_TRUE(validator.validate(nullptr));
  }
  MemReleaser::getInstance()->release(scene, false);
}

// Only shared nodes are marked as visited: each graph shape below is walked to
// its end with every node reported once.
TEST(FileValidator, ReportsEveryNodeOnceInAnyGraph) {
  X3D::FileValidator validator;
  // Resets the numbering before the walk, so the expected lines start at node 0 whichever shape
  // ran before. The lines are returned by value and outlive the capture.
  auto linesFor = [&](X3D::X3DNode* root) {
    LogCapture log;
    FileValidatorStateVariables::getInstance()->init();
    validator.validate(root);
    return log.lines();
  };
  {
    // A cycle back to the root, whose only parent lies in the cycle.
    auto* a = new X3D::Group;
    auto* b = new X3D::Transform;
    a->setChild(b);
    // Closes the cycle: the walk from a comes back to a through b and has to end there without a
    // second report.
    b->setChild(a);
    EXPECT_THAT(linesFor(a), ElementsAre("node 0 Group", "node 1 Transform"));
    // Opens the cycle again before the release, which then gets a plain chain from a to b.
    b->removeChild(a);
    MemReleaser::getInstance()->release(a, false);
  }
  {
    // One child held twice by one parent, below a chain of single parents.
    auto* scene = new X3D::Scene;
    auto* chain = new X3D::Transform;
    auto* twice = new X3D::Group;
    scene->setChild(chain);
    chain->setChild(twice);
    // A second link to the same child from the same parent. The Group must still give one line,
    // though it is reached twice.
    chain->setChild(twice);
    EXPECT_THAT(linesFor(scene), ElementsAre("node 0 Scene", "node 1 Transform", "node 2 Group"));
    MemReleaser::getInstance()->release(scene, false);
  }
}

TEST(FileValidator, TheBaseAcceptsEverything) {
  // Overrides nothing, so the answer comes from the inherited validate.
  struct Accepting : X3D::X3DFileValidator {};
  Accepting validator;
  X3D::Group group;
  EXPECT_TRUE(validator.validate(&group));
}

// A copy of the state is a plain value holding the same validity, node number
// and visited nodes.
TEST(FileValidator, AStateCopyIsAPlainValue) {
  // A state of its own, not the one from getInstance, so the process-wide numbering is left alone.
  FileValidatorStateVariables state;
  Group visited;
  state.setValidity(false);
  state.addNode();
  state.addNode();
  state.firstVisit(&visited);
  FileValidatorStateVariables copy(state);
  // Changes the original after the copy was made. The copy must still hold false, 2 and the
  // visited node, which it would lose if the two shared anything.
  state.init();
  state.begin();
  state.end();
  EXPECT_FALSE(copy.getValidity());
  EXPECT_EQ(copy.getNode(), 2);
  EXPECT_TRUE(copy.wasVisited(&visited));
  FileValidatorStateVariables assigned;
  assigned = copy;
  // The same check for assignment: resetting the source must not reach the state assigned from it.
  copy.init();
  EXPECT_FALSE(assigned.getValidity());
  EXPECT_EQ(assigned.getNode(), 2);
}
