#include <vorlan/x3d/nodes/Rendering/X3DComposedGeometryNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const FieldTable<X3DComposedGeometryNode>& X3DComposedGeometryNode::fields() {
  using Node = X3DComposedGeometryNode;
  // Built on the first call and never deleted, so the reference stays valid even for nodes still
  // in use while static objects are being destroyed.
  static const FieldTable<Node>& table = *new FieldTable<Node>{
      {"ccw", &Node::ccw_, true},
      {"colorPerVertex", &Node::colorPerVertex_, true},
      {"normalPerVertex", &Node::normalPerVertex_, true},
      {"solid", &Node::solid_, true}};
  return table;
}

const SlotTable<X3DComposedGeometryNode>& X3DComposedGeometryNode::slots() {
  using Node = X3DComposedGeometryNode;
  using Slots = SlotTable<Node>;
  static const Slots& table = *new Slots("X3DComposedGeometryNode",
                                         {Slots::single<X3DColorNode>(&Node::color_),
                                          Slots::single<X3DCoordinateNode>(&Node::coord_),
                                          Slots::single<X3DNormalNode>(&Node::normal_),
                                          Slots::single<X3DTextureCoordinateNode>(&Node::texCoord_)},
                                         Slots::reportRemoveChild);
  return table;
}

const ChildRules* X3DComposedGeometryNode::childRules() const { return &slots(); }

X3DComposedGeometryNode::X3DComposedGeometryNode() {
  // The flags have no initializers in the class, so their values are indeterminate until this
  // call, which makes all four true.
  fields().setDefaults(*this);
  defineTypeName(this, "X3DComposedGeometryNode", "", "");
}

X3DComposedGeometryNode::X3DComposedGeometryNode(X3DColorNode* color, X3DCoordinateNode* coord,
                                                 X3DNormalNode* normal, X3DTextureCoordinateNode* texCoord,
                                                 const bool& ccw, const bool& colorPerVertex,
                                                 const bool& normalPerVertex, const bool& solid)
    : ccw_(ccw), colorPerVertex_(colorPerVertex), normalPerVertex_(normalPerVertex), solid_(solid) {
  // The slots already exist here with this node as their owner, so each setter can attach its
  // argument; a null argument leaves that slot empty.
  setColor(color);
  setCoord(coord);
  setNormal(normal);
  setTexCoord(texCoord);
  defineTypeName(this, "X3DComposedGeometryNode", "", "");
}

// Passing this makes the copy, not the source, the owner of each new slot; these initializers
// replace the {this} ones from the class.
X3DComposedGeometryNode::X3DComposedGeometryNode(const X3DComposedGeometryNode& other)
    : X3DGeometry3DNode(other),
      color_(this, other.color_),
      coord_(this, other.coord_),
      normal_(this, other.normal_),
      texCoord_(this, other.texCoord_),
      ccw_(other.ccw_),
      colorPerVertex_(other.colorPerVertex_),
      normalPerVertex_(other.normalPerVertex_),
      solid_(other.solid_) {}

X3DComposedGeometryNode::~X3DComposedGeometryNode() = default;

void X3DComposedGeometryNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DComposedGeometryNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
