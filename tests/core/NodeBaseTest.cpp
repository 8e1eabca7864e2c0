#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/core/X3DAbstractNode.h>

#include "support/Capture.h"
#include "support/TestNodes.h"

using namespace Vorlan;

namespace {

// Exposes the protected parent-list operations.
class Linker : public X3DAbstractNode {
public:
  // Static, so a test can link two nodes of its choice without making a Linker; the parent comes
  // first, as in unlink.
  static void link(X3DAbstractNode* parent, X3DAbstractNode* child) { addParentToChild(parent, child); }
  static void unlink(X3DAbstractNode* parent, X3DAbstractNode* child) {
    removeParentFromChild(parent, child);
  }
};

}  // namespace

TEST(NodeBase, ADefaultNodeIsAnUnnamedAbstractNodeWithoutLinks) {
  X3DAbstractNode node;
  EXPECT_EQ(node.getName(), "");
  EXPECT_EQ(node.getTypeName(), "X3DAbstractNode");
  EXPECT_EQ(node.getType()->getComponentName(), "Abstract");
  EXPECT_EQ(node.getType()->getSceneGraphName(), "Abstract");
  EXPECT_TRUE(node.getParentList().empty());
  EXPECT_TRUE(node.getChildList().empty());
  // The base answers null instead of a copy, so a caller that may hold a plain node must check the
  // result.
  EXPECT_EQ(node.clone(), nullptr);
}

TEST(NodeBase, ChildOperationsOfTheBaseWarnAndRefuse) {
  struct Case {
    bool (X3DAbstractNode::*operation)(X3DAbstractNode* const&);
    const char* name;
  };
  // Member pointers let one loop put the three operations through the same checks; the name beside
  // each is the one expected in its warning.
  const Case cases[] = {{&X3DAbstractNode::addChild, "addChild"},
                        {&X3DAbstractNode::setChild, "setChild"},
                        {&X3DAbstractNode::removeChild, "removeChild"}};
  X3DAbstractNode plain;
  TEST::Leaf leaf;
  for (const Case& c : cases) {
    // A new capture for each case, so the two lines counted below belong to this operation alone.
    vorlan_test::LogCapture log;
    X3DAbstractNode* child = &leaf;
    EXPECT_FALSE((plain.*c.operation)(child));
    // A null child draws the same warning as a real one: the refusal does not depend on the
    // argument.
    EXPECT_FALSE((leaf.*c.operation)(nullptr));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], std::string("warning : X3DAbstractNode::") + c.name +
                                  " must not be called, check that X3DAbstractNode defines " + c.name + "!");
    // The second name follows the object's own type, so a leaf's addChild ends in "check that Leaf
    // defines addChild!".
    EXPECT_EQ(log.lines()[1], std::string("warning : X3DAbstractNode::") + c.name +
                                  " must not be called, check that Leaf defines " + c.name + "!");
  }
  EXPECT_TRUE(leaf.getParentList().empty());
}

// replaceChildIfDefined tells a class that keeps the base's replaceChild from
// one that defines it, quietly; replaceChild itself still warns afterwards.
TEST(NodeBase, ReplaceChildIfDefinedTellsWhetherTheClassDefinesIt) {
  TEST::Leaf leaf, other;
  TEST::Group group;
  group.addChild(&leaf);
  vorlan_test::LogCapture log;
  bool defined = true;
  EXPECT_FALSE(leaf.replaceChildIfDefined(&other, &leaf, defined));
  EXPECT_FALSE(defined);
  EXPECT_EQ(log.text(), "");
  EXPECT_TRUE(group.replaceChildIfDefined(&leaf, &other, defined));
  EXPECT_TRUE(defined);
  EXPECT_EQ(group.getChildList(), (X3DAbstractNodeList{&other}));
  EXPECT_FALSE(group.replaceChildIfDefined(&leaf, &other, defined)) << "no longer held";
  EXPECT_TRUE(defined);
  EXPECT_FALSE(leaf.replaceChild(&other, &leaf));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"warning : X3DAbstractNode::replaceChild must not be called, "
                                                   "check that Leaf defines replaceChild!"}));
}

