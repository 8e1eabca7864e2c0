/*
 * Drives visitors and walkers over small graphs and compares the calls they cause. Component
 * visitors hold functions by node type, a Visitor picks one of them for a node, and a walker calls
 * enter, then asks walkOn before going into a child, and finally calls leave. The recording
 * functions append to one global trace, which the fixture empties before a test. Other tests check
 * who holds and who deletes the heap objects handed over by raw pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/core/Walker.h>
#include <vorlan/core/X3DComponentVisitor.h>

#include "support/Capture.h"
#include "support/TestNodes.h"

using namespace Vorlan;

namespace {

std::vector<std::string> trace;

std::string label(X3DAbstractNode* node) {
  return node->getName().empty() ? std::string(node->getTypeName()) : std::string(node->getName());
}

// Component visitors of the TEST scene graph that record what they are called for.
class GroupingRecorder : public X3DComponentVisitor {
public:
  explicit GroupingRecorder(bool variantB = false) {
    // The component name has to be set before the entries, because define compares an entry's
    // component and scene graph with it and warns on a mismatch.
    defineComponentName("Grouping", "TEST");
    define(makeTypedEntry<TEST::Group, EnterFunction>(variantB ? &enterGroupB : &enterGroup));
    define(makeTypedEntry<TEST::Group, LeaveFunction>(&leaveGroup));
  }
  static void enterGroup(X3DAbstractNode* n) { trace.push_back("enterGroup " + label(n)); }
  static void enterGroupB(X3DAbstractNode* n) { trace.push_back("enterGroupB " + label(n)); }
  static void leaveGroup(X3DAbstractNode* n) { trace.push_back("leaveGroup " + label(n)); }
};

class TransformRecorder : public X3DComponentVisitor {
public:
  // It names the same component as GroupingRecorder, so a Visitor holds one or the other, not
  // both; its functions do not add up with those of the one it replaces.
  TransformRecorder() {
    defineComponentName("Grouping", "TEST");
    define(makeTypedEntry<TEST::Transform, EnterFunction>(&enterTransform));
  }
  static void enterTransform(X3DAbstractNode* n) { trace.push_back("enterTransform " + label(n)); }
};

class CoreRecorder : public X3DComponentVisitor {
public:
  CoreRecorder() {
    defineComponentName("Core", "TEST");
    define(makeTypedEntry<TEST::Leaf, EnterFunction>(&enterX3DNode));
  }
  static void enterX3DNode(X3DAbstractNode* n) { trace.push_back("enterX3DNode " + label(n)); }
};

// An "Abstract" component visitor that records every node.
class AllRecorder : public AbstractVisitor {
public:
  AllRecorder() {
    define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterAll));
    define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveAll));
  }
  static void enterAll(X3DAbstractNode* n) { trace.push_back("enter " + label(n)); }
  static void leaveAll(X3DAbstractNode* n) { trace.push_back("leave " + label(n)); }
};

struct Trace : ::testing::Test {
  void SetUp() override { trace.clear(); }
};

// root(G) -> a(G) -> x(Leaf), y(Leaf); root -> t(Transform) -> x
struct SmallGraph {
  TEST::Group root, a;
  TEST::Transform t;
  TEST::Leaf x, y;
  SmallGraph() {
    root.setName("root");
    a.setName("a");
    t.setName("t");
    x.setName("x");
    y.setName("y");
    root.addChild(&a);
    root.addChild(&t);
    a.addChild(&x);
    a.addChild(&y);
    t.addChild(&x);
  }
};

}  // namespace

using VisitorTest = Trace;

TEST_F(VisitorTest, AFreshTraversalVisitsEveryNodeOnEveryPathAndCallsNothingVisible) {
  SmallGraph g;
  DFSGraphTraversal traversal;
  traversal.traverse(&g.root);
  EXPECT_TRUE(trace.empty());
  traversal.setComponentVisitor(new AllRecorder);
  // The first walk left no trace because the default functions record nothing. In this one x
  // appears twice, as it is reached through a and through t.
  traversal.traverse(&g.root);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter root", "enter a", "enter x", "leave x", "enter y",
                                             "leave y", "leave a", "enter t", "enter x", "leave x",
                                             "leave t", "leave root"}));
}

TEST_F(VisitorTest, TheFunctionOfTheTypeItselfWinsOverThatOfAParentType) {
  SmallGraph g;
  TEST::Other other;
  Visitor visitor;
  visitor.setComponentVisitor(new GroupingRecorder);
  visitor.setComponentVisitor(new CoreRecorder);
  visitor.enter(&g.a);
  visitor.enter(&g.t);
  visitor.enter(&g.x);
  visitor.enter(&other);
  visitor.leave(&g.t);
  // t is a Transform, for which no function is held, so it gets the ones of Group. Nothing is
  // recorded for other, whose OTHER scene graph has no component visitor here.
  EXPECT_EQ(trace, (std::vector<std::string>{"enterGroup a", "enterGroup t", "enterX3DNode x",
                                             "leaveGroup t"}));

  trace.clear();
  Visitor second;
  second.setComponentVisitor(new CoreRecorder);
  auto* transforms = new TransformRecorder;
  second.setComponentVisitor(transforms);
  second.enter(&g.t);
  second.enter(&g.a);
  EXPECT_EQ(trace, (std::vector<std::string>{"enterTransform t"}))
      << "Group has no function in the held Grouping visitor: the Abstract default";
}

TEST_F(VisitorTest, AComponentVisitorOfTheSameComponentTakesThePlaceOfTheHeldOne) {
  Visitor visitor;
  auto* first = new GroupingRecorder;
  auto* core = new CoreRecorder;
  visitor.setComponentVisitor(first);
  visitor.setComponentVisitor(core);
  auto* second = new TransformRecorder;
  visitor.setComponentVisitor(second);
  // Position 0 is the "Abstract" visitor that a new Visitor brings along. first is not touched
  // again, since dropping the last hold under auto-delete deletes it.
  const auto& held = visitor.getComponentVisitors();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[1], second) << "same position as the replaced one";
  EXPECT_EQ(held[2], core);
  EXPECT_EQ(second->getActorNumber(), 1u);

  // Replacing an object by itself must not release it first, or the count would reach 0 and delete
  // the object being set.
  visitor.setComponentVisitor(second);
  EXPECT_EQ(visitor.getComponentVisitors().size(), 3u);
  EXPECT_EQ(second->getActorNumber(), 1u) << "handing the held one changes nothing";
  SmallGraph g;
  visitor.enter(&g.t);
  EXPECT_EQ(trace, (std::vector<std::string>{"enterTransform t"}));
}

TEST_F(VisitorTest, HoldersAlwaysDropTheirHoldAndDeleteOnlyWhenAllowed) {
  auto* shared = new GroupingRecorder;
  {
    Visitor a, b;
    a.setComponentVisitor(shared);
    b.setComponentVisitor(shared);
    EXPECT_EQ(shared->getActorNumber(), 2u);
    a.setComponentVisitor(new TransformRecorder);
    EXPECT_EQ(shared->getActorNumber(), 1u) << "replaced in a, still held by b";
    b.setAutoDeleteComponents(false);
    // Read before reset, which empties the list; without this pointer the object could not be
    // deleted afterwards.
    X3DComponentVisitor* abstractOfB = b.getComponentVisitors()[0];
    b.reset();
    EXPECT_EQ(shared->getActorNumber(), 0u) << "the hold is dropped even without auto-delete";
    EXPECT_EQ(abstractOfB->getActorNumber(), 0u);
    delete abstractOfB;  // not deleted by b: it is the caller's now
    // Auto-delete is still off for b, so shared outlives the block and is deleted once, by hand,
    // below.
    b.setComponentVisitor(shared);
    b.setComponentVisitor(shared);
    EXPECT_EQ(shared->getActorNumber(), 1u);
  }
  EXPECT_EQ(shared->getActorNumber(), 0u);
  delete shared;
}

TEST_F(VisitorTest, AResetVisitorWalksWithTheAbstractDefaults) {
  SmallGraph g;
  DFSGraphTraversal traversal;
  traversal.setComponentVisitor(new AllRecorder);
  // reset also takes away the "Abstract" visitor, yet the walk must go on: the trace with
  // CoreRecorder shows that nodes without a function are passed through with the defaults.
  traversal.getVisitor()->reset();
  EXPECT_TRUE(traversal.getVisitor()->getComponentVisitors().empty());
  traversal.traverse(&g.root);
  EXPECT_TRUE(trace.empty());
  traversal.setComponentVisitor(new CoreRecorder);
  traversal.traverse(&g.root);
  EXPECT_EQ(trace, (std::vector<std::string>{"enterX3DNode x", "enterX3DNode y", "enterX3DNode x"}))
      << "a walk reaches every node again after a reset";
}

TEST_F(VisitorTest, JoinedVisitorsResolveASharedComponentToTheSecond) {
  Visitor a, b;
  a.setComponentVisitor(new GroupingRecorder);
  a.setComponentVisitor(new CoreRecorder);
  b.setComponentVisitor(new GroupingRecorder(true));
  // For Grouping both inputs have a visitor and the one of b wins; Core was given only to a and is
  // carried over. The joined visitor shares the objects and holds them itself, so the Grouping one
  // counts two: b and joined.
  std::unique_ptr<Visitor> joined(joinVisitors(&a, &b));
  SmallGraph g;
  joined->enter(&g.a);
  joined->enter(&g.x);
  EXPECT_EQ(trace, (std::vector<std::string>{"enterGroupB a", "enterX3DNode x"}));
  EXPECT_EQ(b.getComponentVisitors()[1]->getActorNumber(), 2u) << "shared with the input";
}

TEST_F(VisitorTest, ComponentVisitorsWarnOfFunctionsForAnotherComponent) {
  struct Mismatched : X3DComponentVisitor {
    Mismatched() {
      defineComponentName("Grouping", "OTHER");
      define(makeTypedEntry<TEST::Leaf, EnterFunction>(&CoreRecorder::enterX3DNode));
      define(makeTypedEntry<TEST::Leaf, WalkOnFunction>(&AbstractVisitor::walkOnX3DAbstractNode));
    }
  };
  // The capture has to exist before the visitor, whose constructor does the logging. Each of the
  // two entries gives two lines, as Leaf belongs to TEST and Core.
  vorlan_test::LogCapture log;
  Mismatched visitor;
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "warning: defineEnterFunction for Leaf which doesn't belong to the Grouping "
                             "component of the OTHER scene graph,",
                             "         but to the Core component",
                             "warning: defineWalkOnFunction for Leaf which doesn't belong to the Grouping "
                             "component of the OTHER scene graph,",
                             "         but to the Core component"}));
  TEST::Leaf leaf;
  EXPECT_NE(visitor.getEnterFunctionOf(leaf.getType()), nullptr) << "registered all the same";
  TEST::Coordinate coord;
  // These lookups look at the given type alone, unlike Visitor::enter, which goes on to parent
  // types.
  EXPECT_EQ(visitor.getEnterFunctionOf(coord.getType()), nullptr) << "lookups are exact";
  EXPECT_EQ(visitor.getLeaveFunctionOf(leaf.getType()), nullptr);
}

TEST_F(VisitorTest, ANewComponentHasNoHoldersAndANewHolderAutoDeletes) {
  // A local object must not be handed to a visitor with auto-delete on, so this one is only looked
  // at.
  GroupingRecorder recorder;
  EXPECT_EQ(recorder.getActorNumber(), 0u);
  EXPECT_EQ(recorder.getName(), "Grouping");
  Visitor visitor;
  EXPECT_TRUE(visitor.getAutoDeleteComponents());
}

using WalkerTest = Trace;

namespace {

// Recording functions that also change the graph while it is walked.
X3DAbstractNode* detachOnEnter = nullptr;  // node whose enter removes all its children
X3DAbstractNode* skipChild = nullptr;      // child for which walkOn answers false
TEST::Group* addTo = nullptr;              // node whose enter appends `added`
X3DAbstractNode* added = nullptr;
TEST::Group* siblingParent = nullptr;      // enter of `siblingTrigger` detaches `sibling`
X3DAbstractNode* siblingTrigger = nullptr;
X3DAbstractNode* sibling = nullptr;

class Rewiring : public AbstractVisitor {
public:
  Rewiring() {
    define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enter));
    define(makeTypedEntry<X3DAbstractNode, WalkOnFunction>(&walkOn));
  }
  static void enter(X3DAbstractNode* n) {
    trace.push_back("enter " + label(n));
    // getChildList returns a list by value, so removing children does not disturb the loop over
    // it.
    if (n == detachOnEnter)
      for (X3DAbstractNode* child : n->getChildList()) n->removeChild(child);
    if (n == addTo) addTo->addChild(added);
    if (n == siblingTrigger) siblingParent->removeChild(sibling);
  }
  static bool walkOn(X3DAbstractNode* node, X3DAbstractNode* child) {
    trace.push_back("walkOn " + label(node) + " " + label(child));
    return child != skipChild;
  }
};

struct WalkFixture {
  SmallGraph g;
  DFSGraphTraversal traversal;
  // The switches are globals and keep their values from one test to the next. They are cleared
  // here, so a test has to set them after making its fixture.
  WalkFixture() {
    detachOnEnter = skipChild = added = sibling = siblingTrigger = nullptr;
    addTo = siblingParent = nullptr;
    traversal.setComponentVisitor(new Rewiring);
  }
};

}  // namespace

TEST_F(WalkerTest, WalkOnFalseSkipsTheSubtreeButLaterSiblingsAreAsked) {
  WalkFixture f;
  skipChild = &f.g.a;
  f.traversal.traverse(&f.g.root);
  // x is missing under a but still entered through t: refusing a child cuts one path and not the
  // nodes behind it.
  EXPECT_EQ(trace, (std::vector<std::string>{"enter root", "walkOn root a", "walkOn root t", "enter t",
                                             "walkOn t x", "enter x"}));
}

TEST_F(WalkerTest, ChildrenRemovedOrAddedByTheNodesOwnEnterAreSeen) {
  WalkFixture f;
  detachOnEnter = &f.g.a;
  // The walker reads the children after enter has returned. Detaching them there leaves nothing to
  // ask walkOn about, and a node appended there, as in the second half, is walked last in the same
  // pass.
  f.traversal.traverse(&f.g.a);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter a"}));

  trace.clear();
  TEST::Leaf extra;
  extra.setName("extra");
  detachOnEnter = nullptr;
  addTo = &f.g.t;
  added = &extra;
  f.traversal.traverse(&f.g.t);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter t", "walkOn t x", "enter x", "walkOn t extra",
                                             "enter extra"}));
}

TEST_F(WalkerTest, ASiblingDetachedLaterInTheWalkIsStillWalked) {
  WalkFixture f;
  siblingParent = &f.g.a;
  siblingTrigger = &f.g.x;
  sibling = &f.g.y;
  // The list of a is read once, before x is entered. Removing y during that call changes the node,
  // whose list ends with one child, but not the walk in progress.
  f.traversal.traverse(&f.g.a);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter a", "walkOn a x", "enter x", "walkOn a y", "enter y"}));
  EXPECT_EQ(f.g.a.getChildList().size(), 1u);
}

TEST_F(WalkerTest, NullEntriesOfAChildListAreSkipped) {
  struct WithNull : TEST::Group {
    X3DAbstractNodeList getChildList() override {
      X3DAbstractNodeList list = TEST::Group::getChildList();
      // Only the returned copy gets the null. If the walker passed it on, label would dereference
      // it.
      list.push_front(nullptr);
      return list;
    }
  };
  WalkFixture f;
  WithNull holder;
  holder.setName("holder");
  holder.addChild(&f.g.x);
  f.traversal.traverse(&holder);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter holder", "walkOn holder x", "enter x"}));
}

TEST_F(WalkerTest, TraverseWithoutANodeOrWalkerDoesNothing) {
  WalkFixture f;
  f.traversal.traverse(nullptr);
  GraphTraversal bare;
  bare.traverse(&f.g.root);
  EXPECT_TRUE(trace.empty());
}

namespace {

int walkersAlive = 0;
class CountedWalker : public DFSWalker {
public:
  CountedWalker() { ++walkersAlive; }
  // The base destructor is virtual, so deletion through a base pointer also brings the count down.
  ~CountedWalker() override { --walkersAlive; }
};

}  // namespace

TEST_F(WalkerTest, ATraversalOwnsTheWalkerItHoldsAndBindsIt) {
  {
    // The inner block ends the traversal's life before the last check, which then sees whether its
    // destructor deleted the walker.
    WalkFixture f;
    auto* first = new CountedWalker;
    f.traversal.setWalker(first);
    EXPECT_EQ(first->getVisitor(), f.traversal.getVisitor());
    f.traversal.traverse(&f.g.x);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter x"}));
    f.traversal.setWalker(first);
    EXPECT_EQ(walkersAlive, 1) << "handing the held walker again keeps it";
    f.traversal.setWalker(new CountedWalker);
    EXPECT_EQ(walkersAlive, 1) << "the replaced walker is deleted";
  }
  EXPECT_EQ(walkersAlive, 0);
}
