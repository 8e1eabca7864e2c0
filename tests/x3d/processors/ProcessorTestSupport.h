#ifndef VORLAN_TESTS_X3D_PROCESSORS_PROCESSORTESTSUPPORT_H
#define VORLAN_TESTS_X3D_PROCESSORS_PROCESSORTESTSUPPORT_H

#include <string>
#include <vector>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/processors/X3DLoader.h>

namespace vorlan_test {

/// The path of a processor fixture.
inline std::string processorFixture(const std::string& name) {
  return std::string(VORLAN_TEST_DATA_DIR) + "/processors/" + name;
}

/// The processor fixture read without validation (null when it does not load).
inline Vorlan::X3D::Scene* loadFixture(const std::string& name) {
  Vorlan::X3D::Loader loader;
  return loader.load(processorFixture(name).c_str(), false);
}

/// Calls f once for every node below root (root included), depth first.
template <class F>
void forEachNode(Vorlan::X3DAbstractNode* root, F f) {
  Vorlan::NodeSet seen;
  std::vector<Vorlan::X3DAbstractNode*> pending{root};
  while (!pending.empty()) {
    Vorlan::X3DAbstractNode* node = pending.back();
    pending.pop_back();
    if (!node || !seen.insert(node)) continue;
    f(node);
    Vorlan::X3DAbstractNodeList children = node->getChildList();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

/// The first node of that name below root, or null.
inline Vorlan::X3DAbstractNode* findNamed(Vorlan::X3DAbstractNode* root, const std::string& name) {
  Vorlan::X3DAbstractNode* found = nullptr;
  forEachNode(root, [&](Vorlan::X3DAbstractNode* node) {
    if (!found && node->getName() == name) found = node;
  });
  return found;
}

/// The first node of that name below root as a T, or null.
template <class T>
T* named(Vorlan::X3DAbstractNode* root, const std::string& name) {
  return dynamic_cast<T*>(findNamed(root, name));
}

/// The boxes of the bounded nodes below root, one line each, in walk order.
inline std::string describeBoxes(Vorlan::X3DAbstractNode* root) {
  std::string text;
  forEachNode(root, [&](Vorlan::X3DAbstractNode* node) {
    if (auto* bounded = dynamic_cast<Vorlan::X3D::X3DBoundedObject*>(node))
      text += node->getTypeName() + "#" + node->getName() + " " + Vorlan::toSFString(bounded->getBBoxCenter()) +
              " / " + Vorlan::toSFString(bounded->getBBoxSize()) + "\n";
  });
  return text;
}

}  // namespace vorlan_test

#endif
