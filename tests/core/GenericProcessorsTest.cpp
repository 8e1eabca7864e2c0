#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/GraphTester.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TestNodes.h"

using namespace Vorlan;
using vorlan_test::LogCapture;
using vorlan_test::StdoutCapture;

namespace {

// Streams the pointer just to get its text: the format depends on the standard library, so
// expected lines are built at run time and not written out as literals.
std::string address(const void* p) {
  std::ostringstream out;
  out << p;
  return out.str();
}

int leavesAlive = 0;
// A Leaf that counts itself. It registers no type name of its own, so the releaser's output still
// calls it TEST::Leaf.
class CountedLeaf : public TEST::Leaf {
public:
  CountedLeaf() { ++leavesAlive; }
  // Copies must count too: the destructor lowers the counter for them as well, and an uncounted
  // copy would hide a leaked leaf.
  CountedLeaf(const CountedLeaf& other) : TEST::Leaf(other) { ++leavesAlive; }
  ~CountedLeaf() override { --leavesAlive; }
  // Makes the Cloner's copies counted leaves, which the expected count of 3 in the skipping test
  // relies on.
  X3DAbstractNode* clone() const override { return new CountedLeaf(*this); }
};

// A group written against the node base's child operations as documented:
// getChildList, addChild, setChild and removeChild, no replaceChild. Its copy
// holds the source's children too, or starts empty.
class PlainGroup : public TEST::Node {
public:
  explicit PlainGroup(bool copiesChildren = true) : copiesChildren_(copiesChildren) {
    defineTypeName("PlainGroup", "", "");
  }
  PlainGroup(const PlainGroup& other) : TEST::Node(other), copiesChildren_(other.copiesChildren_) {
    if (copiesChildren_)
      for (X3DAbstractNode* child : other.children_) addChild(child);
  }
  ~PlainGroup() override {
    for (X3DAbstractNode* child : children_) removeParentFromChild(this, child);
  }
  X3DAbstractNode* clone() const override { return new PlainGroup(*this); }
  X3DAbstractNodeList getChildList() override { return {children_.begin(), children_.end()}; }
  bool addChild(X3DAbstractNode* const& node) override {
    if (!node) return false;
    children_.push_back(node);
    addParentToChild(this, node);
    return true;
  }
  bool setChild(X3DAbstractNode* const& node) override { return addChild(node); }
  bool removeChild(X3DAbstractNode* const& node) override {
    auto it = std::find(children_.begin(), children_.end(), node);
    if (it == children_.end()) return false;
    children_.erase(it);
    removeParentFromChild(this, node);
    return true;
  }

private:
  bool copiesChildren_;
  std::list<X3DAbstractNode*> children_;
};

// Returns a heap node that the caller owns until it is linked into a graph that gets released.
template <class T>
T* named(const char* name) {
  T* node = new T;
  node->setName(name);
  return node;
}

}  // namespace

// ------------------------------------------------------------------ GraphTester

TEST(GraphTester, PrintsOneLinePerVisitIndentedByDepth) {
  TEST::Group root;
  TEST::Transform t;
  TEST::Leaf shared;
  TEST::Group other;
  t.setName("T");
  // The order of these links matters: shared gets its parents as root, t, other, and the expected
  // lines list them in that order.
  root.addChild(&t);
  root.addChild(&shared);
  t.addChild(&shared);
  other.addChild(&shared);

  GraphTester tester;
  StdoutCapture out;
  tester.test(&root);
  tester.test(&shared);
  std::string r = address(&root), ta = address(&t), s = address(&shared);
  // Each level indents by two spaces. The walk does not skip nodes it has seen: shared appears at
  // depth 2 through t and again at depth 1 through root. Its parents include other, although the
  // walk from root never reaches that group. The second call starts again at depth 0.
  EXPECT_EQ(out.lines(), (std::vector<std::string>{
                             "Group := " + r + " -> ",
                             "  Transform DEF = T := " + ta + " -> Group, ",
                             "    Leaf := " + s + " -> Group, Transform, Group, ",
                             "  Leaf := " + s + " -> Group, Transform, Group, ",
                             "Leaf := " + s + " -> Group, Transform, Group, ",
                         }));
}

