/*
 * Checks how component visitors choose a callback for a node by its type, alone in a Visitor and
 * together in a processor that walks a graph. Each test visitor enters its callbacks with define
 * in its constructor, and the Visitor or the traversal calls them later. The callbacks are static
 * and have no object to report to, so they leave their results in the variables entered and
 * listed, which the tests read after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/core/SFType.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>

#include "support/Capture.h"

using namespace Vorlan;
using namespace Vorlan::X3D;

namespace {

// Nothing resets this between tests. Each visitor therefore stores a number of its own, so that a
// value left by an earlier call cannot pass for the expected one.
int entered = 0;

class FirstGrouping : public GroupingVisitor {
public:
  FirstGrouping() { define(makeTypedEntry<Group, EnterFunction>(&enter)); }
  static void enter(X3DAbstractNode*) { entered = 1; }
};

class SecondGrouping : public GroupingVisitor {
public:
  SecondGrouping() { define(makeTypedEntry<Group, EnterFunction>(&enter)); }
  static void enter(X3DAbstractNode*) { entered = 2; }
};

class GroupingWithBox : public GroupingVisitor {
public:
  // Box belongs to Geometry3D, so this define logs a warning while the visitor is being
  // constructed, but it still makes the entry.
  GroupingWithBox() { define(makeTypedEntry<Box, EnterFunction>(&enter)); }
  static void enter(X3DAbstractNode*) { entered = 3; }
};

// A processor built on the bases: lists the nodes it enters and leaves, and does
// not descend below a Switch.
std::vector<std::string> listed;

class ListerCoreVisitor : public CoreVisitor {
public:
  ListerCoreVisitor() { define(makeTypedEntry<Scene, EnterFunction>(&enterScene)); }
  static void enterScene(X3DAbstractNode*) { listed.push_back("scene"); }
};

class ListerGroupingVisitor : public GroupingVisitor {
public:
  ListerGroupingVisitor() {
    // The entry is made for the base type, and it serves Transform, Group and Switch, which have
    // no enter function of their own here.
    define(makeTypedEntry<X3DGroupingNode, EnterFunction>(&enterX3DGroupingNode));
    define(makeTypedEntry<Switch, WalkOnFunction>(&walkOnSwitch));
    define(makeTypedEntry<Transform, LeaveFunction>(&leaveTransform));
  }
  static void enterX3DGroupingNode(X3DAbstractNode* node) {
    listed.push_back(node->getTypeName() + " " + node->getName());
  }
  // Returning false keeps the walk from going on from the Switch to its child. The Switch itself
  // has been entered by then.
  static bool walkOnSwitch(X3DAbstractNode*, X3DAbstractNode*) { return false; }
  static void leaveTransform(X3DAbstractNode* node) { listed.push_back("left " + node->getName()); }
};

class Lister : public X3DOnePassProcessor {
public:
  Lister() {
    // The traversal must be set first, because the next two lines fetch it to add the visitors.
    setGraphTraversal(new DFSGraphTraversal);
    getGraphTraversal()->setComponentVisitor(new ListerCoreVisitor);
    getGraphTraversal()->setComponentVisitor(new ListerGroupingVisitor);
  }
  std::vector<std::string> list(X3DAbstractNode* root) {
    // The list is shared by all callbacks, so it is emptied before each walk. The caller gets a
    // copy.
    listed.clear();
    getGraphTraversal()->traverse(root);
    return listed;
  }
};

}  // namespace

TEST(X3DComponentVisitors, AProcessorBuiltOnTheBasesWalksAnX3DGraph) {
  Scene scene;
  Transform transform;
  Group group, hidden;
  Switch choice;
  transform.setName("T");
  group.setName("G");
  choice.setName("S");
  hidden.setName("H");
  scene.addChild(&transform);
  transform.addChild(&group);
  transform.addChild(&choice);
  choice.addChild(&hidden);
  vorlan_test::LogCapture log;
  Lister lister;
  // "left T" comes after G and S because a node is left once its children are done. G and S have
  // no such line, since a leave function is defined for Transform alone, and H is missing because
  // the walk stops at the Switch.
  EXPECT_EQ(lister.list(&scene),
            (std::vector<std::string>{"scene", "Transform T", "Group G", "Switch S", "left T"}));
  EXPECT_EQ(log.text(), "");
}

TEST(X3DComponentVisitors, EachBaseDeclaresItsComponentOfTheX3DSceneGraph) {
  const struct {
    X3DComponentVisitor* visitor;
    const char* component;
  } cases[] = {{new CoreVisitor, "Core"},           {new Geometry3DVisitor, "Geometry3D"},
               {new GroupingVisitor, "Grouping"},   {new InterpolationVisitor, "Interpolation"},
               {new LightingVisitor, "Lighting"},   {new NavigationVisitor, "Navigation"},
               {new NetworkingVisitor, "Networking"}, {new NURBSVisitor, "NURBS"},
               {new RenderingVisitor, "Rendering"}, {new ShapeVisitor, "Shape"},
               {new TexturingVisitor, "Texturing"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.visitor->getName(), c.component);
    EXPECT_EQ(c.visitor->getSceneGraphName(), "X3D");
    // The component is looked up while the visitor is alive, before the delete below.
    EXPECT_EQ(c.visitor->getComponent(), SFComponent::getComponent("X3D", c.component));
    delete c.visitor;
  }
}

TEST(X3DComponentVisitors, ASecondVisitorOfOneComponentReplacesTheFirst) {
  Group group;
  Visitor visitor;
  visitor.setComponentVisitor(new FirstGrouping);
  visitor.enter(&group);
  EXPECT_EQ(entered, 1);
  visitor.setComponentVisitor(new SecondGrouping);
  // The second grouping visitor takes the place of the first. If it were added beside it, the
  // count would be 3.
  EXPECT_EQ(visitor.getComponentVisitors().size(), 2u) << "Abstract and Grouping";
  visitor.enter(&group);
  EXPECT_EQ(entered, 2);
}

TEST(X3DComponentVisitors, ATypeOfAnotherComponentIsWarnedAboutAndServed) {
  // The capture has to be open before the visitor is made, since the warning comes from its
  // constructor.
  vorlan_test::LogCapture log;
  auto* grouping = new GroupingWithBox;
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "warning: defineEnterFunction for Box which doesn't belong to the "
                             "Grouping component of the X3D scene graph,",
                             "         but to the Geometry3D component"}));
  Visitor visitor;
  visitor.setComponentVisitor(grouping);
  Box box;
  visitor.enter(&box);
  EXPECT_EQ(entered, 3);
}
