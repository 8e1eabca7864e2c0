// The GL node base, grouping and scene nodes: registration, child rules with
// their messages, copies, updates from the X3D side, and the switch's choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

// One instance of each class is built and asked for its type, so a node registered under a wrong
// name, component or scene graph fails under its own trace.
TEST(GLNodes, RegisterInTheGLSceneGraphUnderTheirComponents) {
  struct Case {
    std::unique_ptr<X3DAbstractNode> node;
    const char* type;
    const char* component;
  };
  // The order matters below: cases[6] must stay the Transform.
  Case cases[] = {
      {std::make_unique<GL::X3DNode>(), "X3DNode", "Core"},
      {std::make_unique<GL::X3DChildNode>(), "X3DChildNode", "Grouping"},
      {std::make_unique<GL::X3DGroupingNode>(), "X3DGroupingNode", "Grouping"},
      {std::make_unique<GL::Group>(), "Group", "Grouping"},
      {std::make_unique<GL::StaticGroup>(), "StaticGroup", "Grouping"},
      {std::make_unique<GL::Switch>(), "Switch", "Grouping"},
      {std::make_unique<GL::Transform>(), "Transform", "Grouping"},
      {std::make_unique<GL::Scene>(), "Scene", "Core"},
      {std::make_unique<GL::X3DGeometryNode>(), "X3DGeometryNode", "Rendering"},
      {std::make_unique<GL::X3DGeometry3DNode>(), "X3DGeometry3DNode", "Rendering"},
      {std::make_unique<GL::X3DComposedGeometryNode>(), "X3DComposedGeometryNode", "Rendering"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.node->getTypeName(), c.type);
    EXPECT_EQ(c.node->getType()->getComponentName(), c.component);
    EXPECT_EQ(c.node->getType()->getSceneGraphName(), "GL");
  }
  // Both scene graphs have a type called Transform, so a type lookup needs the scene graph as well
  // as the name.
  X3D::Transform x3dTransform;
  EXPECT_NE(x3dTransform.getType(), cases[6].node->getType()) << "one name, two scene graphs";

  GL::ShapeVisitor shapes;
  GL::Geometry3DVisitor geometry;
  EXPECT_EQ(shapes.getComponent()->getName(), "Shape");
  EXPECT_EQ(shapes.getComponent()->getSceneGraphName(), "GL");
  EXPECT_EQ(geometry.getComponent()->getName(), "Geometry3D");
}

// Five parent classes are held to one child rule. reportsAs is the class named in the messages:
// four parents report as X3DGroupingNode, while StaticGroup reports under its own name.
TEST(GLGrouping, AppendsChildNodesOnceAndRefusesOthersWithTheirMessages) {
  struct Case {
    std::unique_ptr<X3DAbstractNode> parent;
    const char* reportsAs;
  };
  Case cases[] = {{std::make_unique<GL::Group>(), "X3DGroupingNode"},
                  {std::make_unique<GL::Switch>(), "X3DGroupingNode"},
                  {std::make_unique<GL::Transform>(), "X3DGroupingNode"},
                  {std::make_unique<GL::Scene>(), "X3DGroupingNode"},
                  {std::make_unique<GL::StaticGroup>(), "StaticGroup"}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.parent->getTypeName());
    X3DAbstractNode* parent = c.parent.get();
    GL::Group a;
    GL::StaticGroup b;
    GL::X3DGeometryNode geometry;
    // The capture runs on through both halves of the loop body. The later comparison of
    // log.lines() therefore also relies on the accepted and duplicate calls having written
    // nothing.
    LogCapture log;
    EXPECT_TRUE(parent->addChild(&a));
    EXPECT_FALSE(parent->addChild(&a)) << "never twice";
    EXPECT_TRUE(parent->setChild(&b)) << "setChild appends like addChild";
    EXPECT_FALSE(parent->setChild(&b));
    EXPECT_EQ(parent->getChildList(), (NodeList{&a, &b}));
    EXPECT_EQ(a.getParentList(), (NodeList{parent}));
    EXPECT_EQ(log.text(), "") << "duplicates are refused without a message";

    // A geometry node is refused by type and a null pointer by value. Each refusal names the
    // method that was called, so setChild does not report as addChild.
    EXPECT_FALSE(parent->addChild(&geometry));
    EXPECT_FALSE(parent->setChild(nullptr));
    const std::string prefix = std::string("GL::") + c.reportsAs + "::";
    EXPECT_EQ(log.lines(), (Lines{prefix + "addChild : a node of type X3DGeometryNode cannot be a child!",
                                  prefix + "setChild : cannot add a NULL node!"}));

    // Removing a node that was never added returns false. Removing a real child must undo both
    // directions of the link, the parent's child list and the child's parent list.
    GL::Group stranger;
    EXPECT_FALSE(parent->removeChild(&stranger));
    EXPECT_TRUE(parent->removeChild(&a));
    EXPECT_TRUE(a.getParentList().empty());
    EXPECT_EQ(parent->getChildList(), (NodeList{&b}));
    EXPECT_TRUE(parent->removeChild(&b));
    EXPECT_TRUE(parent->getChildList().empty());
  }
}

