#ifndef VORLAN_GL_NODES_CORE_X3DNODE_H
#define VORLAN_GL_NODES_CORE_X3DNODE_H

#include <list>

#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan {
namespace X3D {
class X3DNode;
}

namespace GL {

class X3DNode;
/// A list of GL nodes, as grouping nodes hand out their children.
using X3DNodeList = std::list<X3DNode*>;

template <class Owner>
class SlotTable;

/// The root of the GL scene graph. A GL node mirrors one X3D node, its X3D
/// reference, which it never owns and never writes: `update` re-reads it and
/// turns its fields into a form ready for OpenGL. The X3D graph must stay alive
/// while the GL graph is built or updated; drawing reads only GL data.
class X3DNode : public X3DAbstractNode {
public:
  X3DNode();
  ~X3DNode() override;

  X3D::X3DNode* getX3DReference() const { return x3dReference_; }
  void setX3DReference(X3D::X3DNode* reference) { x3dReference_ = reference; }

  /// Re-reads the X3D reference; does nothing here.
  virtual void update();

protected:
  /// The base copy (empty name, no parents) with the same X3D reference.
  X3DNode(const X3DNode& other);
  X3DNode& operator=(const X3DNode& other) = default;

private:
  X3D::X3DNode* x3dReference_ = nullptr;
};

}  // namespace GL
}  // namespace Vorlan

#endif