TEST(GraphTester, ANullRootPrintsNothing) {
  GraphTester tester;
  StdoutCapture out;
  tester.test(nullptr);
  EXPECT_EQ(out.text(), "");
}

// ------------------------------------------------------------------ MemReleaser

TEST(MemReleaser, FreesATreeParentsFirstAndPrintsWhenVerbose) {
  auto* root = new TEST::Group;
  auto* a = new CountedLeaf;
  auto* b = new CountedLeaf;
  root->addChild(a);
  root->addChild(b);
  // The addresses are turned into text before the release, since the pointers are dangling
  // afterwards.
  std::string ra = address(root), aa = address(a), ba = address(b);
  MemReleaser releaser;
  StdoutCapture out;
  releaser.release(root, true);
  EXPECT_EQ(leavesAlive, 0);
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"MemReleaser: TEST::Group " + ra + " deleted",
                                                   "MemReleaser: TEST::Leaf " + aa + " deleted",
                                                   "MemReleaser: TEST::Leaf " + ba + " deleted"}));
}

TEST(MemReleaser, ANodeSharedInsideTheGraphIsDeletedOnce) {
  auto* root = new TEST::Group;
  auto* g1 = new TEST::Group;
  auto* g2 = new TEST::Group;
  auto* shared = new CountedLeaf;
  root->addChild(g1);
  root->addChild(g2);
  g1->addChild(shared);
  g2->addChild(shared);
  g2->addChild(shared);  // held twice by one parent
  StdoutCapture out;
  // A node can go only when its last parent link is gone. Here shared is reached once through g1
  // and twice through g2, so deleting it per path would free it three times.
  MemReleaser().release(root, false);
  EXPECT_EQ(leavesAlive, 0);
  EXPECT_EQ(out.text(), "") << "quiet without verbose";
}

TEST(MemReleaser, ANodeHeldFromOutsideSurvivesWithItsSubgraph) {
  auto* outside = new TEST::Group;
  auto* root = new TEST::Group;
  auto* kept = new TEST::Group;
  auto* below = new CountedLeaf;
  root->addChild(kept);
  outside->addChild(kept);
  kept->addChild(below);
  // Only root is deleted. The node kept loses its link to root but still has outside as a parent,
  // so the walk stops there and its child stays linked.
  MemReleaser().release(root, false);
  EXPECT_EQ(outside->getChildList(), (X3DAbstractNodeList{kept}));
  EXPECT_EQ(kept->getParentList(), (X3DAbstractNodeList{outside}));
  EXPECT_EQ(kept->getChildList(), (X3DAbstractNodeList{below}));
  EXPECT_EQ(leavesAlive, 1);
  MemReleaser().release(outside, false);
  EXPECT_EQ(leavesAlive, 0) << "released through its last parent";
}

TEST(MemReleaser, ARootWithAParentOrANullRootFreesNothing) {
  TEST::Group parent;
  auto* root = new TEST::Group;
  auto* child = new CountedLeaf;
  parent.addChild(root);
  root->addChild(child);
  MemReleaser releaser;
  // The root still hangs below parent, and deleting it would leave a dangling pointer in that
  // parent's child list. The call therefore changes nothing.
  releaser.release(root, false);
  releaser.release(nullptr, false);
  EXPECT_EQ(parent.getChildList(), (X3DAbstractNodeList{root}));
  EXPECT_EQ(root->getChildList(), (X3DAbstractNodeList{child}));
  // Once unlinked, the root has no parent and the same call now frees it with its child. The stack
  // node parent must never be released itself.
  parent.removeChild(root);
  releaser.release(root, false);
  EXPECT_EQ(leavesAlive, 0);
}

TEST(MemReleaser, ANodeReachingTheDeleteListTwiceIsDeletedOnce) {
  // A parent whose removeChild keeps its slot: the child is reached twice with no
  // parent left and would be listed twice.
  struct Sticky : TEST::Group {
    // Reports success while the list below stays as it was, so the releaser cannot rely on a child
    // vanishing from getChildList.
    bool removeChild(X3DAbstractNode* const& node) override {
      TEST::Group::removeChild(node);
      return true;
    }
    X3DAbstractNodeList getChildList() override { return kept; }
    X3DAbstractNodeList kept;
  };
  auto* root = new Sticky;
  auto* child = new CountedLeaf;
  // Filled directly and not through addChild, so the child has no parent link from the start and
  // looks ready for deletion at both entries.
  root->kept = {child, child};
  MemReleaser releaser;
  StdoutCapture out;
  releaser.release(root, true);
  EXPECT_EQ(leavesAlive, 0);
  // One line for the root and one for the child; a third would mean that the child was deleted
  // twice.
  EXPECT_EQ(out.lines().size(), 2u);
}

