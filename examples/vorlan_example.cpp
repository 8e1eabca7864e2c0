// What the library offers so far: node types registered by name, a small graph,
// a deep copy that keeps shared nodes shared, a printed listing of both graphs,
// and their release.
#include <iostream>
#include <list>

#include <vorlan/vorlan.h>

namespace Demo {

using namespace Vorlan;

/// A node with a list of children; parents never own their children.
class Group : public X3DAbstractNode {
public:
  Group() { defineTypeName(this, "Group", "Grouping", "DEMO"); }
  ~Group() override {
    for (X3DAbstractNode* child : children_) removeParentFromChild(this, child);
  }
  X3DAbstractNode* clone() const override { return new Group(*this); }
  X3DAbstractNodeList getChildList() override { return children_; }
  bool addChild(X3DAbstractNode* const& node) override {
    if (!node) return false;
    children_.push_back(node);
    addParentToChild(this, node);
    return true;
  }
  bool setChild(X3DAbstractNode* const& node) override { return addChild(node); }
  bool removeChild(X3DAbstractNode* const& node) override {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
      if (*it != node) continue;
      children_.erase(it);
      removeParentFromChild(this, node);
      return true;
    }
    return false;
  }

protected:
  Group(const Group& other) : X3DAbstractNode(other) {}  // the cloner links the children

private:
  X3DAbstractNodeList children_;
};

/// A node without children.
class Box : public X3DAbstractNode {
public:
  Box() { defineTypeName(this, "Box", "Geometry3D", "DEMO"); }
  X3DAbstractNode* clone() const override { return new Box(*this); }

protected:
  Box(const Box& other) = default;
};

}  // namespace Demo

int main() {
  using namespace Vorlan;

  // root -> left, right; both hold the same box (as a DEF/USE pair would).
  auto* root = new Demo::Group;
  auto* left = new Demo::Group;
  auto* right = new Demo::Group;
  auto* box = new Demo::Box;
  root->setName("Root");
  box->setName("SharedBox");
  root->addChild(left);
  root->addChild(right);
  left->addChild(box);
  right->addChild(box);

  Cloner cloner;
  X3DAbstractNode* copy = cloner.clone(root, true);

  GraphTester tester;
  std::cout << "The graph:" << std::endl;
  tester.test(root);
  std::cout << "Its copy (one shared box, no names):" << std::endl;
  tester.test(copy);

  MemReleaser releaser;
  std::cout << "Releasing the copy:" << std::endl;
  releaser.release(copy, true);
  releaser.release(root, false);
  return 0;
}
