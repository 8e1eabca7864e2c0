/*
 * Checks the registry in which a node's constructors enter its types and from which a type goes
 * when the last node holding it dies. Base constructors run first, so a defineTypeName call
 * extends the chain built by the one before it, and the tests then read parents, ids and reference
 * counts through static lookups. The registry and its id counter belong to the process and not to
 * a test. Expected ids are therefore relative to a count read beforehand, and those for new types
 * need names that nothing earlier in the process has registered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/Visitor.h>

#include "support/Capture.h"
#include "support/TestNodes.h"

using namespace Vorlan;

namespace {

// Classes that exist only in this file, so that their types appear and vanish
// with the nodes the tests make.
class Chain1 : public X3DAbstractNode {
public:
  Chain1() { defineTypeName(this, "Chain1", "Chains", "REG"); }
};
class Chain2 : public Chain1 {
public:
  // The two empty strings take over what Chain1 registered just before, which gives the key
  // REG_Chains_Chain2.
  Chain2() { defineTypeName(this, "Chain2", "", ""); }
};
class Chain3 : public Chain2 {
public:
  Chain3() { defineTypeName(this, "Chain3", "Other", ""); }
};

// Two classes registering one name under different parents.
class ParentA : public X3DAbstractNode {
public:
  ParentA() { defineTypeName(this, "ParentA", "Twice", "REG"); }
};
class ParentB : public X3DAbstractNode {
public:
  ParentB() { defineTypeName(this, "ParentB", "Twice", "REG"); }
};
class SameUnderA : public ParentA {
public:
  // Both this class and SameUnderB arrive at the key REG_Twice_Same, so whichever is constructed
  // first decides the parent of the type.
  SameUnderA() { defineTypeName(this, "Same", "Twice", "REG"); }
};
class SameUnderB : public ParentB {
public:
  SameUnderB() { defineTypeName(this, "Same", "Twice", "REG"); }
};

class Throwing : public X3DAbstractNode {
public:
  Throwing() {
    // The type is registered before the exception leaves. By then the X3DAbstractNode part is
    // complete and gets destroyed, while no destructor of Throwing runs.
    defineTypeName(this, "Throwing", "Throw", "REG");
    throw std::runtime_error("no");
  }
};

// Gives null for a type that is not live, which is how the tests see that one has gone.
SFType* typeOf(const char* sceneGraph, const char* component, const char* name) {
  return SFType::getTypeOfName(sceneGraph, component, name);
}

}  // namespace

TEST(Registry, EmptyNamesAreInheritedFromTheParentType) {
  // One object runs three constructors, so Chain1 and Chain2 are live types here without a node of
  // their own.
  Chain3 node;
  EXPECT_EQ(node.getType()->getEncodedName(), "REG_Other_Chain3");
  SFType* chain2 = typeOf("REG", "Chains", "Chain2");
  ASSERT_NE(chain2, nullptr);
  EXPECT_EQ(node.getType()->getParent(), chain2);
  EXPECT_EQ(chain2->getParent(), typeOf("REG", "Chains", "Chain1"));
  EXPECT_EQ(chain2->getParent()->getParent(), typeOf("Abstract", "Abstract", "X3DAbstractNode"));
  EXPECT_EQ(node.getType()->getSceneGraphName(), "REG");
  EXPECT_EQ(node.getType()->getComponentName(), "Other");
  EXPECT_EQ(node.getType()->getSceneGraph(), SFSceneGraph::getSceneGraph("REG"));
  EXPECT_EQ(typeOf("Chain3", "Other", "REG"), nullptr) << "the scene graph comes first";
  EXPECT_EQ(SFComponent::getComponent("Chains", "REG"), nullptr);
  EXPECT_NE(SFComponent::getComponent("REG", "Chains"), nullptr);
}

TEST(Registry, OneNameInSeveralSceneGraphsGivesDistinctTypes) {
  TEST::Leaf leaf;
  TEST::Other other;
  SFType* testRoot = typeOf("TEST", "Core", "X3DNode");
  SFType* otherRoot = typeOf("OTHER", "Core", "X3DNode");
  ASSERT_NE(testRoot, nullptr);
  ASSERT_NE(otherRoot, nullptr);
  EXPECT_NE(testRoot, otherRoot);
  EXPECT_NE(testRoot->getId(), otherRoot->getId());
  EXPECT_EQ(otherRoot->getEncodedName(), "OTHER_Core_X3DNode");
}

TEST(Registry, ReferencesCountLiveNodesOfTheTypeAndItsDescendants) {
  auto chain2 = std::make_unique<Chain2>();
  SFType* t1 = typeOf("REG", "Chains", "Chain1");
  SFType* t2 = chain2->getType();
  EXPECT_EQ(t1->getRefCount(), 1);
  EXPECT_EQ(t2->getRefCount(), 1);
  {
    Chain1 plain;
    Chain3 deeper;
    // Chain1 is held by chain2, plain and deeper, Chain2 by chain2 and deeper: a node counts once
    // for its own type and once for each ancestor.
    EXPECT_EQ(t1->getRefCount(), 3);
    EXPECT_EQ(t2->getRefCount(), 2);
    EXPECT_EQ(t2->getChildren().size(), 1u);
    // A component counts its types and not their nodes: three nodes are alive, but only Chain1 and
    // Chain2 belong to Chains.
    EXPECT_EQ(SFComponent::getComponent("REG", "Chains")->getRefCount(), 2) << "two types";
  }
  EXPECT_EQ(typeOf("REG", "Other", "Chain3"), nullptr) << "the last Chain3 took its type along";
  EXPECT_TRUE(t2->getChildren().empty());
  EXPECT_EQ(SFComponent::getComponent("REG", "Other"), nullptr);
  EXPECT_EQ(t1->getRefCount(), 1);
  EXPECT_EQ(t2->getRefCount(), 1);
}

TEST(Registry, ATypeThatDiesComesBackWithItsIds) {
  TEST::Leaf keepsTheRootType;
  Visitor visitor;
  int firstIds[2];
  {
    Chain2 node;
    firstIds[0] = typeOf("REG", "Chains", "Chain1")->getId();
    firstIds[1] = node.getType()->getId();
    EXPECT_EQ(firstIds[1], firstIds[0] + 1);
  }
  EXPECT_EQ(typeOf("REG", "Chains", "Chain1"), nullptr);
  EXPECT_EQ(typeOf("REG", "Chains", "Chain2"), nullptr);
  EXPECT_EQ(SFComponent::getComponent("REG", "Chains"), nullptr);
  // The count does not fall when types die. It is thus the next free id, as the ParentA check
  // below shows.
  const int countAfter = SFType::getCount();
  const std::size_t tableAfter = visitor.getTableSize();

  // Known only to a temporary node first: the old ids, and no visitor is told.
  auto entry = makeTypedEntry<Chain2, EnterFunction>(&AbstractVisitor::enterX3DAbstractNode);
  delete entry.second;
  {
    Chain2 again;
    EXPECT_EQ(typeOf("REG", "Chains", "Chain1")->getId(), firstIds[0]);
    EXPECT_EQ(again.getType()->getId(), firstIds[1]);
    // A name never seen before still gets a new id, unused by any live type.
    ParentA fresh;
    EXPECT_EQ(fresh.getType()->getId(), countAfter);
    std::set<int> ids;
    for (const auto& named : SFType::getTypeList()) ids.insert(named.second->getId());
    EXPECT_EQ(ids.size(), SFType::getTypeList().size()) << "ids are unique among live types";
    // Dispatch for the returned type resolves as before.
    visitor.enter(&again);
    EXPECT_TRUE(visitor.walkOn(&again, &fresh));
  }
  EXPECT_EQ(SFType::getCount(), countAfter + 1);
  EXPECT_EQ(visitor.getTableSize(), tableAfter + 1) << "only the new name widened the table";
  // Three rounds of birth and death raise the count by one in total: Chain3 gets an id in the
  // first round and gets it back in the next two, while ParentA already has the one from above.
  for (int cycle = 0; cycle < 3; ++cycle) {
    Chain3 deeper;
    ParentA fresh;
  }
  EXPECT_EQ(SFType::getCount(), countAfter + 2) << "Chain3 counted once";
  EXPECT_EQ(visitor.getTableSize(), tableAfter + 2);
}

TEST(Registry, CopiesHoldTheirTypesLikeTheSource) {
  TEST::Leaf* source = new TEST::Leaf(7);
  source->setName("L");
  SFType* leafType = source->getType();
  X3DAbstractNode* copy = source->clone();
  EXPECT_EQ(copy->getType(), leafType);
  // Cloning makes the copy a full holder, at its type and at the parent type, so deleting either
  // node leaves the count for the other right.
  EXPECT_EQ(leafType->getRefCount(), 2);
  EXPECT_EQ(leafType->getParent()->getRefCount(), 2);
  delete source;
  EXPECT_EQ(typeOf("TEST", "Core", "Leaf"), leafType) << "the copy keeps the type alive";
  EXPECT_EQ(leafType->getRefCount(), 1);
  delete copy;
  EXPECT_EQ(typeOf("TEST", "Core", "Leaf"), nullptr);
}

TEST(Registry, ANameRegisteredUnderAnotherParentKeepsItsCountsWhole) {
  vorlan_test::LogCapture log;
  auto a = std::make_unique<SameUnderA>();
  SFType* same = a->getType();
  SFType* parentA = same->getParent();
  ASSERT_NE(parentA, nullptr);
  EXPECT_EQ(parentA->getName(), "ParentA");
  EXPECT_TRUE(log.lines().empty());

  // ParentB's constructor runs first and registers ParentB. The Same entry found next already has
  // ParentA above it, so the hold of b moves to that chain: Same and ParentA go to 2, ParentB
  // drops to 0 and disappears. Were the hold left on ParentB, destroying b would release a count
  // on ParentA that it never took.
  auto b = std::make_unique<SameUnderB>();
  EXPECT_EQ(b->getType(), same) << "one entry per key";
  EXPECT_EQ(same->getParent(), parentA) << "an existing type keeps its parent";
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "warning: SFType::defineTypeName: REG_Twice_Same is registered under REG_Twice_ParentA, "
            "not under REG_Twice_ParentB");
  EXPECT_EQ(same->getRefCount(), 2);
  EXPECT_EQ(parentA->getRefCount(), 2);
  EXPECT_EQ(typeOf("REG", "Twice", "ParentB"), nullptr) << "the b node holds nothing through ParentB";

  a.reset();
  EXPECT_EQ(same->getRefCount(), 1);
  EXPECT_EQ(parentA->getRefCount(), 1);
  b.reset();
  EXPECT_EQ(typeOf("REG", "Twice", "Same"), nullptr);
  EXPECT_EQ(typeOf("REG", "Twice", "ParentA"), nullptr);
  EXPECT_EQ(SFComponent::getComponent("REG", "Twice"), nullptr);
}

TEST(Registry, VisitorsAreToldOfEveryTypeInKeyOrderThenOfEachNewOne) {
  Chain2 existing;
  int countBefore = SFType::getCount();
  Visitor visitor;
  {
    Chain3 later;
    EXPECT_EQ(SFType::getCount(), countBefore + 1);
    // Chain2 existed before the visitor, Chain3 comes after it. Its id is the old count, so the
    // visitor has to take in the new type before the dispatch below.
    EXPECT_EQ(later.getType()->getId(), countBefore);
    TEST::Group group;
    // Dispatch reaches an entry for a type announced after the visitor was made:
    // the "Abstract" default walks into the child.
    visitor.enter(&later);
    EXPECT_TRUE(visitor.walkOn(&group, &later));
  }
}

TEST(Registry, BuildingAComponentVisitorLeavesNoTypeBehind) {
  TEST::Leaf keepsTheRootType;
  int countBefore = SFType::getCount();
  auto typesBefore = SFType::getTypeList().size();
  {
    // The names in the entry come from a temporary Chain3, which is gone when the call returns.
    // What is left to the caller is the heap object in entry.second.
    auto entry = makeTypedEntry<Chain3, EnterFunction>(&AbstractVisitor::enterX3DAbstractNode);
    EXPECT_EQ(entry.first.name, "Chain3");
    EXPECT_EQ(entry.first.componentName, "Other");
    EXPECT_EQ(entry.first.sceneGraphName, "REG");
    EXPECT_EQ(entry.first.encodedName, "REG_Other_Chain3");
    delete entry.second;
  }
  EXPECT_EQ(SFType::getCount(), countBefore) << "types of temporary nodes consume no id";
  EXPECT_EQ(SFType::getTypeList().size(), typesBefore);
  Chain3 real;
  // With countBefore = n the three constructors take n, n + 1 and n + 2, so the node's own type
  // has the last.
  EXPECT_EQ(real.getType()->getId(), countBefore + 2) << "Chain1, Chain2, Chain3 counted now";
}

TEST(Registry, TheFunctionDefinitionFlagIsRestoredWhenAConstructorThrows) {
  TEST::Leaf keepsTheRootType;
  int countBefore = SFType::getCount();
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_THROW((makeTypedEntry<Throwing, EnterFunction>(&AbstractVisitor::enterX3DAbstractNode)),
               std::runtime_error);
  Chain1 counted;
  EXPECT_EQ(counted.getType()->getId(), countBefore) << "the next type is counted again";
  EXPECT_EQ(SFType::getCount(), countBefore + 1);
  EXPECT_EQ(typeOf("REG", "Throw", "Throwing"), nullptr);
}

TEST(Registry, ComponentsAreListedByTheirSceneGraphAndTypesByTheirComponent) {
  Chain3 node;
  SFComponent* chains = SFComponent::getComponent("REG", "Chains");
  ASSERT_NE(chains, nullptr);
  auto types = chains->getTypeList();
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types.begin()->first, "Chain1");
  auto components = SFSceneGraph::getSceneGraph("REG")->getComponentList();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(components.begin()->first, "Chains");
  EXPECT_EQ(SFSceneGraph::getSceneGraph("REG")->getRefCount(), 2);
}

TEST(Registry, InheritanceTreeListsEachTypeUnderItsParent) {
  Chain3 node;
  vorlan_test::StdoutCapture out;
  SFType::printInheritanceTree();
  auto lines = out.lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "Inheritance tree:");
  EXPECT_EQ(lines.back(), "Inheritance tree finished");
  SFComponent* abstract = SFComponent::getComponent("Abstract", "Abstract");
  std::ostringstream root;
  // The root's count and the component's address depend on the run, so the expected line is built
  // from the live objects.
  root << "Abstract::X3DAbstractNode: " << typeOf("Abstract", "Abstract", "X3DAbstractNode")->getRefCount()
       << ", Abstract: " << static_cast<const void*>(abstract) << ", : " << abstract->getRefCount();
  std::ostringstream chain3;
  SFComponent* other = SFComponent::getComponent("REG", "Other");
  // Each level indents by two blanks: Chain1 has 2, Chain2 has 4, Chain3 has 6. The first 1 is the
  // single node, the last the single type in Other.
  chain3 << "      REG::Chain3: 1, Other: " << static_cast<const void*>(other) << ", : 1";
  bool sawRoot = false, sawChain3 = false;
  for (const auto& line : lines) {
    sawRoot |= line == root.str();
    sawChain3 |= line == chain3.str();
  }
  EXPECT_TRUE(sawRoot);
  EXPECT_TRUE(sawChain3) << "three levels deep: six blanks";
}