// Links are not ownership. The children are automatic variables, so a group that deleted them
// would destroy them twice; its destructor may only take itself out of their parent lists.
TEST(GLGrouping, DestroyingAGroupLeavesItsChildrenAliveAndUnlinked) {
  GL::Group child;
  GL::Transform grandchildHolder;
  {
    GL::Group group;
    group.addChild(&child);
    group.addChild(&grandchildHolder);
    EXPECT_EQ(child.getParentCount(), 1u);
  }
  EXPECT_EQ(child.getParentCount(), 0u);
  EXPECT_EQ(grandchildHolder.getParentCount(), 0u);
  {
    GL::Group parent;
    // Allocated on the heap so that it can be destroyed while its parent still lives, the opposite
    // order to the block above. Without the unlinking the parent would keep a dangling pointer.
    auto* group = new GL::Group;
    parent.addChild(group);
    delete group;  // a destroyed child leaves its parent
    EXPECT_TRUE(parent.getChildList().empty());
  }
}

TEST(GLGrouping, ATransformCloneSharesChildrenMatrixAndReference) {
  X3D::Transform source;
  GL::Transform transform;
  transform.setX3DReference(&source);
  // Twos on the diagonal differ from both the zero matrix of a new node and the identity an update
  // would give, so the clone can only have got them by copying.
  MFFloat matrix(16, 0.0f);
  matrix[0] = matrix[5] = matrix[10] = matrix[15] = 2;
  transform.setTransformMatrix(matrix);
  GL::Group a, b, c;
  transform.addChild(&a);
  transform.addChild(&b);
  transform.addChild(&c);
  // The clone is declared after the children it shares, so it is destroyed before them and can
  // still unlink itself from their parent lists.
  std::unique_ptr<X3DAbstractNode> copy(transform.clone());
  auto* glCopy = dynamic_cast<GL::Transform*>(copy.get());
  ASSERT_NE(glCopy, nullptr);
  EXPECT_EQ(glCopy->getTransformMatrix(), matrix);
  EXPECT_EQ(glCopy->getX3DReference(), &source);
  EXPECT_EQ(glCopy->getChildList(), (NodeList{&a, &b, &c}));
  // Sharing a child gives it a second parent, listed after the first in the order of linking.
  EXPECT_EQ(b.getParentList(), (NodeList{&transform, glCopy}));
  EXPECT_TRUE(glCopy->getName().empty());

  GL::Scene scene;
  scene.setFileName("a.x3d");
  std::unique_ptr<X3DAbstractNode> sceneCopy(scene.clone());
  EXPECT_EQ(static_cast<GL::Scene*>(sceneCopy.get())->getFileName(), "") << "comes back with update";
}

