// The shared-coordinate computer on the fixtures of tests/data/processors (see
// its README) and on graphs built here: which sets share a coordinate
// afterwards, the copies, parent lists, and history only for scenes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "x3d/processors/ReaderTestSupport.h"
#include "x3d/processors/WorldTestSupport.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;

namespace {

/// For each named geometry node, a letter for the coordinate it holds: "C" for
/// the node named `original`, then "a", "b", ... for the others in the order
/// of the names given.
std::vector<std::string> letters(X3DNode* root, const std::vector<std::string>& names, Coordinate* original) {
  std::map<X3DNode*, std::string> seen;
  std::vector<std::string> result;
  char next = 'a';
  for (const std::string& name : names) {
    X3DAbstractNode* node = findNamed(root, name);
    auto* geometry = dynamic_cast<X3DComposedGeometryNode*>(node);
    auto* lines = dynamic_cast<IndexedLineSet*>(node);
    X3DNode* coord = geometry ? geometry->getCoord() : lines ? lines->getCoord() : nullptr;
    if (!coord) {
      result.push_back("-");
    } else if (coord == original) {
      result.push_back("C");
    } else {
      auto known = seen.find(coord);
      if (known == seen.end()) known = seen.emplace(coord, std::string(1, next++)).first;
      result.push_back(known->second);
    }
  }
  return result;
}

std::size_t historySize(Scene* scene) { return scene->getProcessHistory().getProcessMap().size(); }

}  // namespace