TEST(NodeBase, ParentListsRepeatAParentAndDropOneEntryAtATime) {
  TEST::Leaf parent, child;
  Linker::link(&parent, &child);
  Linker::link(&parent, &child);
  // A null on either side changes nothing, so the list still holds the two entries made above.
  Linker::link(nullptr, &child);
  Linker::link(&parent, nullptr);
  EXPECT_EQ(child.getParentList(), (X3DAbstractNodeList{&parent, &parent}));
  Linker::unlink(&parent, &child);
  EXPECT_EQ(child.getParentList(), (X3DAbstractNodeList{&parent}));
  // The child is not among its own parents, so there is no entry to drop and the count stays at 1.
  Linker::unlink(&child, &child);
  Linker::unlink(nullptr, &child);
  EXPECT_EQ(child.getParentCount(), 1u);
  Linker::unlink(&parent, &child);
  EXPECT_TRUE(child.getParentList().empty());
}

TEST(NodeBase, ACopyHasNoNameNoParentsAndItsOwnChildLinks) {
  TEST::Group parent;
  TEST::Leaf* source = new TEST::Leaf(3);
  source->setName("S");
  parent.addChild(source);
  // The caller owns what clone returns, hence the unique_ptr.
  std::unique_ptr<X3DAbstractNode> copy(source->clone());
  EXPECT_EQ(copy->getName(), "");
  EXPECT_TRUE(copy->getParentList().empty());
  EXPECT_EQ(static_cast<TEST::Leaf*>(copy.get())->value, 3);
  delete source;
  EXPECT_TRUE(parent.getChildList().empty()) << "a deleted child leaves its parent's slots";
  EXPECT_EQ(copy->getTypeName(), "Leaf");
}

TEST(NodeBase, AssignmentCopiesTheNameAndKeepsTheReceiversParents) {
  TEST::Group holder;
  TEST::Leaf source, target;
  source.setName("from");
  // The source gets a parent of its own, so a parent list copied by mistake would show &other in
  // the target.
  TEST::Group other;
  other.addChild(&source);
  holder.addChild(&target);
  // The cast selects the assignment of X3DAbstractNode rather than the one of Leaf.
  static_cast<X3DAbstractNode&>(target) = source;
  EXPECT_EQ(target.getName(), "from");
  EXPECT_EQ(target.getParentList(), (X3DAbstractNodeList{&holder}));
  EXPECT_EQ(source.getParentList(), (X3DAbstractNodeList{&other}));
}

TEST(NodeBase, AssigningANodeOfAnotherClassKeepsEachTypeAndItsCount) {
  TEST::Leaf leaf;
  TEST::Group group;
  SFType* leafType = leaf.getType();
  int before = leafType->getRefCount();
  static_cast<X3DAbstractNode&>(leaf) = group;
  EXPECT_EQ(leaf.getType(), leafType);
  EXPECT_EQ(leafType->getRefCount(), before);
}

TEST(NodeBase, DestroyingANodeHeldTwiceByOneParentAndByAnotherClearsEverySlot) {
  TEST::Group a, b;
  TEST::Leaf* child = new TEST::Leaf;
  a.addChild(child);
  a.addChild(child);
  b.addChild(child);
  // One entry for each slot, not for each parent: two from a and one from b.
  EXPECT_EQ(child->getParentCount(), 3u);
  delete child;
  EXPECT_TRUE(a.getChildList().empty());
  EXPECT_TRUE(b.getChildList().empty());
}

TEST(NodeBase, DestroyingAParentLeavesItsChildrenWithoutIt) {
  TEST::Leaf child;
  TEST::Coordinate coord;
  {
    TEST::Group parent;
    TEST::Geometry geometry;
    parent.addChild(&child);
    // A child set through a field is linked back to its parent too, so the geometry must let go of
    // it just as the group does.
    geometry.setCoord(&coord);
    EXPECT_EQ(child.getParentCount(), 1u);
  }
  EXPECT_TRUE(child.getParentList().empty());
  EXPECT_TRUE(coord.getParentList().empty());
}
