/*
 * Checks how processors pass nodes to the visitors of their components, and how long the state
 * shared by processors of one class lives. A traversal calls static functions that receive only
 * the node, so they reach the shared state through CounterState::getInstance() and log there; run
 * clears that log, traverses and returns a copy of it. The tests compare the number of living
 * states with fixed values, so each must end with none left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DComponentVisitor.h>
#include <vorlan/core/X3DProcessor.h>

#include "support/TestNodes.h"

using namespace Vorlan;

namespace {

int statesAlive = 0;

// A counting processor: its state counts the nodes entered per kind.
class CounterState : public StateVariables, public ProcessWide<CounterState> {
public:
  CounterState() { ++statesAlive; }
  ~CounterState() override { --statesAlive; }
  std::vector<std::string> seen;
};

class CounterCore : public X3DComponentVisitor {
public:
  CounterCore() {
    // The component name decides which visitor this one replaces when it is set on a traversal.
    defineComponentName("Core", "TEST");
    define(makeTypedEntry<TEST::Leaf, EnterFunction>(&enterLeaf));
  }
  static void enterLeaf(X3DAbstractNode* n) { CounterState::getInstance()->seen.push_back("leaf " + n->getName()); }
};

class CounterGrouping : public X3DComponentVisitor {
public:
  CounterGrouping() {
    defineComponentName("Grouping", "TEST");
    define(makeTypedEntry<TEST::Group, EnterFunction>(&enterGroup));
  }
  static void enterGroup(X3DAbstractNode* n) {
    CounterState::getInstance()->seen.push_back("group " + n->getName());
  }
};

class OtherGrouping : public X3DComponentVisitor {
public:
  // Names the same component and node type as CounterGrouping, so setting it takes that visitor's
  // place.
  OtherGrouping() {
    defineComponentName("Grouping", "TEST");
    define(makeTypedEntry<TEST::Group, EnterFunction>(&enterGroup));
  }
  static void enterGroup(X3DAbstractNode* n) {
    CounterState::getInstance()->seen.push_back("other " + n->getName());
  }
};

class Counter : public X3DOnePassProcessor {
public:
  Counter() {
    // The traversal has to be set first, because the next lines fetch it back to add the visitors.
    setGraphTraversal(new DFSGraphTraversal);
    getGraphTraversal()->setComponentVisitor(new CounterCore);
    getGraphTraversal()->setComponentVisitor(new CounterGrouping);
  }
  std::vector<std::string> run(X3DAbstractNode* root) {
    // The state is common to all Counters, so names logged by an earlier run or by another Counter
    // would otherwise be returned too.
    state_->seen.clear();
    getGraphTraversal()->traverse(root);
    return state_->seen;
  }
  CounterState* state() const { return state_.get(); }

private:
  // Keeps the shared state alive: it goes when the last Counter holding it goes, not when the
  // first does.
  InstanceHold<CounterState> state_;
};

class TwoPasses : public X3DMultiPassProcessor {
public:
  TwoPasses() {
    setGraphTraversal("First", new DFSGraphTraversal);
    setGraphTraversal("Second", new DFSGraphTraversal);
  }
};

struct Graph {
  TEST::Group root;
  TEST::Leaf leaf;
  Graph() {
    root.setName("r");
    leaf.setName("l");
    root.addChild(&leaf);
  }
};

}  // namespace

TEST(Processor, AReplacedComponentVisitorChangesOnlyItsComponent) {
  Graph g;
  Counter counter;
  EXPECT_EQ(counter.run(&g.root), (std::vector<std::string>{"group r", "leaf l"}));
  counter.setComponentVisitor(new OtherGrouping);
  // The leaf is still logged by CounterCore, which belongs to the other component and stays in
  // place.
  EXPECT_EQ(counter.run(&g.root), (std::vector<std::string>{"other r", "leaf l"}));
}

TEST(Processor, MultiPassProcessorsIgnoreUnknownPasses) {
  TwoPasses processor;
  EXPECT_NE(processor.getGraphTraversalOf("First"), nullptr);
  EXPECT_EQ(processor.getGraphTraversalOf("Third"), nullptr);
  auto* visitor = new CounterCore;
  processor.setComponentVisitor("Third", visitor);
  processor.setWalker("Third", nullptr);
  // An unknown pass takes no reference to the visitor, so it is still the test's own and can be
  // handed to a known pass below.
  EXPECT_EQ(visitor->getActorNumber(), 0u);
  processor.setComponentVisitor("Second", visitor);
  EXPECT_EQ(visitor->getActorNumber(), 1u);
}

TEST(Processor, ProcessorsOfOneClassShareOneStateThatOutlivesEachOfThem) {
  Graph g;
  EXPECT_EQ(statesAlive, 0);
  auto* first = new Counter;
  auto* second = new Counter;
  EXPECT_EQ(first->state(), second->state());
  EXPECT_EQ(statesAlive, 1);
  delete first;
  EXPECT_EQ(statesAlive, 1);
  EXPECT_EQ(second->run(&g.root).size(), 2u);
  delete second;
  EXPECT_EQ(statesAlive, 0);
  // Made after the count fell to 0, so it gets a new state; its destructor at the end of the test
  // brings the count back to 0.
  Counter third;
  EXPECT_EQ(statesAlive, 1);
}

TEST(Processor, AVisitingFunctionWithoutAProcessorCreatesTheState) {
  TEST::Leaf leaf;
  CounterCore::enterLeaf(&leaf);
  EXPECT_EQ(statesAlive, 1);
  EXPECT_EQ(CounterState::getInstance()->seen.size(), 1u);
  // With no processor holding it, the state made by getInstance stays until it is removed here.
  // Without this call a later test that expects 0 living states would fail.
  CounterState::removeInstance();
  EXPECT_EQ(statesAlive, 0);
}
