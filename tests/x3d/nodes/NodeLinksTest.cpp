// The links between parents and children: copies share children, destruction
// leaves no dangling pointer on either side, assignment relinks. Run it in the
// sanitizer build too: a pointer left dangling shows there as a use after free.

#include <gtest/gtest.h>

#include <memory>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/SlotTestNodes.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::cloneOf;
using vorlan_test::FakeElement;
using vorlan_test::Holder;
using vorlan_test::ProxyGroup;

namespace {

using NodeList = X3DAbstractNodeList;

// ------------------------------------------------------------------ copies

TEST(Copies, ACloneSharesTheChildrenWhichListBothParents) {
  // The nodes on the stack outlive both groups: copy and source are destroyed before outer and a,
  // and each destructor still finds the other side alive.
  Transform a;
  Group outer;
  auto source = std::make_unique<Group>(SFVec3f(0, 1, 0), SFVec3f(2, 2, 2));
  source->setName("G");
  outer.addChild(source.get());
  // Added twice on purpose. A parent may hold the same child more than once, and the child then
  // lists that parent once per holding.
  source->addChild(&a);
  source->addChild(&a);

  std::unique_ptr<Group> copy = cloneOf(*source);
  // A clone takes the contents, here the box and the children, but neither the name nor the place
  // under outer. Compare the assignment test below, where the name is copied.
  EXPECT_EQ(copy->getName(), "");
  EXPECT_TRUE(copy->getParentList().empty());
  EXPECT_EQ(copy->getBBoxSize(), SFVec3f(2, 2, 2));
  EXPECT_EQ(copy->getChildList(), (NodeList{&a, &a}));
  // Parents are listed in the order the links were made: two entries from the addChild calls, then
  // two from the clone.
  EXPECT_EQ(a.getParentList(), (NodeList{source.get(), source.get(), copy.get(), copy.get()}));

  // Destroying the source must remove both of its entries in a and its place in outer, while the
  // two entries of the copy stay.
  source.reset();
  EXPECT_EQ(a.getParentList(), (NodeList{copy.get(), copy.get()}));
  EXPECT_TRUE(outer.getChildList().empty());
}

// StaticGroup has X3DChildNode as its parent type, not X3DGroupingNode, so the grouping tests do
// not cover its copying.
TEST(Copies, ACloneOfAStaticGroupSharesItsChildren) {
  StaticGroup source;
  Group child;
  source.addChild(&child);
  std::unique_ptr<StaticGroup> copy = cloneOf(source);
  EXPECT_EQ(copy->getChildList(), (NodeList{&child}));
  EXPECT_EQ(child.getParentList(), (NodeList{&source, copy.get()}));
}

TEST(Copies, ACloneOfASceneKeepsFileNameAndHistory) {
  Scene source;
  Transform child;
  source.addChild(&child);
  source.setFileName("models/car.x3d");
  source.getProcessHistory().addEntry("X3D::CoordMerger");
  source.getProcessHistory().addEntry("X3D::WorldCoordTranslator");

  std::unique_ptr<Scene> copy = cloneOf(source);
  EXPECT_EQ(copy->getFileName(), "models/car.x3d");
  EXPECT_EQ(copy->getProcessHistory().getProcessMap(), source.getProcessHistory().getProcessMap());
  // Equal maps alone would also pass if both were empty; the size shows that the two different
  // entries were really recorded.
  EXPECT_EQ(copy->getProcessHistory().getProcessMap().size(), 2u);
  EXPECT_EQ(copy->getChildList(), (NodeList{&child}));
  EXPECT_EQ(child.getParentList(), (NodeList{&source, copy.get()}));
}

TEST(Copies, AGroupingCopyTakesTheSourcesWholeChildList) {
  // The grouping base copies getChildList, so a subclass's extra slot comes
  // along as one more child (and the proxy is then held twice by the copy).
  ProxyGroup source;
  Group child, proxy;
  source.addChild(&child);
  source.setProxy(&proxy);
  std::unique_ptr<ProxyGroup> copy = cloneOf(source);
  EXPECT_EQ(copy->getChildren(), (X3DNodeList{&child, &proxy}));
  EXPECT_EQ(copy->getProxy(), &proxy);
  // The copy is listed twice: once for the proxy as a member of the copied child list, once for
  // the proxy slot. The source holds it in the slot alone and is listed once.
  EXPECT_EQ(proxy.getParentList(), (NodeList{&source, copy.get(), copy.get()}));
  copy.reset();
  // Destroying the copy has to undo both of its holdings, the one in the list and the one in the
  // slot.
  EXPECT_EQ(proxy.getParentList(), (NodeList{&source}));
}

TEST(Copies, ACopyOfSingleSlotsSharesTheirNodes) {
  Holder source;
  Color color;
  Normal normal;
  source.addChild(&color);
  source.addChild(&normal);
  std::unique_ptr<Holder> copy = cloneOf(source);
  EXPECT_EQ(copy->getChildList(), (NodeList{&color, &normal}));
  // A single slot links back just like a child list does, so the shared normal names both holders.
  EXPECT_EQ(normal.getParentList(), (NodeList{&source, copy.get()}));
}

// -------------------------------------------------------------- destruction

TEST(Destruction, AChildHeldTwiceByOneParentLeavesItEmpty) {
  Group parent;
  // Created with new because the test deletes it while the parent still holds it. A node on the
  // stack would be destroyed a second time at the end of the scope.
  auto* child = new Transform;
  parent.addChild(child);
  parent.addChild(child);
  // The child's destructor must clear every occurrence in the parent. Taking out just the first
  // would leave the second pointing at freed memory.
  delete child;
  EXPECT_TRUE(parent.getChildList().empty());
  EXPECT_TRUE(parent.getChildren().empty());
}

TEST(Destruction, AChildHeldByTwoParentsLeavesBothEmpty) {
  Group first;
  StaticGroup second;
  ProxyGroup third;
  auto* child = new Group;
  first.addChild(child);
  second.addChild(child);
  third.addChild(child);
  // The third parent now holds the child in two places, its child list and its proxy slot, and
  // both must be emptied by the one delete below.
  third.setProxy(child);
  delete child;
  EXPECT_TRUE(first.getChildList().empty());
  EXPECT_TRUE(second.getChildList().empty());
  EXPECT_TRUE(third.getChildList().empty());
  EXPECT_EQ(third.getProxy(), nullptr);
}

TEST(Destruction, AChildInSingleSlotsLeavesThemEmpty) {
  Holder holder;
  auto* color = new Color;
  auto* normal = new Normal;
  holder.addChild(color);
  holder.addChild(normal);
  delete color;
  EXPECT_EQ(holder.getColor(), nullptr);
  // Emptying one slot must not disturb its neighbour: the normal is still listed after the color
  // is gone.
  EXPECT_EQ(holder.getChildList(), (NodeList{normal}));
  delete normal;
  EXPECT_TRUE(holder.getChildList().empty());
}

TEST(Destruction, AParentLeavesItsChildrenAliveWithoutIt) {
  Group child;
  Color color;
  Group other;
  other.addChild(&child);
  {
    // The inner scope destroys both parents before the checks, while the children live on outside
    // it.
    Group parent;
    parent.addChild(&child);
    parent.addChild(&child);
    Holder holder;
    holder.addChild(&color);
    // The result is not checked here. Whether or not the holder takes a Group, the child must end
    // up listing other alone.
    holder.addChild(&child);
  }
  EXPECT_EQ(child.getParentList(), (NodeList{&other}));
  EXPECT_TRUE(color.getParentList().empty());
}

TEST(Destruction, ANodeInTheMiddleUnlinksBothWays) {
  Group top, leafHolder;
  auto* middle = new Transform;
  Group leaf;
  top.addChild(middle);
  middle->addChild(&leaf);
  leafHolder.addChild(&leaf);
  // The middle node is a child and a parent at once, so its destructor has to leave the list of
  // top and also take itself out of the leaf's parents. The link between leaf and leafHolder has
  // nothing to do with it and stays.
  delete middle;
  EXPECT_TRUE(top.getChildList().empty());
  EXPECT_EQ(leaf.getParentList(), (NodeList{&leafHolder}));
}

TEST(Destruction, ThroughAMixinPointerRunsTheNodesDestructor) {
  Group parent;
  auto* group = new Group;
  auto* inner = new StaticGroup;
  parent.addChild(group);
  parent.addChild(inner);
  X3DBoundedObject* bounded = group;
  X3DObject* object = inner;
  // Deleting through a base that is not the node class is defined only if that base has a virtual
  // destructor. The empty list afterwards shows that the unlinking of the full node ran, from both
  // kinds of base pointer.
  delete bounded;
  delete object;
  EXPECT_TRUE(parent.getChildList().empty());
}

// --------------------------------------------------------------- assignment

TEST(Assignment, RelinksTheChildListsOnBothSides) {
  Group target, source;
  Transform old, kept, fresh;
  target.addChild(&old);
  target.addChild(&kept);
  source.addChild(&fresh);
  // The kept child is in both lists before the assignment, so dropping the old children of target
  // must not damage the link from source.
  source.addChild(&kept);
  source.addChild(&fresh);
  source.setName("S");
  source.setBBoxCenter(SFVec3f(1, 2, 3));

  target = source;
  EXPECT_EQ(target.getChildList(), (NodeList{&fresh, &kept, &fresh}));
  EXPECT_EQ(source.getChildList(), (NodeList{&fresh, &kept, &fresh}));
  EXPECT_TRUE(old.getParentList().empty());
  // Before the assignment the order was target, source. It is now source, target, which shows that
  // the old link was taken out and a new one added at the end.
  EXPECT_EQ(kept.getParentList(), (NodeList{&source, &target}));
  EXPECT_EQ(fresh.getParentList(), (NodeList{&source, &source, &target, &target}));
  EXPECT_EQ(target.getBBoxCenter(), SFVec3f(1, 2, 3));
  EXPECT_EQ(target.getName(), "S");
}

TEST(Assignment, ToItselfKeepsEveryLink) {
  Switch node;
  Group child;
  node.addChild(&child);
  node.addChild(&child);
  node.setWhichChoice(1);
  // The reference makes this a self-assignment at run time without writing node = node, which some
  // compilers warn about.
  Switch& same = node;
  node = same;
  // An assignment that empties the target first and copies afterwards would find an empty source
  // here and lose both links.
  EXPECT_EQ(node.getChildList(), (NodeList{&child, &child}));
  EXPECT_EQ(child.getParentList(), (NodeList{&node, &node}));
  EXPECT_EQ(node.getWhichChoice(), 1);
}

TEST(Assignment, RelinksSingleSlots) {
  ProxyGroup target, source;
  Group oldProxy, newProxy;
  target.setProxy(&oldProxy);
  source.setProxy(&newProxy);
  target = source;
  EXPECT_EQ(target.getProxy(), &newProxy);
  // The replaced proxy must forget the target, or its destructor would later reach for a parent
  // that no longer holds it.
  EXPECT_TRUE(oldProxy.getParentList().empty());
  EXPECT_EQ(newProxy.getParentList(), (NodeList{&source, &target}));
}

TEST(Assignment, LeavesNoParentThatDoesNotHoldTheChild) {
  // After the assignment, deleting either side's children or either node must
  // leave the other consistent (checked by the sanitizer build).
  auto* target = new Transform;
  auto* source = new Transform;
  auto* child = new Group;
  auto* dropped = new Group;
  target->addChild(dropped);
  source->addChild(child);
  source->setTranslation(SFVec3f(1, 0, 0));
  *target = *source;
  EXPECT_EQ(target->getTranslation(), SFVec3f(1, 0, 0));
  delete dropped;  // target no longer holds it: nothing to tell
  EXPECT_EQ(target->getChildList(), (NodeList{child}));
  // The deletions alternate sides: target goes first and must leave the child with source alone,
  // then the child goes and must empty source. Each step relies on the links the previous one
  // left.
  delete target;
  EXPECT_EQ(child->getParentList(), (NodeList{source}));
  delete child;
  EXPECT_TRUE(source->getChildList().empty());
  delete source;
}

TEST(Assignment, OfAPropertyNodeCopiesItsListAndKeepsItsParents) {
  Holder holder;
  Coordinate target(MFVec3f{SFVec3f(1, 1, 1)});
  Coordinate source(MFVec3f{SFVec3f(2, 2, 2), SFVec3f(3, 3, 3)});
  holder.addChild(&target);
  target = source;
  EXPECT_EQ(target.getPoint(), source.getPoint());
  // Being somebody's child is not part of a node's value. The holder still points at target, so
  // assignment must leave target's parents as they are and must not add the holder to source.
  EXPECT_EQ(target.getParentList(), (NodeList{&holder}));
  EXPECT_TRUE(source.getParentList().empty());
}

// ----------------------------------------------------- mixin dispatch, load

TEST(Mixins, CallsThroughTheBoundedPartReachTheNodesOwnLoadAndWrite) {
  Group group;
  Switch choice;
  // One element serves both nodes. It carries whichChoice, which just the Switch takes up, so the
  // loop shows whether a load through the mixin ends in the load of the node's own class.
  const FakeElement element("X", {{"bboxSize", "2 2 2"}, {"whichChoice", "1"}});
  X3DBoundedObject* bounded[] = {&group, &choice};
  for (X3DBoundedObject* b : bounded) b->load(&element);
  EXPECT_EQ(choice.getWhichChoice(), 1);
  EXPECT_EQ(choice.getBBoxSize(), SFVec3f(2, 2, 2));
  SFString groupText, choiceText;
  bounded[0]->write(groupText);
  bounded[1]->write(choiceText);
  EXPECT_EQ(groupText, R"( bboxSize="2 2 2")");
  // The Switch has read the box, as checked above, but its own write gives whichChoice alone.
  // Missing bboxSize here is the expected text.
  EXPECT_EQ(choiceText, R"( whichChoice="1")");
}

TEST(Loading, KeepsValuesSetThroughTheApiAndToleratesNoElement) {
  Transform t;
  t.setScale(SFVec3f(3, 3, 3));
  // A null element must leave the node unchanged; the scale set before it is checked after both
  // loads.
  t.load(nullptr);
  const FakeElement element("Transform", {{"translation", "0 1 0"}});
  t.load(&element);
  // The element names just the translation. An attribute that is absent keeps the present value,
  // so the scale survives and rotation and center still have their defaults.
  EXPECT_EQ(t.getScale(), SFVec3f(3, 3, 3));
  EXPECT_EQ(t.getTranslation(), SFVec3f(0, 1, 0));
  EXPECT_EQ(t.getRotation(), SFRotation(0, 0, 1, 0));
  EXPECT_EQ(t.getCenter(), SFVec3f(0, 0, 0));
}

}  // namespace
