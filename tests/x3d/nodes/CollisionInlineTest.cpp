// Collision and Inline: the proxy slot beside the grouping children (listed
// last, removed after them, never filled by the child operations), the box that
// Inline reads but does not write and Collision ignores, and calls through the
// mixin parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/FakeElement.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::written;
using vorlan_test::FakeElement;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

// --------------------------------------------------------------- Collision

TEST(CollisionProxy, ChildOperationsFillTheChildrenAndNeverTheProxy) {
  // The nodes die in reverse order of declaration, so the collision goes last, after its children
  // and proxy. That works because a dying node takes itself out of its parents.
  Collision collision;
  Group proxy;
  Shape shape;
  Transform transform;
  collision.setProxy(&proxy);
  LogCapture log;
  EXPECT_TRUE(collision.setChild(&shape));
  EXPECT_TRUE(collision.addChild(&transform));
  EXPECT_EQ(collision.getProxy(), &proxy);
  EXPECT_EQ(collision.getChildren(), (X3DNodeList{&shape, &transform}));
  // getChildren holds just the grouping children, while getChildList adds the proxy behind them.
  // Two children and one proxy therefore give three entries here and two on the line before.
  EXPECT_EQ(collision.getChildList(), (NodeList{&shape, &transform, &proxy})) << "the proxy comes last";
  EXPECT_EQ(log.text(), "");

  EXPECT_FALSE(collision.setChild(nullptr));
  EXPECT_FALSE(collision.addChild(nullptr));
  Material material;
  // Material is a valid node but not of a kind a grouping node takes, so the refusal names its
  // type. The two null calls before it are refused with a different message, each naming the
  // method that was called.
  EXPECT_FALSE(collision.setChild(&material));
  EXPECT_EQ(log.lines(), (Lines{"X3D::X3DGroupingNode::setChild : cannot add a NULL node!",
                                "X3D::X3DGroupingNode::addChild : cannot add a NULL node!",
                                "X3D::X3DGroupingNode::setChild : a node of type Material cannot be a child!"}));
}

// One node may be child and proxy at once. Each role is a link of its own, so the collision stands
// twice in the node's parent list, and each removeChild call takes away one link: child first,
// then proxy, then false.
TEST(CollisionProxy, RemoveChildTakesAChildFirstThenTheProxy) {
  Collision collision;
  Group both, other;
  collision.addChild(&both);
  collision.addChild(&other);
  collision.setProxy(&both);
  EXPECT_EQ(both.getParentList(), (NodeList{&collision, &collision}));
  LogCapture log;
  EXPECT_TRUE(collision.removeChild(&both));
  EXPECT_EQ(collision.getChildren(), (X3DNodeList{&other}));
  EXPECT_EQ(collision.getProxy(), &both);
  EXPECT_TRUE(collision.removeChild(&both));
  EXPECT_EQ(collision.getProxy(), nullptr);
  EXPECT_TRUE(both.getParentList().empty());
  EXPECT_FALSE(collision.removeChild(&both));
  // Null and a node that is no longer linked are both answered with false and no log line, unlike
  // setChild and addChild, which report a null.
  EXPECT_FALSE(collision.removeChild(nullptr));
  EXPECT_EQ(collision.getChildList(), (NodeList{&other}));
  EXPECT_EQ(log.text(), "");
}

TEST(CollisionProxy, SetProxyRelinksAndDeletingEitherSideUnlinks) {
  Collision collision;
  Group first;
  // This node is on the heap so that it can be deleted while the collision still points to it. The
  // proxy slot must then become null, not keep a dangling address.
  auto* second = new Group;
  collision.setProxy(&first);
  collision.setProxy(second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second->getParentList(), (NodeList{&collision}));
  delete second;
  EXPECT_EQ(collision.getProxy(), nullptr);
  EXPECT_TRUE(collision.getChildList().empty());

  // A proxy passed to the constructor is linked just as by setProxy. Adding the same node as a
  // child makes the second link, and deleting the owner has to drop both.
  auto* owner = new Collision(true, SFVec3f(), SFVec3f(-1, -1, -1), &first);
  owner->addChild(&first);
  EXPECT_EQ(first.getParentList(), (NodeList{owner, owner}));
  delete owner;
  EXPECT_TRUE(first.getParentList().empty());
}

