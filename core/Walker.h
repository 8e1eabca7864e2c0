#ifndef VORLAN_CORE_WALKER_H
#define VORLAN_CORE_WALKER_H

namespace Vorlan {

class Visitor;
class X3DAbstractNode;

/// A walk over a graph that calls a visitor's functions. Does not own the visitor.
class Walker {
public:
  Walker() = default;
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;
  virtual ~Walker();

  /// Walks the graph below `node`; nothing here.
  virtual void walk(X3DAbstractNode* node) const;

  void setVisitor(Visitor* visitor) { visitor_ = visitor; }
  Visitor* getVisitor() const { return visitor_; }

protected:
  Visitor* visitor_ = nullptr;
};

/// Depth first: enter the node; then, over a copy of its child list taken after
/// enter, walk each non-null child whose walkOn (asked just before) is true;
/// then leave. A node reached through two parents is walked once per path.
class DFSWalker : public Walker {
public:
  void walk(X3DAbstractNode* node) const override;
};

}  // namespace Vorlan

#endif
