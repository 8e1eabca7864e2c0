// The GL box, cone, cylinder and sphere without a context: registration, the
// fields copied from the X3D side, and how many references each node holds to
// its shared array through update, copies, assignment and destruction.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

// Holds the nodes through their geometry base class, so the dynamic_cast shows that the
// intermediate 3D class lies between that base and the concrete type. A new node must also have an
// empty child list.
TEST(GLPrimitives, RegisterAsGeometry3DNodesOfTheGLSceneGraph) {
  struct Case {
    std::unique_ptr<GL::X3DGeometryNode> node;
    const char* type;
  };
  Case cases[] = {{std::make_unique<GL::Box>(), "Box"},
                  {std::make_unique<GL::Cone>(), "Cone"},
                  {std::make_unique<GL::Cylinder>(), "Cylinder"},
                  {std::make_unique<GL::Sphere>(), "Sphere"}};
  // Case owns its node through a unique_ptr and so cannot be copied; the loop has to bind by
  // reference.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.node->getTypeName(), c.type);
    EXPECT_EQ(c.node->getType()->getComponentName(), "Geometry3D");
    EXPECT_EQ(c.node->getType()->getSceneGraphName(), "GL");
    EXPECT_NE(dynamic_cast<GL::X3DGeometry3DNode*>(c.node.get()), nullptr);
    EXPECT_TRUE(c.node->getChildList().empty());
  }
}

TEST(GLPrimitives, StartEmptyAndReadTheirX3DNodesAtUpdate) {
  GL::Box box;
  GL::Cone cone;
  GL::Cylinder cylinder;
  GL::Sphere sphere;
  // Zero and false are the GL nodes' own starting values, not the X3D defaults: an X3D sphere has
  // radius 1. Reading 0 here therefore proves that nothing has been taken from the X3D side yet.
  EXPECT_EQ(box.getSize(), SFVec3f(0, 0, 0));
  EXPECT_EQ(cone.getBottomRadius(), 0);
  EXPECT_FALSE(cone.getSide() || cone.getBottom());
  EXPECT_FALSE(cylinder.getSide() || cylinder.getBottom() || cylinder.getTop());
  EXPECT_EQ(sphere.getRadius(), 0);

  // Without a reference, or with one of another class, update changes nothing.
  X3D::Group stranger;
  // The casts give both initialisers one type, which a braced list in a range-for needs. The null
  // pointer is tried first, then a Group, whose class matches none of the four nodes.
  for (X3D::X3DNode* reference : {static_cast<X3D::X3DNode*>(nullptr), static_cast<X3D::X3DNode*>(&stranger)}) {
    box.setX3DReference(reference);
    cone.setX3DReference(reference);
    cylinder.setX3DReference(reference);
    sphere.setX3DReference(reference);
    box.update();
    cone.update();
    cylinder.update();
    sphere.update();
    EXPECT_EQ(box.getBoxArray(), nullptr);
    EXPECT_EQ(cone.getConeArray(), nullptr);
    EXPECT_EQ(cylinder.getCylinderArray(), nullptr);
    EXPECT_EQ(sphere.getSphereArray(), nullptr);
  }

  // The arguments differ from the starting values, and the flags are mixed, so a field left
  // uncopied or swapped with its neighbour shows. The cone is bottom radius 0.5, height 3, no
  // side, with bottom; the cylinder is bottom, radius 4, height 5, no side, with top.
  X3D::Box x3dBox(SFVec3f(1, 2, 3));
  X3D::Cone x3dCone(0.5f, 3, false, true);
  X3D::Cylinder x3dCylinder(true, 4, 5, false, true);
  X3D::Sphere x3dSphere(7);
  box.setX3DReference(&x3dBox);
  cone.setX3DReference(&x3dCone);
  cylinder.setX3DReference(&x3dCylinder);
  sphere.setX3DReference(&x3dSphere);
  LogCapture log;
  // The second pass is the one that tests the counting: an update that took a reference each time
  // would raise the counts from 1 to 2.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    box.update();
    cone.update();
    cylinder.update();
    sphere.update();
    EXPECT_EQ(box.getSize(), SFVec3f(1, 2, 3));
    EXPECT_EQ(cone.getBottomRadius(), 0.5f);
    EXPECT_EQ(cone.getHeight(), 3);
    EXPECT_FALSE(cone.getSide());
    EXPECT_TRUE(cone.getBottom());
    EXPECT_EQ(cylinder.getRadius(), 4);
    EXPECT_EQ(cylinder.getHeight(), 5);
    EXPECT_TRUE(cylinder.getBottom());
    EXPECT_FALSE(cylinder.getSide());
    EXPECT_TRUE(cylinder.getTop());
    EXPECT_EQ(sphere.getRadius(), 7);
    // One reference each, however often updated.
    EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 1);
    // The lists are keyed by section count, so the key must be the one update picks: 64 for cone
    // and sphere, 32 for the cylinder. The box array has no sections and keeps one plain count.
    EXPECT_EQ(GL::ConeDrawArray::getRefList().countOf(64), 1);
    EXPECT_EQ(GL::CylinderDrawArray::getRefList().countOf(32), 1);
    EXPECT_EQ(GL::SphereDrawArray::getRefList().countOf(64), 1);
  }
  EXPECT_EQ(cone.getConeArray()->getSectionCount(), 64u);
  EXPECT_EQ(cylinder.getCylinderArray()->getSectionCount(), 32u);
  EXPECT_EQ(sphere.getSphereArray()->getSectionCount(), 64u);
  EXPECT_EQ(log.text(), "") << "update writes no messages";

  // Setting the X3D field does not reach the GL node by itself; the new radius is read by the
  // update that follows.
  x3dSphere.setRadius(2);
  sphere.update();
  EXPECT_EQ(sphere.getRadius(), 2) << "later updates re-read the fields";
}

