#ifndef VORLAN_CORE_MEMRELEASER_H
#define VORLAN_CORE_MEMRELEASER_H

#include <list>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>

namespace Vorlan {

class MemReleaserStateVariables;

/// Frees a graph of any scene graph.
class X3DMemReleaser : public X3DOnePassProcessor {
public:
  ~X3DMemReleaser() override = 0;

  /// Frees the graph below root: every node reached is detached from the parent it
  /// was reached through and deleted once no parent is left. A node still held
  /// from outside survives with its subgraph; a root with a parent frees nothing.
  virtual void release(X3DAbstractNode* root, bool verbose) = 0;
};

/// The memory releaser. MemReleaser::getInstance() is a process-wide one that lives
/// as long as the library.
class MemReleaser : public X3DMemReleaser, public ProcessWide<MemReleaser> {
public:
  MemReleaser();
  ~MemReleaser() override;

  void release(X3DAbstractNode* root, bool verbose) override;
  /// The steps around a traversal, for callers that walk with a traversal of their own.
  void init();
  void finish();

private:
  InstanceHold<MemReleaserStateVariables> state_;
};

class MemReleaserAbstractVisitor : public AbstractVisitor {
public:
  MemReleaserAbstractVisitor();

  static void enterX3DAbstractNode(X3DAbstractNode* node);
  static bool walkOnX3DAbstractNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DAbstractNode(X3DAbstractNode* node);
};

class MemReleaserStateVariables : public StateVariables,
                                  public ProcessWide<MemReleaserStateVariables> {
public:
  MemReleaserStateVariables() = default;
  /// Not copied: the delete list holds the nodes that finish deletes, so a
  /// copy would delete them a second time (and one that did not would not
  /// hold the same fields).
  MemReleaserStateVariables(const MemReleaserStateVariables&) = delete;
  MemReleaserStateVariables& operator=(const MemReleaserStateVariables&) = delete;

  void setVerbose(bool verbose) { verbose_ = verbose; }
  /// Starts a pass: a null parent for the root, and no delete pending.
  void init();
  /// The node the walk came through (null for the root).
  X3DAbstractNode* getParent() const { return parents_.empty() ? nullptr : parents_.front(); }
  void pushParent(X3DAbstractNode* node) { parents_.push_front(node); }
  void popParent() {
    if (!parents_.empty()) parents_.pop_front();
  }
  void addNodeToDelete(X3DAbstractNode* node) { toDelete_.push_back(node); }
  void setDelete(bool value) { delete_ = value; }
  bool getDelete() const { return delete_; }
  /// Deletes the collected nodes (each once), parents before children.
  void finish();

private:
  bool verbose_ = false;
  std::list<X3DAbstractNode*> parents_;
  std::list<X3DAbstractNode*> toDelete_;
  bool delete_ = false;
};

}  // namespace Vorlan

#endif
