#ifndef VORLAN_CORE_X3DPROCESSOR_H
#define VORLAN_CORE_X3DPROCESSOR_H

#include <map>
#include <memory>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/SFString.h>

namespace Vorlan {

class Walker;
class X3DComponentVisitor;

/// Base of every processor: a reusable operation on a graph, assembled from graph
/// traversals. Processors are not copied.
class X3DProcessor {
public:
  virtual ~X3DProcessor() = 0;

protected:
  X3DProcessor() = default;
  X3DProcessor(const X3DProcessor&) = delete;
  X3DProcessor& operator=(const X3DProcessor&) = delete;
};

/// A processor with one traversal, which it owns.
class X3DOnePassProcessor : public X3DProcessor {
public:
  ~X3DOnePassProcessor() override = 0;

  GraphTraversal* getGraphTraversal() const { return traversal_.get(); }
  /// Forwards to the traversal, when there is one.
  virtual void setWalker(Walker* walker);
  /// Replaces the behaviour for one component, or adds a component.
  virtual void setComponentVisitor(X3DComponentVisitor* componentVisitor);

protected:
  /// Takes ownership of the traversal (replacing and deleting a previous one).
  void setGraphTraversal(GraphTraversal* traversal) { traversal_.reset(traversal); }

private:
  std::unique_ptr<GraphTraversal> traversal_;
};

/// A processor with one traversal per named pass, which it owns.
class X3DMultiPassProcessor : public X3DProcessor {
public:
  ~X3DMultiPassProcessor() override = 0;

  /// The traversal of that pass, or null.
  GraphTraversal* getGraphTraversalOf(const SFString& pass) const;
  /// Forwards to the pass's traversal; an unknown pass changes nothing.
  virtual void setWalker(const SFString& pass, Walker* walker);
  /// Forwards to the pass's traversal; an unknown pass changes nothing.
  virtual void setComponentVisitor(const SFString& pass, X3DComponentVisitor* componentVisitor);

protected:
  /// Takes ownership of the pass's traversal (replacing and deleting a previous one).
  void setGraphTraversal(const SFString& pass, GraphTraversal* traversal);

private:
  std::map<SFString, std::unique_ptr<GraphTraversal>, ltSFString> traversals_;
};

}  // namespace Vorlan

#endif