TEST(GLPrimitives, NodesShareOneArrayAndTheLastToGoFreesIt) {
  X3D::Sphere x3dSphere;
  auto first = std::make_unique<GL::Sphere>();
  auto second = std::make_unique<GL::Sphere>();
  first->setX3DReference(&x3dSphere);
  second->setX3DReference(&x3dSphere);
  // The first update obtains the 64-section array, and the second finds the same one and adds a
  // reference, hence equal pointers and a count of 2.
  first->update();
  second->update();
  EXPECT_EQ(first->getSphereArray(), second->getSphereArray());
  EXPECT_EQ(GL::SphereDrawArray::getRefList().countOf(64), 2);
  // Destroying one node must lower the count from 2 to 1 and leave the array alive, since the next
  // check reads through the other node's pointer.
  first.reset();
  EXPECT_EQ(GL::SphereDrawArray::getRefList().countOf(64), 1);
  EXPECT_EQ(second->getSphereArray()->getSphereSize(), 24192u) << "still there for the other";
  second.reset();
  // An empty list says more than a zero count: the entry for 64 sections is gone, and no other
  // node in the process still holds a sphere array.
  EXPECT_TRUE(GL::SphereDrawArray::getRefList().empty());

  X3D::Box x3dBox;
  {
    // The inner scope ends both boxes before the count is read again. They give back their
    // references in their destructors, without an explicit call.
    GL::Box a, b;
    a.setX3DReference(&x3dBox);
    b.setX3DReference(&x3dBox);
    a.update();
    b.update();
    EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 2);
  }
  EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 0);
}

TEST(GLPrimitives, ACloneHasTheFieldsButNoArrayUntilUpdated) {
  X3D::Cylinder x3dCylinder(false, 2, 3, true, false);
  GL::Cylinder cylinder;
  cylinder.setX3DReference(&x3dCylinder);
  cylinder.update();
  // The clone comes back as a plain abstract node that the caller owns, so it goes straight into a
  // unique_ptr and is cast down for the checks.
  std::unique_ptr<X3DAbstractNode> copy(cylinder.clone());
  auto* glCopy = dynamic_cast<GL::Cylinder*>(copy.get());
  ASSERT_NE(glCopy, nullptr);
  EXPECT_EQ(glCopy->getRadius(), 2);
  EXPECT_EQ(glCopy->getHeight(), 3);
  EXPECT_FALSE(glCopy->getBottom());
  EXPECT_TRUE(glCopy->getSide());
  // The copy points to the same X3D node as the original, which is why its update below works
  // without setting a reference first.
  EXPECT_EQ(glCopy->getX3DReference(), &x3dCylinder);
  // The array pointer must not be copied along. Two nodes would then point to one counted
  // reference, and both would give it back. The count of 1 confirms that cloning took none.
  EXPECT_EQ(glCopy->getCylinderArray(), nullptr);
  EXPECT_EQ(GL::CylinderDrawArray::getRefList().countOf(32), 1);
  glCopy->update();
  EXPECT_EQ(glCopy->getCylinderArray(), cylinder.getCylinderArray());
  EXPECT_EQ(GL::CylinderDrawArray::getRefList().countOf(32), 2);
  // Destroying the copy gives back just the reference its own update took, so the count falls from
  // 2 to 1 and the original keeps its array.
  copy.reset();
  EXPECT_EQ(GL::CylinderDrawArray::getRefList().countOf(32), 1);

  // The temporary box is gone at the end of this statement, so the copy has to stand on its own
  // afterwards.
  std::unique_ptr<X3DAbstractNode> boxCopy(GL::Box().clone());
  EXPECT_EQ(static_cast<GL::Box*>(boxCopy.get())->getBoxArray(), nullptr);
}