// A clone shares its children with the source and copies no subtree. It takes over the source's
// whole child list, in which the proxy is last, and fills the proxy slot too. The proxy thus has
// one link from the source and two from the copy.
TEST(CollisionProxy, ACloneKeepsCollideAndHoldsTheProxyAsLastChildToo) {
  Group child, proxy;
  auto source = std::make_unique<Collision>(false, SFVec3f(1, 1, 1), SFVec3f(2, 2, 2), &proxy);
  source->addChild(&child);
  std::unique_ptr<X3DAbstractNode> made(source->clone());
  auto* copy = dynamic_cast<Collision*>(made.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->getCollide());
  EXPECT_EQ(copy->getBBoxSize(), SFVec3f(2, 2, 2));
  EXPECT_EQ(copy->getProxy(), &proxy);
  EXPECT_EQ(copy->getChildren(), (X3DNodeList{&child, &proxy}));
  EXPECT_EQ(copy->getChildList(), (NodeList{&child, &proxy, &proxy}));
  EXPECT_EQ(proxy.getParentList(), (NodeList{source.get(), copy, copy}));
  // The copy carries a box size of 2 2 2, yet the text has only collide, because Collision does
  // not write its box.
  EXPECT_EQ(written(*copy), R"( collide="FALSE")");

  source.reset();
  EXPECT_EQ(proxy.getParentList(), (NodeList{copy, copy}));
  made.reset();
  EXPECT_TRUE(proxy.getParentList().empty());
  EXPECT_TRUE(child.getParentList().empty());
}

// Unlike clone, assignment keeps the proxy out of the target's children, so the child list ends
// with one newProxy and not two. The target's old child and old proxy must lose their links to it.
TEST(CollisionProxy, AssignmentRelinksChildrenAndProxy) {
  Group oldChild, oldProxy, newChild, newProxy;
  Collision target(true, SFVec3f(), SFVec3f(-1, -1, -1), &oldProxy);
  Collision source(false, SFVec3f(), SFVec3f(3, 3, 3), &newProxy);
  target.addChild(&oldChild);
  source.addChild(&newChild);
  target = source;
  EXPECT_FALSE(target.getCollide());
  EXPECT_EQ(target.getBBoxSize(), SFVec3f(3, 3, 3));
  EXPECT_EQ(target.getChildList(), (NodeList{&newChild, &newProxy}));
  EXPECT_TRUE(oldChild.getParentList().empty());
  EXPECT_TRUE(oldProxy.getParentList().empty());
  EXPECT_EQ(newProxy.getParentList(), (NodeList{&source, &target}));
  EXPECT_EQ(newChild.getParentList(), (NodeList{&source, &target}));
}

TEST(CollisionProxy, LoadReadsCollideOnlyAlsoThroughTheBoundedPart) {
  Collision collision;
  // The centre is moved off its default first. If load read bboxCenter, the value would turn from
  // 5 5 5 into 1 1 1, and if it reset the box, the 5 5 5 would be lost.
  collision.setBBoxCenter(SFVec3f(5, 5, 5));
  X3DBoundedObject* bounded = &collision;
  const FakeElement element("Collision", {{"collide", "false"}, {"bboxCenter", "1 1 1"}, {"bboxSize", "2 2 2"}});
  // Called through the bounded part, load and write must still reach Collision's own versions.
  // Otherwise the box attributes would be read and collide would be missed.
  bounded->load(&element);
  EXPECT_FALSE(collision.getCollide());
  EXPECT_EQ(collision.getBBoxCenter(), SFVec3f(5, 5, 5));
  EXPECT_EQ(collision.getBBoxSize(), SFVec3f(-1, -1, -1));
  SFString out;
  bounded->write(out);
  EXPECT_EQ(out, R"( collide="FALSE")");
}

// ------------------------------------------------------------------ Inline

TEST(InlineNode, ReadsTheBoxButWritesOnlyUrlAndLoadThroughEachPart) {
  Inline node;
  const FakeElement element("Inline", {{"bboxCenter", "0 1 0"}, {"url", R"("a.x3d")"}, {"load", "False"}});
  X3DBoundedObject* bounded = &node;
  bounded->load(&element);
  EXPECT_EQ(node.getBBoxCenter(), SFVec3f(0, 1, 0));
  EXPECT_EQ(node.getUrl(), (MFString{"a.x3d"}));
  EXPECT_FALSE(node.getLoad());
  // bboxCenter was read into the node but is absent here. The text must be the same whichever base
  // pointer write is called through.
  const std::string expected = R"( url='"a.x3d"' load="FALSE")";
  X3DUrlObject* url = &node;
  SFString viaUrl, viaBox;
  url->write(viaUrl);
  bounded->write(viaBox);
  EXPECT_EQ(viaUrl, expected);
  EXPECT_EQ(viaBox, expected);

  node.setLoad(true);
  // True is the default of load, so setting it back removes the attribute from the text.
  EXPECT_EQ(written(node), R"( url='"a.x3d"')");
  EXPECT_EQ(written(Inline(false)), R"( load="FALSE")");
}

// Each node is deleted through a different base pointer, so both bases need a virtual destructor
// that reaches the node's own cleanup. Without that cleanup the parent would keep dangling
// children.
TEST(InlineNode, DeletedThroughEitherMixinLeavesItsParent) {
  Group parent;
  auto* first = new Inline;
  auto* second = new Inline;
  parent.addChild(first);
  parent.addChild(second);
  delete static_cast<X3DUrlObject*>(first);
  delete static_cast<X3DBoundedObject*>(second);
  EXPECT_TRUE(parent.getChildList().empty());
}

}  // namespace
