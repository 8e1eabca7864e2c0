#ifndef VORLAN_TESTS_X3D_NODES_NODETESTHELPERS_H
#define VORLAN_TESTS_X3D_NODES_NODETESTHELPERS_H

// Small helpers shared by the node tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace vorlan_test {

/// The attribute text a node writes.
inline std::string written(const Vorlan::X3D::X3DNode& node) {
  Vorlan::SFString out;
  node.write(out);
  return out;
}

/// A clone of the node as its own class (the test fails when the clone is not one).
template <class T>
std::unique_ptr<T> cloneOf(const T& node) {
  Vorlan::X3DAbstractNode* copy = node.clone();
  auto* typed = dynamic_cast<T*>(copy);
  EXPECT_NE(typed, nullptr);
  if (!typed) delete copy;
  return std::unique_ptr<T>(typed);
}

}  // namespace vorlan_test

#endif
