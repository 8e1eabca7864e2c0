#include <gtest/gtest.h>

#include <vorlan/core/SFType.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>

#include "support/Capture.h"

using namespace Vorlan;
using namespace Vorlan::X3D;

namespace {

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

class GroupingWithCoordinate : public GroupingVisitor {
public:
  GroupingWithCoordinate() { define(makeTypedEntry<Coordinate, EnterFunction>(&enter)); }
  static void enter(X3DAbstractNode*) { entered = 3; }
};

}  // namespace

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
  EXPECT_EQ(visitor.getComponentVisitors().size(), 2u) << "Abstract and Grouping";
  visitor.enter(&group);
  EXPECT_EQ(entered, 2);
}

TEST(X3DComponentVisitors, ATypeOfAnotherComponentIsWarnedAboutAndServed) {
  vorlan_test::LogCapture log;
  auto* grouping = new GroupingWithCoordinate;
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "warning: defineEnterFunction for Coordinate which doesn't belong to the "
                             "Grouping component of the X3D scene graph,",
                             "         but to the Rendering component"}));
  Visitor visitor;
  visitor.setComponentVisitor(grouping);
  Coordinate coordinate;
  visitor.enter(&coordinate);
  EXPECT_EQ(entered, 3);
}