TEST(GLPrimitives, AssignmentHoldsAReferenceOfItsOwnAndSelfAssignmentKeepsIt) {
  X3D::Cone x3dCone(2, 4, true, true);
  GL::Cone source;
  source.setX3DReference(&x3dCone);
  source.update();
  GL::ConeDrawArray* shared = source.getConeArray();

  GL::Cone target;
  // Gives the target a 16-section array first, so that the assignment has an old reference to
  // return as well as a new one to take: count 16 goes from 1 to 0 and count 64 from 1 to 2.
  target.setConeArray(GL::ConeDrawArray::getInstanceOfSection(16));  // handed over
  target = source;
  EXPECT_EQ(target.getConeArray(), shared);
  EXPECT_EQ(target.getBottomRadius(), 2);
  EXPECT_EQ(GL::ConeDrawArray::getRefList().countOf(64), 2);
  EXPECT_EQ(GL::ConeDrawArray::getRefList().countOf(16), 0) << "the reference held before is given back";

  // The alias makes the next assignment a true self-assignment without writing target = target,
  // which compilers warn about. The count must stay at 2: neither a reference lost nor one gained.
  GL::Cone& alias = target;
  target = alias;
  EXPECT_EQ(target.getConeArray(), shared);
  EXPECT_EQ(GL::ConeDrawArray::getRefList().countOf(64), 2);

  // Assigning from a node without an array must clear the pointer and still return the reference
  // held, taking the count from 2 back to 1.
  target = GL::Cone();
  EXPECT_EQ(target.getConeArray(), nullptr);
  EXPECT_EQ(target.getBottomRadius(), 0);
  EXPECT_EQ(GL::ConeDrawArray::getRefList().countOf(64), 1);

  // The other three alike.
  X3D::Box x3dBox;
  GL::Box box, boxTarget;
  box.setX3DReference(&x3dBox);
  box.update();
  boxTarget = box;
  // The cast yields the same object, so this is self-assignment again. The count of 2 below covers
  // both steps: one reference for box, one for boxTarget.
  boxTarget = static_cast<GL::Box&>(boxTarget);
  EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 2);
  X3D::Cylinder x3dCylinder;
  GL::Cylinder cylinder, cylinderTarget;
  cylinder.setX3DReference(&x3dCylinder);
  cylinder.update();
  cylinderTarget = cylinder;
  cylinderTarget = static_cast<GL::Cylinder&>(cylinderTarget);
  EXPECT_EQ(GL::CylinderDrawArray::getRefList().countOf(32), 2);
  X3D::Sphere x3dSphere;
  GL::Sphere sphere, sphereTarget;
  sphere.setX3DReference(&x3dSphere);
  sphere.update();
  sphereTarget = sphere;
  sphereTarget = static_cast<GL::Sphere&>(sphereTarget);
  EXPECT_EQ(sphereTarget.getRadius(), 1);
  EXPECT_EQ(GL::SphereDrawArray::getRefList().countOf(64), 2);
}

TEST(GLPrimitives, AnArrayHandedOverIsGivenBackByTheNode) {
  {
    GL::Sphere sphere;
    // The getter returns an array already counted once, and the setter takes over that reference
    // instead of adding another. That is why the count below is 1 and not 2.
    sphere.setSphereDrawArray(GL::SphereDrawArray::getInstanceOfSection(12));
    GL::Box box;
    box.setBoxArray(GL::BoxDrawArray::getInstance());
    EXPECT_EQ(GL::SphereDrawArray::getRefList().countOf(12), 1);
    EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 1);
    X3D::Sphere x3dSphere;
    sphere.setX3DReference(&x3dSphere);
    // Update must see that an array is held and leave it. Fetching the usual 64-section one here
    // would either leak the 12-section reference or replace the caller's choice.
    sphere.update();
    EXPECT_EQ(sphere.getSphereArray()->getSectionCount(), 12u) << "an array held is kept";
  }
  // Both nodes have been destroyed by now, so the references handed over must have been returned
  // although the nodes did not fetch them.
  EXPECT_TRUE(GL::SphereDrawArray::getRefList().empty());
  EXPECT_EQ(GL::BoxDrawArray::getReferenceCount(), 0);
}

}  // namespace
