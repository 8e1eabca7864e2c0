// The mesh node classes: registration, the child rules of groups and shapes
// with their messages, copies, assignment and destruction.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/mesh.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

TEST(MeshNodes, RegisterInComponentCoreOfTheMeshSceneGraph) {
  struct Case {
    std::unique_ptr<X3DAbstractNode> node;
    const char* type;
  };
  // The checks after the loop pick nodes out of this table by position: 2 is X3DMeshNode, 6 is
  // Transform and 9 is Mesh. A new row therefore belongs at the end, or those numbers must change
  // with it.
  Case cases[] = {
      {std::make_unique<MESH::X3DNode>(), "X3DNode"},
      {std::make_unique<MESH::X3DVertexNode>(), "X3DVertexNode"},
      {std::make_unique<MESH::X3DMeshNode>(), "X3DMeshNode"},
      {std::make_unique<MESH::X3DGroupingNode>(), "X3DGroupingNode"},
      {std::make_unique<MESH::Scene>(), "Scene"},
      {std::make_unique<MESH::Switch>(), "Switch"},
      {std::make_unique<MESH::Transform>(), "Transform"},
      {std::make_unique<MESH::Shape>(), "Shape"},
      {std::make_unique<MESH::Vertex>(), "Vertex"},
      {std::make_unique<MESH::Mesh>(), "Mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.node->getTypeName(), c.type);
    EXPECT_EQ(c.node->getType()->getComponentName(), "Core");
    EXPECT_EQ(c.node->getType()->getSceneGraphName(), "MESH");
  }
  // MESH::Transform and X3D::Transform report the same type name, so the name alone cannot tell
  // them apart. Their type objects must differ, because each belongs to its own scene graph.
  X3D::Transform x3dTransform;
  EXPECT_NE(x3dTransform.getType(), cases[6].node->getType()) << "one name, two scene graphs";
  EXPECT_TRUE(cases[9].node->getType()->isA(cases[2].node->getType())) << "a Mesh is a mesh node";

  // The visitor is no node, yet it registers in the same component and scene graph. It is asked
  // for its component directly, not by way of a node type.
  MESH::CoreVisitor visitor;
  EXPECT_EQ(visitor.getComponent()->getName(), "Core");
  EXPECT_EQ(visitor.getComponent()->getSceneGraphName(), "MESH");
}

TEST(MeshNodes, StartWithTheirDefaults) {
  MESH::Scene scene;
  EXPECT_EQ(scene.getFileName(), "");
  EXPECT_TRUE(scene.getProcessHistory().getProcessMap().empty());
  EXPECT_TRUE(scene.getChildList().empty());

  // In X3D a choice of -1 selects none of the children, so a switch made without an argument shows
  // nothing until a choice is set.
  EXPECT_EQ(MESH::Switch().getWhichChoice(), -1);
  EXPECT_EQ(MESH::Switch(2).getWhichChoice(), 2);

  // The default rotations have angle 0 and the default scale is 1 on each axis. A scale of 0 would
  // collapse every point, so this default matters for the identity checked below.
  MESH::Transform identity;
  EXPECT_EQ(identity.getRotation(), SFRotation(0, 0, 1, 0));
  EXPECT_EQ(identity.getScaleOrientation(), SFRotation(0, 0, 1, 0));
  EXPECT_EQ(identity.getScale(), SFVec3f(1, 1, 1));
  const SFPoint3f p = identity.getTransform() * SFPoint3f(1, 2, 3);
  EXPECT_EQ(SFVec3f(p.x, p.y, p.z), SFVec3f(1, 2, 3)) << "the identity";

  // The constructor takes the centre first and the translation last, while the matrix compared
  // below takes the translation first, then the centre, and the scale last. Mixing up the two
  // orders would still compile, since the vectors have one type.
  const MESH::Transform moved(SFVec3f(1, 0, 0), SFRotation(0, 0, 1, 0), SFVec3f(2, 2, 2),
                              SFRotation(0, 0, 1, 0), SFVec3f(0, 5, 0));
  EXPECT_EQ(moved.getCenter(), SFVec3f(1, 0, 0));
  EXPECT_EQ(moved.getTranslation(), SFVec3f(0, 5, 0));
  // Scaled by 2 about the centre (1 0 0), then moved up by 5: the origin lands at (-1 5 0).
  EXPECT_EQ(moved.getTransform(),
            SFMatrix34f(SFVec3f(0, 5, 0), SFVec3f(1, 0, 0), SFRotation(0, 0, 1, 0),
                        SFRotation(0, 0, 1, 0), SFVec3f(2, 2, 2)));
  // With both rotations at angle 0 the arithmetic is plain: x is (0 - 1) * 2 + 1 = -1, y is 0 * 2
  // + 5 = 5, and z stays 0.
  const SFPoint3f origin = moved.getTransform() * SFPoint3f(0, 0, 0);
  EXPECT_EQ(SFVec3f(origin.x, origin.y, origin.z), SFVec3f(-1, 5, 0));
}

// The three concrete groups share one set of rules.
std::vector<std::function<std::unique_ptr<MESH::X3DGroupingNode>()>> groupMakers() {
  // Returns factories instead of nodes, so that a test looping over them gets a fresh, empty group
  // of each class and nothing carries over from one round to the next.
  return {[] { return std::make_unique<MESH::Scene>(); },
          [] { return std::make_unique<MESH::Switch>(); },
          [] { return std::make_unique<MESH::Transform>(); }};
}

TEST(MeshGrouping, HoldsMeshAndX3DChildrenOnceEachInTwoLists) {
  for (const auto& make : groupMakers()) {
    std::unique_ptr<MESH::X3DGroupingNode> group = make();
    SCOPED_TRACE(group->getTypeName());
    // These nodes are declared after the group, so they are destroyed before it at the end of each
    // round. The group has to let go of children that die while it still holds them.
    MESH::Shape shape;
    MESH::Mesh mesh;
    X3D::DirectionalLight light;
    LogCapture log;
    // The light goes in first, yet the child list below puts it last: the order follows the kind
    // of child first and the order of insertion second.
    EXPECT_TRUE(group->addChild(&light));
    EXPECT_TRUE(group->addChild(&shape));
    EXPECT_FALSE(group->addChild(&shape)) << "never twice";
    EXPECT_TRUE(group->setChild(&mesh)) << "setChild appends like addChild";
    EXPECT_FALSE(group->setChild(&mesh));
    EXPECT_FALSE(group->setChild(&light));
    EXPECT_EQ(log.lines(), Lines{}) << "duplicates are refused without a message";

    EXPECT_EQ(group->getChildList(), (NodeList{&shape, &mesh, &light}))
        << "mesh children first, then the X3D children";
    EXPECT_EQ(group->getChildren(), (MESH::X3DNodeList{&shape, &mesh}));
    EXPECT_EQ(group->getX3DChildren(), (std::list<X3D::X3DNode*>{&light}));
    // A link is kept on both sides. Adding a child also enters the group in the child's parent
    // list, and removing it must take that entry out again.
    EXPECT_EQ(shape.getParentList(), (NodeList{group.get()}));
    EXPECT_EQ(light.getParentList(), (NodeList{group.get()}));

    EXPECT_TRUE(group->removeChild(&shape));
    EXPECT_FALSE(group->removeChild(&shape));
    EXPECT_TRUE(shape.getParentList().empty());
    // Coming back does not restore the old place. The shape now follows the mesh, but still
    // precedes the light, because it is appended to the list of mesh children.
    EXPECT_TRUE(group->addChild(&shape)) << "a removed child may come back, appended";
    EXPECT_EQ(group->getChildList(), (NodeList{&mesh, &shape, &light}));
    EXPECT_TRUE(group->removeChild(&light));
    EXPECT_EQ(group->getChildList(), (NodeList{&mesh, &shape}));
  }
}

TEST(MeshGrouping, RefusesNullAndForeignNodesWithTheirMessages) {
  MESH::Transform group;
  // A plain X3DAbstractNode is neither a MESH node nor an X3D node, so neither of the group's two
  // lists can take it.
  X3DAbstractNode foreign;
  LogCapture log;
  EXPECT_FALSE(group.addChild(nullptr));
  EXPECT_FALSE(group.setChild(nullptr));
  EXPECT_FALSE(group.addChild(&foreign));
  EXPECT_FALSE(group.setChild(&foreign));
  // Removing a node that is not held fails without a message, and so does removing null. That is
  // why six refused calls leave four lines in the log.
  EXPECT_FALSE(group.removeChild(&foreign));
  EXPECT_FALSE(group.removeChild(nullptr));
  EXPECT_EQ(log.lines(),
            (Lines{"MESH::X3DGroupingNode::addChild : cannot add a NULL node!",
                   "MESH::X3DGroupingNode::setChild : cannot add a NULL node!",
                   "MESH::X3DGroupingNode::addChild : a node of type X3DAbstractNode cannot be a child!",
                   "MESH::X3DGroupingNode::setChild : a node of type X3DAbstractNode cannot be a child!"}));
  EXPECT_TRUE(group.getChildList().empty());
  EXPECT_TRUE(foreign.getParentList().empty());
}

TEST(MeshGrouping, RefusesItselfAndItsAncestors) {
  // root -> a -> c and root -> b -> c: c's ancestors are reached on two paths.
  MESH::Scene root;
  MESH::Transform a, b;
  MESH::Switch c;
  MESH::Transform free;
  ASSERT_TRUE(root.addChild(&a));
  ASSERT_TRUE(root.addChild(&b));
  ASSERT_TRUE(a.addChild(&c));
  ASSERT_TRUE(b.addChild(&c));
  ASSERT_TRUE(b.addChild(&free));

  LogCapture log;
  // Three kinds of cycle are tried: the group itself, the root two levels up, and the direct
  // parent b. Accepting one of them would let a walk down the graph run forever.
  EXPECT_FALSE(c.addChild(&c));
  EXPECT_FALSE(c.addChild(&root));
  EXPECT_FALSE(c.setChild(&b));
  // Replacing is checked like adding, and the check comes before any change: b still holds c and
  // free afterwards, in their old order.
  EXPECT_FALSE(b.replaceChild(&free, &root));
  EXPECT_EQ(log.lines(),
            (Lines{"MESH::X3DGroupingNode::addChild : cannot add the group itself or one of its ancestors!",
                   "MESH::X3DGroupingNode::addChild : cannot add the group itself or one of its ancestors!",
                   "MESH::X3DGroupingNode::setChild : cannot add the group itself or one of its ancestors!",
                   "MESH::X3DGroupingNode::replaceChild : cannot add the group itself or one of its ancestors!"}));
  EXPECT_TRUE(c.getChildList().empty());
  EXPECT_EQ(b.getChildList(), (NodeList{&c, &free}));

  // The capture collects lines until it is cleared, so the four refusals above would otherwise
  // count against the two calls that follow.
  log.clear();
  // This makes c reachable from root directly and through a and b. Several paths down to one node
  // are allowed, as long as none leads back up.
  EXPECT_TRUE(root.addChild(&c)) << "a descendant may also be a child";
  EXPECT_TRUE(c.addChild(&free)) << "a sibling's child is no ancestor";
  EXPECT_EQ(log.lines(), Lines{});
}

TEST(MeshGrouping, ReplaceChildKeepsThePlaceAndTheOnceRule) {
  MESH::Scene group;
  MESH::Shape first, second, third;
  X3D::DirectionalLight light;
  ASSERT_TRUE(group.addChild(&first));
  ASSERT_TRUE(group.addChild(&second));

  // The third shape takes position 0, where the first one was, instead of going to the end. The
  // replaced shape also loses its parent entry.
  EXPECT_TRUE(group.replaceChild(&first, &third));
  EXPECT_EQ(group.getChildList(), (NodeList{&third, &second}));
  EXPECT_TRUE(first.getParentList().empty());
  // Putting second in the place of third would make the group hold second twice, so the rule
  // against duplicates applies to replacements too.
  EXPECT_FALSE(group.replaceChild(&third, &second)) << "second is held already";
  EXPECT_FALSE(group.replaceChild(&first, &light)) << "first is not held";
  EXPECT_TRUE(group.addChild(&first)) << "the replaced child counts as gone";
  EXPECT_FALSE(group.addChild(&third)) << "the replacement counts as held";

  LogCapture log;
  // addChild would accept this light, but it cannot stand in for a mesh child: the two kinds are
  // kept in separate lists, and the replacement must fit the list of the node it replaces.
  EXPECT_FALSE(group.replaceChild(&third, &light));
  EXPECT_EQ(log.lines(),
            Lines{"MESH::X3DGroupingNode::replaceChild : a node of type DirectionalLight cannot be a child!"});
}

TEST(MeshGrouping, CopiesShareTheChildrenAndKeepTheirFields) {
  MESH::Shape shape;
  X3D::DirectionalLight light;
  MESH::Scene scene;
  scene.setFileName("a.x3d");
  scene.getProcessHistory().addEntry("step");
  MESH::Switch choice(1);
  MESH::Transform moved;
  moved.setTranslation(SFVec3f(1, 2, 3));
  for (MESH::X3DGroupingNode* group : std::vector<MESH::X3DGroupingNode*>{&scene, &choice, &moved}) {
    SCOPED_TRACE(group->getTypeName());
    ASSERT_TRUE(group->addChild(&shape));
    ASSERT_TRUE(group->addChild(&light));
    // clone copies the group but not its children. The copy enters itself as a second parent of
    // the same shape and light, after the original.
    std::unique_ptr<X3DAbstractNode> copy(group->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getType(), group->getType());
    EXPECT_EQ(copy->getChildList(), (NodeList{&shape, &light}));
    EXPECT_EQ(shape.getParentList(), (NodeList{group, copy.get()}));
    EXPECT_FALSE(copy->addChild(&shape)) << "the copy knows what it holds";
    copy.reset();
    EXPECT_EQ(light.getParentList(), (NodeList{group}));
    // The shape and light serve all three groups in turn. Without these removals the parent lists
    // expected in the next round would also contain the earlier groups.
    group->removeChild(&shape);
    group->removeChild(&light);
  }
  // The children are gone by now, so these copies are made for their fields alone. The downcasts
  // rely on the loop having shown that a copy has the type of its source.
  std::unique_ptr<X3DAbstractNode> sceneCopy(scene.clone());
  EXPECT_EQ(static_cast<MESH::Scene*>(sceneCopy.get())->getFileName(), "a.x3d");
  EXPECT_EQ(static_cast<MESH::Scene*>(sceneCopy.get())->getProcessHistory().getProcessMap().size(), 1u);
  std::unique_ptr<X3DAbstractNode> switchCopy(choice.clone());
  EXPECT_EQ(static_cast<MESH::Switch*>(switchCopy.get())->getWhichChoice(), 1);
  std::unique_ptr<X3DAbstractNode> transformCopy(moved.clone());
  EXPECT_EQ(static_cast<MESH::Transform*>(transformCopy.get())->getTranslation(), SFVec3f(1, 2, 3));
}

TEST(MeshGrouping, AssignmentTakesTheOtherChildrenThroughTheChildRules) {
  MESH::Transform target, source;
  MESH::Shape mine, theirs;
  ASSERT_TRUE(target.addChild(&mine));
  ASSERT_TRUE(source.addChild(&theirs));
  // Source now holds theirs and target. Assigning source to target would therefore make target its
  // own child, which the cycle rule has to stop.
  ASSERT_TRUE(source.addChild(&target));
  source.setTranslation(SFVec3f(0, 1, 0));

  LogCapture log;
  // The assignment drops mine, takes over the fields, and passes each child of source to setChild,
  // as the logged message shows. One refused child does not stop the rest.
  target = source;
  EXPECT_EQ(target.getTranslation(), SFVec3f(0, 1, 0));
  EXPECT_EQ(target.getChildList(), (NodeList{&theirs})) << "itself is refused";
  EXPECT_TRUE(mine.getParentList().empty());
  EXPECT_EQ(theirs.getParentList(), (NodeList{&source, &target}));
  EXPECT_EQ(log.lines(),
            Lines{"MESH::X3DGroupingNode::setChild : cannot add the group itself or one of its ancestors!"});
}

TEST(MeshGrouping, DestructionUnlinksInBothDirections) {
  X3D::DirectionalLight light;
  // This shape is on the heap so that it can be deleted while the group lives. The light stays
  // outside the block to cover the other direction, a group that dies before its child.
  auto* child = new MESH::Shape;
  {
    MESH::Scene group;
    ASSERT_TRUE(group.addChild(&light));
    ASSERT_TRUE(group.addChild(child));
    delete child;  // leaves the group, which forgets it
    EXPECT_EQ(group.getChildList(), (NodeList{&light}));
    MESH::Shape other;
    // Adding and removing another node shows that the group's lists still work after a child has
    // vanished from them.
    EXPECT_TRUE(group.addChild(&other));
    EXPECT_TRUE(group.removeChild(&other));
  }
  EXPECT_TRUE(light.getParentList().empty()) << "the X3D child outlives the group";
}

TEST(MeshShape, HoldsOneMeshAndOneAppearance) {
  MESH::Mesh mesh, otherMesh;
  X3D::Appearance appearance;
  MESH::Shape shape;
  LogCapture log;
  EXPECT_TRUE(shape.addChild(&appearance));
  EXPECT_TRUE(shape.addChild(&mesh));
  EXPECT_EQ(shape.getChildList(), (NodeList{&mesh, &appearance})) << "mesh first";
  EXPECT_EQ(shape.getMesh(), &mesh);
  EXPECT_EQ(shape.getAppearance(), &appearance);

  // With the mesh slot taken, addChild refuses without a message. Changing the mesh needs
  // setChild, which unlinks the old one and links the new one.
  EXPECT_FALSE(shape.addChild(&otherMesh)) << "addChild does not replace";
  EXPECT_EQ(shape.getMesh(), &mesh);
  EXPECT_TRUE(otherMesh.getParentList().empty());
  EXPECT_EQ(log.lines(), Lines{});

  EXPECT_TRUE(shape.setChild(&otherMesh));
  EXPECT_EQ(shape.getMesh(), &otherMesh);
  EXPECT_TRUE(mesh.getParentList().empty());
  EXPECT_EQ(otherMesh.getParentList(), (NodeList{&shape}));

  EXPECT_TRUE(shape.removeChild(&appearance));
  EXPECT_FALSE(shape.removeChild(&appearance));
  EXPECT_EQ(shape.getAppearance(), nullptr);
  EXPECT_TRUE(appearance.getParentList().empty());
  EXPECT_EQ(shape.getChildList(), (NodeList{&otherMesh}));

  // setMesh accepts null and empties the slot, whereas setChild refuses null with a message.
  shape.setMesh(nullptr);
  EXPECT_TRUE(otherMesh.getParentList().empty());
}

TEST(MeshShape, RefusesOtherNodesWithItsMessages) {
  MESH::Shape shape, inner;
  MESH::Vertex vertexSet;
  X3D::Material material;
  LogCapture log;
  // Belonging to the right scene graph is not enough. Shape and Vertex are MESH nodes but no mesh
  // nodes, and Material is an X3D node but no appearance, so each is refused by its type.
  EXPECT_FALSE(shape.addChild(&inner));
  EXPECT_FALSE(shape.addChild(nullptr));
  EXPECT_FALSE(shape.setChild(&vertexSet));
  EXPECT_FALSE(shape.setChild(&material));
  EXPECT_FALSE(shape.setChild(nullptr));
  EXPECT_EQ(log.lines(), (Lines{"MESH::Shape::addChild : a node of type Shape cannot be a child!",
                                "MESH::Shape::addChild : cannot add a NULL node!",
                                "MESH::Shape::setChild : a node of type Vertex cannot be a child!",
                                "MESH::Shape::setChild : a node of type Material cannot be a child!",
                                "MESH::Shape::setChild : cannot add a NULL node!"}));
  EXPECT_TRUE(shape.getChildList().empty());
}

TEST(MeshShape, ConstructorCopyAndDestructorKeepTheParentLists) {
  MESH::Mesh mesh;
  X3D::Appearance appearance;
  {
    // The constructor takes the appearance before the mesh, while the child list gives the mesh
    // first.
    MESH::Shape shape(&appearance, &mesh);
    EXPECT_EQ(shape.getChildList(), (NodeList{&mesh, &appearance}));
    std::unique_ptr<X3DAbstractNode> copy(shape.clone());
    EXPECT_EQ(copy->getChildList(), (NodeList{&mesh, &appearance}));
    EXPECT_EQ(mesh.getParentList(), (NodeList{&shape, copy.get()}));
    EXPECT_EQ(appearance.getParentList(), (NodeList{&shape, copy.get()}));

    MESH::Shape assigned;
    assigned = shape;
    EXPECT_EQ(assigned.getMesh(), &mesh);
    // The three parents are shape, copy and assigned. All of them end with this block, and each
    // must take its own entry out of the lists checked afterwards.
    EXPECT_EQ(mesh.getParentCount(), 3u);
  }
  EXPECT_TRUE(mesh.getParentList().empty());
  EXPECT_TRUE(appearance.getParentList().empty());
}

TEST(MeshShape, ADeletedChildLeavesTheShape) {
  MESH::Shape shape;
  auto* mesh = new MESH::Mesh;
  auto* appearance = new X3D::Appearance;
  shape.setMesh(mesh);
  shape.setAppearance(appearance);
  // A dying child clears the slot of its parent, so the shape is not left with a pointer to freed
  // memory. The mesh is still held at this point, and its slot must not be touched.
  delete appearance;
  EXPECT_EQ(shape.getAppearance(), nullptr);
  delete mesh;
  EXPECT_EQ(shape.getMesh(), nullptr);
  EXPECT_TRUE(shape.getChildList().empty());
}

}  // namespace