TEST(MemReleaser, TwoReleasersShareTheirStateAndTheProcessWideOneStays) {
  auto* first = new MemReleaser;
  {
    MemReleaser second;
    // The older releaser goes while the younger one is still to be used, so whatever they share
    // must outlive the one that was made first.
    delete first;
    auto* root = new TEST::Group;
    root->addChild(new CountedLeaf);
    second.release(root, false);
    EXPECT_EQ(leavesAlive, 0);
  }
  // Both local releasers are gone by now. The process-wide one must still work, and it is not
  // deleted here because the caller does not own it.
  EXPECT_EQ(MemReleaser::getInstance(), MemReleaser::getInstance());
  auto* root = new CountedLeaf;
  MemReleaser::getInstance()->release(root, false);
  EXPECT_EQ(leavesAlive, 0);
}

// ------------------------------------------------------------------ Cloner

TEST(Cloner, ASingleNodeCopiesWithoutNameLinksOrChildren) {
  TEST::Group parent;
  TEST::Leaf source(5);
  source.setName("S");
  parent.addChild(&source);
  Cloner cloner;
  // A unique_ptr is enough because the copy has neither parents nor children. Unlike release,
  // clone accepts a root that has a parent.
  std::unique_ptr<X3DAbstractNode> copy(cloner.clone(&source, true));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &source);
  EXPECT_EQ(copy->getTypeName(), "Leaf");
  EXPECT_EQ(static_cast<TEST::Leaf*>(copy.get())->value, 5);
  EXPECT_EQ(copy->getName(), "");
  EXPECT_TRUE(copy->getParentList().empty());
  EXPECT_EQ(source.getParentList(), (X3DAbstractNodeList{&parent}));
}

TEST(Cloner, CopiesLinkAsTheSourcesDoAndSharedNodesStayShared) {
  // scene -> group (twice) -> shape -> geometry -> coord; scene -> geometry2 -> coord
  TEST::Group scene;
  TEST::Group group;
  TEST::Shape shape;
  TEST::Geometry geometry, geometry2;
  TEST::Coordinate coord;
  TEST::Appearance appearance;
  scene.addChild(&group);
  scene.addChild(&group);
  group.addChild(&shape);
  shape.setGeometry(&geometry);
  shape.setAppearance(&appearance);
  geometry.setCoord(&coord);
  geometry2.setCoord(&coord);
  scene.addChild(&geometry2);

  Cloner cloner;
  auto* copy = static_cast<TEST::Group*>(cloner.clone(&scene, true));
  // The entries are group, group, geometry2 in link order, so front, next and back pick the copies
  // by position.
  auto children = copy->getChildList();
  ASSERT_EQ(children.size(), 3u);
  auto* groupCopy = static_cast<TEST::Group*>(children.front());
  EXPECT_EQ(*std::next(children.begin()), groupCopy) << "one copy held twice";
  EXPECT_NE(groupCopy, &group);
  // The group is met twice on the walk. Linking its children on each visit would give the copy two
  // shape entries.
  ASSERT_EQ(groupCopy->getChildList().size(), 1u) << "the shared group's children once";
  auto* shapeCopy = static_cast<TEST::Shape*>(groupCopy->getChildList().front());
  EXPECT_NE(shapeCopy, &shape);
  ASSERT_NE(shapeCopy->getGeometry(), nullptr);
  EXPECT_NE(shapeCopy->getGeometry(), &geometry);
  EXPECT_NE(shapeCopy->getAppearance(), &appearance);
  auto* geometry2Copy = static_cast<TEST::Geometry*>(children.back());
  EXPECT_EQ(shapeCopy->getGeometry()->getCoord(), geometry2Copy->getCoord()) << "one Coordinate copy";
  EXPECT_NE(geometry2Copy->getCoord(), &coord);
  EXPECT_EQ(coord.getParentList(), (X3DAbstractNodeList{&geometry, &geometry2})) << "sources unchanged";
  EXPECT_EQ(shape.getParentList(), (X3DAbstractNodeList{&group}));
  MemReleaser().release(copy, false);
}

