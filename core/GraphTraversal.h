#ifndef VORLAN_CORE_GRAPHTRAVERSAL_H
#define VORLAN_CORE_GRAPHTRAVERSAL_H

namespace Vorlan {

class Visitor;
class Walker;
class X3DAbstractNode;
class X3DComponentVisitor;

/// A visitor coupled with a walker. The base owns neither.
class GraphTraversal {
public:
  GraphTraversal() = default;
  GraphTraversal(const GraphTraversal&) = delete;
  GraphTraversal& operator=(const GraphTraversal&) = delete;
  virtual ~GraphTraversal();

  Visitor* getVisitor() const { return visitor_; }
  Walker* getWalker() const { return walker_; }

  /// Holds a new walker, bound to this traversal's visitor. A traversal that owns
  /// its walker deletes the one it replaces (unless it is the same).
  void setWalker(Walker* walker);
  /// Forwards to the visitor, when there is one.
  void setComponentVisitor(X3DComponentVisitor* componentVisitor);
  /// Forwards to the visitor, when there is one.
  void setAutoDeleteComponents(bool autoDelete);
  /// Walks from `node` when walker, visitor and node are all there.
  void traverse(X3DAbstractNode* node) const;

protected:
  Visitor* visitor_ = nullptr;
  Walker* walker_ = nullptr;
  bool ownsWalker_ = false;
};

/// The traversal every processor pass uses: a new Visitor and a DFSWalker bound
/// to it, both owned.
class DFSGraphTraversal : public GraphTraversal {
public:
  DFSGraphTraversal();
  ~DFSGraphTraversal() override;
};

}  // namespace Vorlan

#endif
