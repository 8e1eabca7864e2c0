#ifndef VORLAN_TESTS_X3D_PROCESSORS_READERTESTSUPPORT_H
#define VORLAN_TESTS_X3D_PROCESSORS_READERTESTSUPPORT_H

#include <string>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/X3DAbstractNode.h>

namespace vorlan_test {

/// The path of a reader fixture.
inline std::string readerFixture(const std::string& name) {
  return std::string(VORLAN_TEST_DATA_DIR) + "/reader/" + name;
}

/// The number of live X3D nodes (every node holds a reference on the root type).
inline int liveX3DNodes() {
  Vorlan::SFType* type = Vorlan::SFType::getTypeOfName("X3D", "Core", "X3DNode");
  return type ? type->getRefCount() : 0;
}

/// A graph as text: Type#name(children...), children separated by blanks.
inline std::string describe(Vorlan::X3DAbstractNode* node) {
  if (!node) return "null";
  std::string text = node->getTypeName();
  if (!node->getName().empty()) text += "#" + node->getName();
  Vorlan::X3DAbstractNodeList children = node->getChildList();
  if (!children.empty()) {
    text += "(";
    bool first = true;
    for (Vorlan::X3DAbstractNode* child : children) {
      if (!first) text += " ";
      first = false;
      text += describe(child);
    }
    text += ")";
  }
  return text;
}

/// Frees a graph read by a test.
inline void releaseGraph(Vorlan::X3DAbstractNode* root) {
  Vorlan::MemReleaser::getInstance()->release(root, false);
}

}  // namespace vorlan_test

#endif