TEST(SharedCoordComputer, GivesEachContextOfTheSetsACoordinateOfItsOwn) {
  struct Case {
    const char* file;
    std::vector<std::string> sets;
    std::vector<std::string> expected;
  } cases[] = {
      // S1, S7 under T1 (T1 used twice by the scene: the paths end at T1); S2
      // under T2; S3 under T3 through a Group; S4 directly under the scene;
      // S5 in a Shape used twice under T4 (two paths); S6 once under T4; a line
      // set, which is no face set, keeps the node.
      {"shared_contexts.x3d",
       {"S1", "S7", "S2", "S3", "S4", "S5", "S6", "Lines"},
       {"C", "C", "a", "b", "c", "d", "e", "C"}},
      // The bottom set has 2^19 paths to its Transform: a coordinate of its own.
      {"shared_nested.x3d", {"Bottom", "Beside", "Away"}, {"C", "a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Scene* scene = loadFixture(c.file);
    ASSERT_TRUE(scene);
    auto* original = named<Coordinate>(scene, "C");
    ASSERT_TRUE(original);
    const MFVec3f points = original->getPoint();
    LogCapture log;
    SharedCoordComputer computer;
    computer.compute(scene);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(letters(scene, c.sets, original), c.expected);

    // Copies: equal points, no name, held by their own sets only.
    for (const std::string& name : c.sets) {
      auto* set = dynamic_cast<IndexedFaceSet*>(findNamed(scene, name));
      if (!set) continue;
      auto* coordinate = dynamic_cast<Coordinate*>(set->getCoord());
      ASSERT_TRUE(coordinate);
      EXPECT_EQ(coordinate->getPoint(), points);
      if (coordinate == original) continue;
      EXPECT_EQ(coordinate->getName(), "");
      EXPECT_EQ(coordinate->getParentList(), (X3DAbstractNodeList{set}));
    }
    EXPECT_EQ(historySize(scene), 1u);
    EXPECT_EQ(scene->getProcessHistory().getProcessMap().back().first, "X3D::SharedCoordComputer");

    // A second run finds every context served.
    const int nodes = liveX3DNodes();
    const X3DAbstractNodeList parents = original->getParentList();
    computer.compute(scene);
    EXPECT_EQ(liveX3DNodes(), nodes);
    EXPECT_EQ(original->getParentList(), parents);
    EXPECT_EQ(letters(scene, c.sets, original), c.expected);
    EXPECT_EQ(historySize(scene), 2u);
    releaseGraph(scene);
  }
}

TEST(SharedCoordComputer, TheFirstSetAmongTheParentsKeepsTheNode) {
  // Attached to the coordinate in the order b, a: b's context keeps it,
  // whatever the order of the Transforms in the scene.
  auto* scene = new Scene;
  auto* first = new Transform;
  auto* second = new Transform;
  auto* coordinate = new Coordinate(MFVec3f{SFVec3f(1, 2, 3)});
  coordinate->setName("C");
  IndexedFaceSet* sets[2];
  for (IndexedFaceSet*& set : sets) {
    set = new IndexedFaceSet;
    auto* shape = new Shape;
    shape->setGeometry(set);
    (&set == &sets[0] ? first : second)->addChild(shape);
  }
  scene->addChild(first);
  scene->addChild(second);
  sets[1]->setCoord(coordinate);
  sets[0]->setCoord(coordinate);
  SharedCoordComputer().compute(static_cast<X3DNode*>(scene));
  EXPECT_EQ(sets[1]->getCoord(), coordinate);
  EXPECT_NE(sets[0]->getCoord(), coordinate);
  EXPECT_EQ(coordinate->getParentList(), (X3DAbstractNodeList{sets[1]}));
  EXPECT_EQ(historySize(scene), 0u) << "handed in as a node";
  releaseGraph(scene);
}

// The node handed in counts as a context; sets and paths outside its graph
// are not counted and keep what they hold.
TEST(SharedCoordComputer, OnlyTheGraphBelowTheNodeHandedInCounts) {
  auto* outside = new Transform;
  auto* root = new Group;
  auto* t = new Transform;
  auto* coordinate = new Coordinate(MFVec3f{SFVec3f(0, 0, 0)});
  auto shapeWith = [coordinate](X3DNode* holder) {
    auto* set = new IndexedFaceSet;
    set->setCoord(coordinate);
    auto* shape = new Shape;
    shape->setGeometry(set);
    holder->addChild(shape);
    return set;
  };
  IndexedFaceSet* atRoot = shapeWith(root);
  IndexedFaceSet* inside = shapeWith(t);
  IndexedFaceSet* alsoOutside = shapeWith(t);
  IndexedFaceSet* away = shapeWith(outside);
  root->addChild(t);
  outside->addChild(root);
  outside->addChild(static_cast<X3DNode*>(alsoOutside->getParentList().front()));
  SharedCoordComputer().compute(root);
  EXPECT_EQ(atRoot->getCoord(), coordinate);
  EXPECT_NE(inside->getCoord(), coordinate);
  EXPECT_EQ(alsoOutside->getCoord(), inside->getCoord()) << "one path inside the graph";
  EXPECT_EQ(away->getCoord(), coordinate);
  EXPECT_EQ(coordinate->getParentList(), (X3DAbstractNodeList{atRoot, away}));
  releaseGraph(outside);
}

TEST(SharedCoordComputer, NullDoesNothing) {
  SharedCoordComputer computer;
  computer.compute(static_cast<X3DNode*>(nullptr));
  computer.compute(static_cast<Scene*>(nullptr));
}

// A copy of the state is a plain value holding the same lists and tables.
TEST(SharedCoordComputer, AStateCopyIsAPlainValue) {
  auto* root = new Group;
  auto* coordinate = new Coordinate;
  auto* set = new IndexedFaceSet;
  set->setCoord(coordinate);
  auto* shape = new Shape;
  shape->setGeometry(set);
  root->addChild(shape);
  SharedCoordComputerStateVariables state;
  state.begin(root);
  state.addNode(coordinate);
  SharedCoordComputerStateVariables copy(state);
  state.finish();
  EXPECT_FALSE(state.getNode(coordinate));
  EXPECT_TRUE(copy.getNode(coordinate));
  EXPECT_FALSE(copy.walkOnce(root)) << "the root is walked from the start";
  const SharedCoordComputerStateVariables::AncestorTable& table = copy.find({set});
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.front().context, root) << "the copy knows the graph";
  SharedCoordComputerStateVariables assigned;
  assigned = copy;
  copy.finish();
  EXPECT_TRUE(assigned.getNode(coordinate));
  releaseGraph(root);
}
