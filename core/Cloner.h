#ifndef VORLAN_CORE_CLONER_H
#define VORLAN_CORE_CLONER_H

#include <list>
#include <unordered_map>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>

namespace Vorlan {

class ClonerStateVariables;

/// Deep copy of a graph of any scene graph: each node reached is copied once with
/// its clone, and the copies are linked as the sources are, so a shared node gives
/// one shared copy. The source graph is not changed. Cloner::getInstance() is a
/// process-wide one that lives as long as the library.
class Cloner : public X3DOnePassProcessor, public ProcessWide<Cloner> {
public:
  Cloner();
  ~Cloner() override;

  /// The copy of root (null for a null root). With reset, the table from sources
  /// to copies is emptied after the call; without it, later calls link to the
  /// copies made so far.
  virtual X3DAbstractNode* clone(X3DAbstractNode* root, bool reset) const;
  void init();
  void finish();

private:
  InstanceHold<ClonerStateVariables> state_;
};

class ClonerAbstractVisitor : public AbstractVisitor {
public:
  ClonerAbstractVisitor();

  static void enterX3DAbstractNode(X3DAbstractNode* node);
  static bool walkOnX3DAbstractNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DAbstractNode(X3DAbstractNode* node);
};

class ClonerStateVariables : public StateVariables, public ProcessWide<ClonerStateVariables> {
public:
  void initRoot() { root_ = nullptr; }
  X3DAbstractNode* getRoot() const { return root_; }
  /// Forgets earlier copies and puts a null entry under the walk, so that the
  /// root's copy gets no parent.
  virtual void init();
  /// Empties the node stack and the copy table.
  virtual void finish();

  /// The copy of a source node, or null.
  X3DAbstractNode* getNode(X3DAbstractNode* source) const;
  void addCoupleNode(X3DAbstractNode* source, X3DAbstractNode* copy) { copies_[source] = copy; }
  X3DAbstractNode* getTop() const { return stack_.empty() ? nullptr : stack_.front(); }
  /// Links the copy under the top of the stack (when there is one), then pushes it.
  void pushNode(X3DAbstractNode* copy);
  void popNode() {
    if (!stack_.empty()) stack_.pop_front();
  }
  void setDescend(bool descend) { descend_ = descend; }
  bool getDescend() const { return descend_; }

private:
  X3DAbstractNode* root_ = nullptr;
  std::list<X3DAbstractNode*> stack_;
  std::unordered_map<X3DAbstractNode*, X3DAbstractNode*> copies_;
  bool descend_ = false;
};

}  // namespace Vorlan

#endif