// Data goes one way, from the X3D node to the GL node, and only when update is called. The same
// transform is updated with no reference, a fitting one and one of another class.
TEST(GLUpdate, TransformSwitchAndSceneReadTheirX3DNodes) {
  GL::Transform transform;
  transform.update();
  EXPECT_EQ(transform.getTransformMatrix(), MFFloat(16, 0.0f)) << "no reference: unchanged";
  X3D::Transform x3dTransform;
  transform.setX3DReference(&x3dTransform);
  transform.update();
  EXPECT_EQ(transform.getTransformMatrix(),
            (MFFloat{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  // The matrix is stored by columns: the scale lands in elements 0, 5 and 10 and the translation
  // in 12 to 14. The translation stays 1, 2, 3 and is not doubled, because points are scaled
  // before they are moved.
  x3dTransform.setTranslation(SFVec3f(1, 2, 3));
  x3dTransform.setScale(SFVec3f(2, 2, 2));
  transform.update();
  EXPECT_EQ(transform.getTransformMatrix(),
            (MFFloat{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1}));
  // The matrix of the last good update must survive, so element 12 still holds the x translation
  // of 1.
  X3D::Group notATransform;
  transform.setX3DReference(&notATransform);
  transform.update();
  EXPECT_EQ(transform.getTransformMatrix()[12], 1) << "another class counts as absent";

  X3D::Scene x3dScene;
  x3dScene.setFileName("dir/scene.x3d");
  GL::Scene scene;
  scene.setX3DReference(&x3dScene);
  scene.update();
  EXPECT_EQ(scene.getFileName(), "dir/scene.x3d");
}

// whichChoice counts X3D children, not GL children. The switch finds the X3D child at that index,
// then the GL child that refers to it: choice 2 means `third`, and so glThird, although glThird is
// only at index 1 among the GL children.
TEST(GLSwitch, ChoosesTheGLChildBuiltFromTheChosenX3DChild) {
  X3D::Switch x3dSwitch;
  X3D::Group first, second, third;
  x3dSwitch.addChild(&first);
  x3dSwitch.addChild(&second);
  x3dSwitch.addChild(&third);
  GL::Switch glSwitch;
  GL::Group glFirst, glThird;  // the second built no GL node
  glFirst.setX3DReference(&first);
  glThird.setX3DReference(&third);
  glSwitch.addChild(&glFirst);
  glSwitch.addChild(&glThird);
  glSwitch.setX3DReference(&x3dSwitch);
  EXPECT_EQ(glSwitch.getChosenChild(), nullptr) << "none before the first update";

  struct Case {
    int whichChoice;
    GL::X3DNode* chosen;
  };
  // Choice 1 exists but has no GL node, 3 is one past the end, and -1 and -7 are negative. All
  // four choose nothing, yet the number itself is still taken over.
  const Case cases[] = {{-1, nullptr}, {0, &glFirst}, {1, nullptr}, {2, &glThird}, {3, nullptr}, {-7, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whichChoice);
    x3dSwitch.setWhichChoice(c.whichChoice);
    glSwitch.update();
    EXPECT_EQ(glSwitch.getWhichChoice(), c.whichChoice);
    EXPECT_EQ(glSwitch.getChosenChild(), c.chosen);
  }
  // The loop ended on -7, so a real choice has to be made again before replacing it.
  x3dSwitch.setWhichChoice(2);
  glSwitch.update();
  GL::Group replacement;
  // The choice follows the edits without another update. The replacement has no X3D reference, so
  // it is chosen because it took glThird's place; removing it must clear the choice, or the switch
  // would point at a node it no longer holds.
  EXPECT_TRUE(glSwitch.replaceChild(&glThird, &replacement));
  EXPECT_EQ(glSwitch.getChosenChild(), &replacement);
  EXPECT_TRUE(glSwitch.removeChild(&replacement));
  EXPECT_EQ(glSwitch.getChosenChild(), nullptr);
  x3dSwitch.setWhichChoice(0);
  glSwitch.update();
  // The clone shares the children, so its choice is the same glFirst and needs no update of its
  // own.
  std::unique_ptr<X3DAbstractNode> copy(glSwitch.clone());
  EXPECT_EQ(static_cast<GL::Switch*>(copy.get())->getChosenChild(), &glFirst);
}

// These are the values a geometry node has before any update. Of the flags read here, only ccw
// starts out true.
TEST(GLGeometryBases, HaveNoChildrenAndDrawNothing) {
  GL::X3DComposedGeometryNode geometry;
  EXPECT_TRUE(geometry.getCcw());
  EXPECT_FALSE(geometry.getSolid());
  EXPECT_FALSE(geometry.getVerticesDuplicated());
  EXPECT_FALSE(geometry.getColor());
  EXPECT_FALSE(geometry.getTexCoord());
  EXPECT_EQ(geometry.getVertexFormat(), 0u);
  geometry.draw();  // no context needed: it issues no call
  GL::Group group;
  // Geometry nodes do not define addChild, so the call ends in the base class, which refuses even
  // a proper child node and names the concrete type in its warning.
  LogCapture log;
  EXPECT_FALSE(geometry.addChild(&group));
  EXPECT_TRUE(geometry.getChildList().empty());
  EXPECT_EQ(log.lines(), (Lines{"warning : X3DAbstractNode::addChild must not be called, check that "
                                "X3DComposedGeometryNode defines addChild!"}));
}

}  // namespace
