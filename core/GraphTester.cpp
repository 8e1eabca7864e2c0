/*
 * Dumps a node graph to standard output through a depth-first traversal. The visitor prints a line
 * on entering a node and shortens the indent on leaving it. Its callbacks are static, so the
 * indent lives in the process-wide state object.
 */
#include <vorlan/core/GraphTester.h>

#include <iostream>

namespace Vorlan {

GraphTester::GraphTester() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new GraphTesterAbstractVisitor);
}

GraphTester::~GraphTester() = default;

void GraphTester::test(X3DAbstractNode* root) const {
  // Starts from an empty indent, whatever an earlier run left behind.
  state_->init();
  getGraphTraversal()->traverse(root);
}

GraphTesterAbstractVisitor::GraphTesterAbstractVisitor() {
  define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveX3DAbstractNode));
}

void GraphTesterAbstractVisitor::enterX3DAbstractNode(X3DAbstractNode* node) {
  GraphTesterStateVariables* state = GraphTesterStateVariables::getInstance();
  std::cout << state->getTab() << node->getTypeName();
  if (!node->getName().empty()) std::cout << " DEF = " << node->getName();
  std::cout << " := " << static_cast<const void*>(node) << " -> ";
  for (X3DAbstractNode* parent : node->getParentList()) std::cout << parent->getTypeName() << ", ";
  std::cout << std::endl;
  // Comes after the printing, so it indents the descendants and not the node itself.
  state->addTab();
}

void GraphTesterAbstractVisitor::leaveX3DAbstractNode(X3DAbstractNode*) {
  GraphTesterStateVariables::getInstance()->removeTab();
}

}  // namespace Vorlan