TEST(Cloner, WithoutResetLaterCallsLinkToEarlierCopies) {
  TEST::Group a, b;
  TEST::Leaf shared;
  a.addChild(&shared);
  b.addChild(&shared);
  Cloner cloner;
  // With false the cloner remembers which copy belongs to which source, so the second call links
  // copyB to the leaf copy already made for copyA.
  X3DAbstractNode* copyA = cloner.clone(&a, false);
  X3DAbstractNode* copyB = cloner.clone(&b, false);
  EXPECT_EQ(copyA->getChildList(), copyB->getChildList());
  EXPECT_EQ(cloner.clone(&a, false), copyA) << "a root copied before is its existing copy";
  // With true the memory is cleared first: both the group and its leaf are copied anew, and this
  // graph shares nothing with the two before.
  X3DAbstractNode* fresh = cloner.clone(&a, true);
  EXPECT_NE(fresh, copyA);
  EXPECT_NE(fresh->getChildList(), copyA->getChildList());
  cloner.finish();
  MemReleaser releaser;
  // The leaf copy shared by copyA and copyB survives the first release and goes with the second.
  for (X3DAbstractNode* root : {copyA, copyB, fresh}) releaser.release(root, false);
}

TEST(Cloner, ANodeWithoutACopyIsSkippedWithItsSubtree) {
  TEST::Group root;
  TEST::Opaque opaque;
  CountedLeaf below, after;
  root.addChild(&opaque);
  root.addChild(&after);
  opaque.addChild(&below);
  LogCapture log;
  Cloner cloner;
  X3DAbstractNode* copy = cloner.clone(&root, true);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"Cloner: a node of type Opaque gives no copy, it is skipped with its subtree!"}));
  ASSERT_EQ(copy->getChildList().size(), 1u);
  // The two stack leaves plus the copy of after make 3; a copy of below would make it 4.
  EXPECT_EQ(leavesAlive, 3) << "only `after` was copied";
  EXPECT_EQ(cloner.clone(&opaque, true), nullptr);
  MemReleaser().release(copy, false);
}

