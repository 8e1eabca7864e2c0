#ifndef VORLAN_TESTS_GL_BUILDSUPPORT_H
#define VORLAN_TESTS_GL_BUILDSUPPORT_H

// What the GL builder tests share: a GL graph as text, the count of live GL
// nodes, and a holder that frees an X3D graph and the GL graph built from it.

#include <string>
#include <vector>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/core/SFType.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace vorlan_test {

/// A GL graph as text: Type[DEF name of the X3D reference](children...). A node
/// met again is written "@Type[name]" without its children, so the text shows
/// what the graph shares. A node that is no GL node is written "!Type".
inline void describeGLInto(Vorlan::X3DAbstractNode* node, Vorlan::NodeSet& seen, std::string& text) {
  if (!node) {
    text += "null";
    return;
  }
  auto* gl = dynamic_cast<Vorlan::GL::X3DNode*>(node);
  if (!gl) {
    text += "!" + node->getTypeName();
    return;
  }
  const bool again = !seen.insert(node);
  if (again) text += "@";
  text += node->getTypeName();
  if (gl->getX3DReference() && !gl->getX3DReference()->getName().empty())
    text += "[" + gl->getX3DReference()->getName() + "]";
  if (again) return;
  Vorlan::X3DAbstractNodeList children = node->getChildList();
  if (children.empty()) return;
  text += "(";
  bool first = true;
  for (Vorlan::X3DAbstractNode* child : children) {
    if (!first) text += " ";
    first = false;
    describeGLInto(child, seen, text);
  }
  text += ")";
}

inline std::string describeGL(Vorlan::X3DAbstractNode* root) {
  Vorlan::NodeSet seen;
  std::string text;
  describeGLInto(root, seen, text);
  return text;
}

/// Every node below root (root included) once, depth first.
inline std::vector<Vorlan::X3DAbstractNode*> nodesBelow(Vorlan::X3DAbstractNode* root) {
  std::vector<Vorlan::X3DAbstractNode*> nodes;
  Vorlan::NodeSet seen;
  std::vector<Vorlan::X3DAbstractNode*> pending{root};
  while (!pending.empty()) {
    Vorlan::X3DAbstractNode* node = pending.back();
    pending.pop_back();
    if (!node || !seen.insert(node)) continue;
    nodes.push_back(node);
    Vorlan::X3DAbstractNodeList children = node->getChildList();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return nodes;
}

/// The first node of that name below root (root included), or null.
inline Vorlan::X3DAbstractNode* findNamed(Vorlan::X3DAbstractNode* root, const std::string& name) {
  for (Vorlan::X3DAbstractNode* node : nodesBelow(root))
    if (node->getName() == name) return node;
  return nullptr;
}

/// The number of live GL nodes (each holds a reference on the GL root type).
inline int liveGLNodes() {
  Vorlan::SFType* type = Vorlan::SFType::getTypeOfName("GL", "Core", "X3DNode");
  return type ? type->getRefCount() : 0;
}

/// Frees, when it goes, the GL graph first and then the X3D graph it was built
/// from, both with the memory releaser.
struct BuiltGraphs {
  Vorlan::X3DAbstractNode* x3d = nullptr;
  Vorlan::GL::X3DNode* gl = nullptr;

  BuiltGraphs() = default;
  BuiltGraphs(const BuiltGraphs&) = delete;
  BuiltGraphs& operator=(const BuiltGraphs&) = delete;
  ~BuiltGraphs() {
    Vorlan::MemReleaser::getInstance()->release(gl, false);
    Vorlan::MemReleaser::getInstance()->release(x3d, false);
  }
};

}  // namespace vorlan_test

#endif
