/*
 * Implements a small scene graph whose nodes keep child pointers in typed slots and mirror each
 * one as a parent link on the child. Slot changes go through addParentToChild and
 * removeParentFromChild, so that both sides stay in step. The class of an incoming node is tested
 * with dynamic_cast, which also turns a null argument into a refusal. Copies share the children of
 * their source instead of cloning them, and destructors withdraw the links without deleting the
 * children.
 */
#include "support/TestNodes.h"

namespace TEST {

Node::Node() { defineTypeName(this, "X3DNode", "Core", "TEST"); }
Node::Node(const Node& other) : X3DAbstractNode(other), value(other.value) {}
Node::~Node() = default;

Leaf::Leaf() { defineTypeName(this, "Leaf", "Core", ""); }

Group::Group() { defineTypeName(this, "Group", "Grouping", ""); }

Group::Group(const Group& other) : Node(other) {
  // The copy becomes a further parent of the same child nodes. The const_cast is needed because
  // getChildList() is not const, though it leaves the source unchanged.
  for (X3DAbstractNode* child : const_cast<Group&>(other).getChildList()) addChild(child);
}

Group::~Group() {
  // One link is withdrawn per entry, so a child added twice is unlinked twice.
  for (Node* child : children_) removeParentFromChild(this, child);
}

X3DAbstractNodeList Group::getChildList() {
  X3DAbstractNodeList list;
  for (Node* child : children_)
    if (child) list.push_back(child);
  return list;
}

bool Group::addChild(X3DAbstractNode* const& node) {
  // A node of another graph, such as Other, fails this cast and is refused.
  Node* child = dynamic_cast<Node*>(node);
  if (!child) return false;
  children_.push_back(child);
  addParentToChild(this, child);
  return true;
}

bool Group::removeChild(X3DAbstractNode* const& node) {
  if (!node) return false;
  // Takes the first match and stops: removing a from {a, b, a} leaves {b, a}.
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (static_cast<X3DAbstractNode*>(*it) != node) continue;
    children_.erase(it);
    removeParentFromChild(this, node);
    return true;
  }
  return false;
}

bool Group::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  Node* fresh = dynamic_cast<Node*>(node);
  if (!old || !fresh) return false;
  bool held = false;
  // Goes on after a match, unlike removeChild: replacing a by c in {a, b, a} gives {c, b, c}, with
  // one link removed and one added per place.
  for (Node*& child : children_) {
    if (static_cast<X3DAbstractNode*>(child) != old) continue;
    child = fresh;
    removeParentFromChild(this, old);
    addParentToChild(this, fresh);
    held = true;
  }
  return held;
}

Transform::Transform() { defineTypeName(this, "Transform", "", ""); }

Opaque::Opaque() { defineTypeName(this, "Opaque", "", ""); }

Coordinate::Coordinate() { defineTypeName(this, "Coordinate", "Rendering", ""); }

Appearance::Appearance() { defineTypeName(this, "Appearance", "Shape", ""); }

Geometry::Geometry() { defineTypeName(this, "Geometry", "Geometry3D", ""); }

Geometry::Geometry(const Geometry& other) : Node(other) { setCoord(other.coord_); }

Geometry::~Geometry() { removeParentFromChild(this, coord_); }

void Geometry::setCoord(Coordinate* coord) {
  // The old link has to go before coord_ is overwritten, since the old node is reached through
  // that pointer.
  removeParentFromChild(this, coord_);
  coord_ = coord;
  addParentToChild(this, coord_);
}

X3DAbstractNodeList Geometry::getChildList() {
  X3DAbstractNodeList list;
  if (coord_) list.push_back(coord_);
  return list;
}

bool Geometry::addChild(X3DAbstractNode* const& node) {
  Coordinate* coord = dynamic_cast<Coordinate*>(node);
  // A full slot refuses here, whereas setChild replaces what it holds.
  if (!coord || coord_) return false;
  setCoord(coord);
  return true;
}

bool Geometry::setChild(X3DAbstractNode* const& node) {
  Coordinate* coord = dynamic_cast<Coordinate*>(node);
  if (!coord) return false;
  setCoord(coord);
  return true;
}

bool Geometry::removeChild(X3DAbstractNode* const& node) {
  // Without the null test, a null node would equal an empty coord_ and count as removed.
  if (!node || static_cast<X3DAbstractNode*>(coord_) != node) return false;
  setCoord(nullptr);
  return true;
}

bool Geometry::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  Coordinate* coord = dynamic_cast<Coordinate*>(node);
  if (!old || !coord || static_cast<X3DAbstractNode*>(coord_) != old) return false;
  setCoord(coord);
  return true;
}

Shape::Shape() { defineTypeName(this, "Shape", "Shape", ""); }

Shape::Shape(const Shape& other) : Node(other) {
  setGeometry(other.geometry_);
  setAppearance(other.appearance_);
}

Shape::~Shape() {
  removeParentFromChild(this, geometry_);
  removeParentFromChild(this, appearance_);
}

void Shape::setGeometry(Geometry* geometry) {
  removeParentFromChild(this, geometry_);
  geometry_ = geometry;
  addParentToChild(this, geometry_);
}

void Shape::setAppearance(Appearance* appearance) {
  removeParentFromChild(this, appearance_);
  appearance_ = appearance;
  addParentToChild(this, appearance_);
}

X3DAbstractNodeList Shape::getChildList() {
  X3DAbstractNodeList list;
  if (geometry_) list.push_back(geometry_);
  if (appearance_) list.push_back(appearance_);
  return list;
}

bool Shape::addChild(X3DAbstractNode* const& node) {
  // The class of the node picks the slot, and a full slot refuses at once.
  if (Geometry* geometry = dynamic_cast<Geometry*>(node)) {
    if (geometry_) return false;
    setGeometry(geometry);
    return true;
  }
  if (Appearance* appearance = dynamic_cast<Appearance*>(node)) {
    if (appearance_) return false;
    setAppearance(appearance);
    return true;
  }
  return false;
}

bool Shape::setChild(X3DAbstractNode* const& node) {
  if (Geometry* geometry = dynamic_cast<Geometry*>(node)) {
    setGeometry(geometry);
    return true;
  }
  if (Appearance* appearance = dynamic_cast<Appearance*>(node)) {
    setAppearance(appearance);
    return true;
  }
  return false;
}

bool Shape::removeChild(X3DAbstractNode* const& node) {
  if (!node) return false;
  if (static_cast<X3DAbstractNode*>(geometry_) == node) {
    setGeometry(nullptr);
    return true;
  }
  if (static_cast<X3DAbstractNode*>(appearance_) == node) {
    setAppearance(nullptr);
    return true;
  }
  return false;
}

bool Shape::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  if (!old) return false;
  bool held = false;
  // The slot that holds the old node decides which class is accepted, so offering an Appearance
  // for the held Geometry returns false and changes nothing.
  if (static_cast<X3DAbstractNode*>(geometry_) == old) {
    Geometry* geometry = dynamic_cast<Geometry*>(node);
    if (!geometry) return false;
    setGeometry(geometry);
    held = true;
  }
  if (static_cast<X3DAbstractNode*>(appearance_) == old) {
    Appearance* appearance = dynamic_cast<Appearance*>(node);
    if (!appearance) return false;
    setAppearance(appearance);
    held = true;
  }
  return held;
}

Other::Other() { defineTypeName(this, "X3DNode", "Core", "OTHER"); }

}  // namespace TEST