// X3D nodes hold children in several slots; a Collision's copy constructor even
// copies its proxy into the children. Every copy sits where its source sat.
TEST(Cloner, ACopyKeepsEveryChildInTheSlotAndPlaceOfItsSource) {
  struct Case {
    const char* what;
    bool proxyIsAChildToo;
  } cases[] = {{"a proxy of its own", false}, {"the proxy is also the first child", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* scene = new X3D::Scene;
    auto* collision = new X3D::Collision;
    auto* proxy = named<X3D::Group>("Proxy");
    auto* shape = new X3D::Shape;
    shape->setGeometry(new X3D::Box);
    shape->setAppearance(new X3D::Appearance);
    auto* choice = new X3D::Switch;
    choice->setWhichChoice(1);
    for (const char* name : {"A", "B", "C"}) choice->addChild(named<X3D::Transform>(name));
    // Added before setProxy and before the other children, so in this case the proxy is held by
    // two slots and comes first among the children.
    if (c.proxyIsAChildToo) collision->addChild(proxy);
    collision->addChild(shape);
    collision->addChild(named<X3D::Group>("After"));
    collision->setProxy(proxy);
    scene->addChild(collision);
    scene->addChild(choice);
    // The second link to the same collision gives the scene three entries: collision, choice,
    // collision.
    scene->addChild(collision);
    const X3DAbstractNodeList before = collision->getChildList();

    LogCapture log;
    // The reset matters because this cloner lives on between passes while their graphs are
    // deleted. A remembered copy would be a dangling pointer if a new source got an old address.
    auto* copy = dynamic_cast<X3D::Scene*>(Cloner::getInstance()->clone(scene, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(log.text(), "");
    const X3D::X3DNodeList top = copy->getChildren();
    ASSERT_EQ(top.size(), 3u);
    auto* collisionCopy = dynamic_cast<X3D::Collision*>(top.front());
    ASSERT_NE(collisionCopy, nullptr);
    EXPECT_EQ(top.back(), collisionCopy) << "held twice, one copy";
    EXPECT_NE(collisionCopy, collision);
    X3D::X3DNode* proxyCopy = collisionCopy->getProxy();
    ASSERT_NE(proxyCopy, nullptr);
    EXPECT_NE(proxyCopy, proxy);
    EXPECT_EQ(proxyCopy->getTypeName(), "Group");
    const X3D::X3DNodeList children = collisionCopy->getChildren();
    std::vector<std::string> kinds;
    for (X3D::X3DNode* child : children) kinds.push_back(child == proxyCopy ? "proxy" : child->getTypeName());
    // A node held in two slots of the source and once more by the copy: which
    // of its entries the copy drops cannot be told through the child
    // operations, so its place among the children is not checked.
    if (c.proxyIsAChildToo) kinds.erase(std::find(kinds.begin(), kinds.end(), "proxy"));
    // Only one proxy entry was erased, so a second one would show up here. What remains must keep
    // the order of the source: the shape, then the group named After.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Shape", "Group"}));
    // The count is of links, not of distinct parents: one collision holding the node as proxy and
    // as child counts as 2.
    EXPECT_EQ(proxyCopy->getParentCount(), c.proxyIsAChildToo ? 2u : 1u);
    X3D::Shape* shapeCopy = nullptr;
    // Searched by type, since the place of the proxy, and with it the index of the shape, is left
    // open above.
    for (X3D::X3DNode* child : children)
      if (!shapeCopy) shapeCopy = dynamic_cast<X3D::Shape*>(child);
    ASSERT_NE(shapeCopy, nullptr);
    ASSERT_NE(shapeCopy->getGeometry(), nullptr);
    EXPECT_EQ(shapeCopy->getGeometry()->getTypeName(), "Box");
    EXPECT_NE(shapeCopy->getGeometry(), shape->getGeometry());
    ASSERT_NE(shapeCopy->getAppearance(), nullptr);
    EXPECT_EQ(shapeCopy->getAppearance()->getTypeName(), "Appearance");

    auto* choiceCopy = dynamic_cast<X3D::Switch*>(*std::next(top.begin()));
    ASSERT_NE(choiceCopy, nullptr);
    EXPECT_EQ(choiceCopy->getWhichChoice(), 1);
    const X3D::X3DNodeList choices = choice->getChildren();
    std::vector<X3D::X3DNode*> sources(choices.begin(), choices.end());
    std::size_t i = 0;
    // Walks copies and sources in step. The assertion on i keeps the index inside sources if there
    // are too many copies, and the final check for 3 catches too few.
    for (X3D::X3DNode* child : choiceCopy->getChildren()) {
      ASSERT_LT(i, sources.size());
      EXPECT_NE(child, sources[i]);
      EXPECT_EQ(child->getTypeName(), "Transform");
      // The switch copy must be the one parent: a link back to the source switch would tie the two
      // graphs together.
      EXPECT_EQ(child->getParentList(), (X3DAbstractNodeList{choiceCopy}));
      ++i;
    }
    EXPECT_EQ(i, 3u);
    EXPECT_EQ(collision->getChildList(), before) << "the source is unchanged";
    EXPECT_EQ(proxy->getParentCount(), c.proxyIsAChildToo ? 2u : 1u);
    MemReleaser releaser;
    // The graphs share no links, so each root is free of parents and is released on its own.
    releaser.release(copy, false);
    releaser.release(scene, false);
  }
}

// Classes that define the child operations but not replaceChild: each copy is
// appended once per visit, so a child held twice is held twice by the copy,
// and nothing is logged; classes with replaceChild keep copies in place.
TEST(Cloner, ParentsWithoutReplaceChildGetTheCopiesAppendedInWalkOrder) {
  for (bool copiesChildren : {true, false}) {
    SCOPED_TRACE(copiesChildren ? "the copy constructor shares the children" : "copies start empty");
    // root: [opaque, a, g, a, h]; g (with replaceChild): [a, b]; h: [b, b]
    PlainGroup root(copiesChildren), h(copiesChildren);
    TEST::Opaque opaque;
    TEST::Group g;
    CountedLeaf a, b;
    for (X3DAbstractNode* child : {static_cast<X3DAbstractNode*>(&opaque), static_cast<X3DAbstractNode*>(&a),
                                   static_cast<X3DAbstractNode*>(&g), static_cast<X3DAbstractNode*>(&a),
                                   static_cast<X3DAbstractNode*>(&h)})
      root.addChild(child);
    g.addChild(&a);
    g.addChild(&b);
    h.addChild(&b);
    h.addChild(&b);
    const X3DAbstractNodeList rootBefore = root.getChildList(), aParents = a.getParentList();

    LogCapture log;
    X3DAbstractNode* copy = Cloner::getInstance()->clone(&root, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"Cloner: a node of type Opaque gives no copy, it is skipped with its subtree!"}));
    const std::vector<X3DAbstractNode*> top = [&] {
      X3DAbstractNodeList list = copy->getChildList();
      return std::vector<X3DAbstractNode*>(list.begin(), list.end());
    }();
    ASSERT_EQ(top.size(), 4u);
    X3DAbstractNode* aCopy = top[0];
    EXPECT_NE(aCopy, &a);
    EXPECT_EQ(aCopy->getTypeName(), "Leaf");
    EXPECT_EQ(top[2], aCopy) << "held twice: the copy held twice";
    EXPECT_EQ(top[1]->getTypeName(), "Group");
    EXPECT_EQ(top[3]->getTypeName(), "PlainGroup");
    const X3DAbstractNodeList gChildren = top[1]->getChildList();
    ASSERT_EQ(gChildren.size(), 2u);
    EXPECT_EQ(gChildren.front(), aCopy);
    X3DAbstractNode* bCopy = gChildren.back();
    EXPECT_NE(bCopy, &b);
    EXPECT_EQ(top[3]->getChildList(), (X3DAbstractNodeList{bCopy, bCopy}));
    EXPECT_EQ(aCopy->getParentCount(), 3u);
    EXPECT_EQ(bCopy->getParentCount(), 3u);
    EXPECT_EQ(root.getChildList(), rootBefore) << "the source is unchanged";
    EXPECT_EQ(a.getParentList(), aParents);
    EXPECT_EQ(b.getParentList(), (X3DAbstractNodeList{&g, &h, &h}));
    EXPECT_EQ(leavesAlive, 4);
    MemReleaser().release(copy, false);
    EXPECT_EQ(leavesAlive, 2);
  }
}

// ------------------------------------------------------------------ State objects

// The state classes copy as plain values: a copy holds the fields of the state
// it was made from, changes apart from it and is never the process-wide
// instance. The releaser's state, whose finish deletes the nodes it lists, is
// not copied.
TEST(StateObjects, CopiesArePlainValuesApartFromTheInstance) {
  Cloner cloner;
  ClonerStateVariables* cloning = ClonerStateVariables::getInstance();
  TEST::Leaf source, copy;
  cloning->init();
  cloning->addCoupleNode(&source, &copy);
  ClonerStateVariables clonerCopy(*cloning);
  EXPECT_NE(&clonerCopy, ClonerStateVariables::getInstance());
  EXPECT_EQ(clonerCopy.getNode(&source), &copy);
  clonerCopy.finish();
  EXPECT_EQ(clonerCopy.getNode(&source), nullptr);
  EXPECT_EQ(cloning->getNode(&source), &copy) << "the instance keeps its table";
  clonerCopy = *cloning;
  EXPECT_EQ(clonerCopy.getNode(&source), &copy);
  cloning->finish();

  GraphTester tester;
  GraphTesterStateVariables* testing = GraphTesterStateVariables::getInstance();
  testing->init();
  testing->addTab();
  GraphTesterStateVariables testerCopy(*testing);
  testerCopy.addTab();
  EXPECT_EQ(testerCopy.getTab(), "    ");
  EXPECT_EQ(testing->getTab(), "  ");
  testerCopy = *testing;
  EXPECT_EQ(testerCopy.getTab(), "  ");
  testing->init();

  static_assert(!std::is_copy_constructible<MemReleaserStateVariables>::value &&
                    !std::is_copy_assignable<MemReleaserStateVariables>::value,
                "a copy would delete the listed nodes a second time");
}

TEST(Cloner, ANullRootGivesNull) {
  Cloner cloner;
  EXPECT_EQ(cloner.clone(nullptr, true), nullptr);
  EXPECT_EQ(Cloner::getInstance()->clone(nullptr, false), nullptr);
}
