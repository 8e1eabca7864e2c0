#ifndef VORLAN_TESTS_SUPPORT_TESTNODES_H
#define VORLAN_TESTS_SUPPORT_TESTNODES_H

// A small scene graph "TEST" for exercising the core without the X3D nodes:
// groups with a list slot, a shape with two single slots, leaves, and a group
// that gives no copy.

#include <list>

#include <vorlan/core/X3DAbstractNode.h>

namespace TEST {

using Vorlan::X3DAbstractNode;
using Vorlan::X3DAbstractNodeList;

/// Root of the TEST scene graph ("X3DNode", "Core", "TEST"); carries a value that
/// copies keep.
class Node : public X3DAbstractNode {
public:
  Node();
  ~Node() override = 0;
  int value = 0;

protected:
  Node(const Node& other);
};

/// A node without child slots (keeps the node base's child operations).
class Leaf : public Node {
public:
  Leaf();
  explicit Leaf(int v) : Leaf() { value = v; }
  X3DAbstractNode* clone() const override { return new Leaf(*this); }
  static X3DAbstractNode* newNode() { return new Leaf; }

protected:
  Leaf(const Leaf& other) = default;
};

// replaceChild: every entry holding `old` takes `node` (of a class the place
// accepts) in its place; false when `old` is not held.

/// A list slot accepting any TEST node, appended (also twice).
class Group : public Node {
public:
  Group();
  ~Group() override;
  X3DAbstractNode* clone() const override { return new Group(*this); }
  X3DAbstractNodeList getChildList() override;
  bool addChild(X3DAbstractNode* const& node) override;
  bool setChild(X3DAbstractNode* const& node) override { return addChild(node); }
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;
  const std::list<Node*>& getChildren() const { return children_; }
  static X3DAbstractNode* newNode() { return new Group; }

protected:
  Group(const Group& other);

private:
  std::list<Node*> children_;
};

class Transform : public Group {
public:
  Transform();
  X3DAbstractNode* clone() const override { return new Transform(*this); }

protected:
  Transform(const Transform& other) = default;
};

/// A group whose clone gives null.
class Opaque : public Group {
public:
  Opaque();
  X3DAbstractNode* clone() const override { return nullptr; }
};

class Coordinate : public Leaf {
public:
  Coordinate();
  X3DAbstractNode* clone() const override { return new Coordinate(*this); }

protected:
  Coordinate(const Coordinate& other) = default;
};

class Appearance : public Leaf {
public:
  Appearance();
  X3DAbstractNode* clone() const override { return new Appearance(*this); }

protected:
  Appearance(const Appearance& other) = default;
};

/// One single slot, coord, accepting a Coordinate.
class Geometry : public Node {
public:
  Geometry();
  ~Geometry() override;
  X3DAbstractNode* clone() const override { return new Geometry(*this); }
  X3DAbstractNodeList getChildList() override;
  bool addChild(X3DAbstractNode* const& node) override;
  bool setChild(X3DAbstractNode* const& node) override;
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;
  Coordinate* getCoord() const { return coord_; }
  void setCoord(Coordinate* coord);

protected:
  Geometry(const Geometry& other);

private:
  Coordinate* coord_ = nullptr;
};

/// Two single slots: geometry, then appearance.
class Shape : public Node {
public:
  Shape();
  ~Shape() override;
  X3DAbstractNode* clone() const override { return new Shape(*this); }
  X3DAbstractNodeList getChildList() override;
  bool addChild(X3DAbstractNode* const& node) override;
  bool setChild(X3DAbstractNode* const& node) override;
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;
  Geometry* getGeometry() const { return geometry_; }
  Appearance* getAppearance() const { return appearance_; }
  void setGeometry(Geometry* geometry);
  void setAppearance(Appearance* appearance);

protected:
  Shape(const Shape& other);

private:
  Geometry* geometry_ = nullptr;
  Appearance* appearance_ = nullptr;
};

/// A node of another scene graph ("X3DNode", "Core", "OTHER").
class Other : public X3DAbstractNode {
public:
  Other();
  X3DAbstractNode* clone() const override { return new Other(*this); }

protected:
  Other(const Other& other) = default;
};

}  // namespace TEST

#endif
