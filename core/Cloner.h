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
/// one shared copy. Every copy of a child takes the place of its source in the
/// copy of the parent (replaceChild): same slot, same position. A parent whose
/// class keeps the node base's replaceChild (a class that defines only the other
/// child operations) is stripped of the children its copy holds and given the
/// copies with addChild in walk order, so a child it holds twice is added twice.
/// The source graph is not changed. Cloner::getInstance() is a process-wide one that lives as long
/// as the library.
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

  /// A copy of one node (its clone, null when it has none) that holds the
  /// children the source holds, shared with it: entries that the class's copy
  /// constructor adds beyond the source's (a Collision copies its proxy into
  /// its children too) are taken out again with removeChild, which drops the
  /// first entry of a node; so a node that the source holds in two slots and
  /// the copy once more may change its place.
  static X3DAbstractNode* copyOf(X3DAbstractNode* source);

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
  ClonerStateVariables() = default;
  /// A copy is a plain value with the same root, stack, table and flag; it is
  /// not the process-wide instance. The copies it lists belong to the graphs
  /// they were linked into, never to a state.
  ClonerStateVariables(const ClonerStateVariables&) = default;
  ClonerStateVariables& operator=(const ClonerStateVariables&) = default;

  void initRoot() { root_ = nullptr; }
  X3DAbstractNode* getRoot() const { return root_; }
  /// Forgets earlier copies and puts a null entry under the walk, so that the
  /// root's copy gets no parent.
  virtual void init();
  /// Empties the node stack and the copy table.
  virtual void finish();

  /// The copy of a source node, or null.
  X3DAbstractNode* getNode(X3DAbstractNode* source) const;
  void addCoupleNode(X3DAbstractNode* source, X3DAbstractNode* copy);
  /// The copy on top of the stack, or null.
  X3DAbstractNode* getTop() const { return stack_.empty() ? nullptr : stack_.front().copy; }
  /// Links the copy of `source` under the copy on top of the stack (when there
  /// is one), in the place where that copy holds `source`, then pushes it.
  /// `fresh`: the copy was just made and still holds the source's children.
  void pushNode(X3DAbstractNode* source, X3DAbstractNode* copy, bool fresh);
  /// Pops the top; a fresh copy lets go of the source children that took no
  /// copy of theirs (nodes without a copy).
  void popNode();
  /// Notes that the copy on top will hold a source child that takes no copy.
  void skipChild() {
    if (!stack_.empty()) stack_.front().leftovers = true;
  }
  void setDescend(bool descend) { descend_ = descend; }
  bool getDescend() const { return descend_; }

private:
  // How the copies of children enter a frame's copy: not known before the
  // first, in place of their sources, or appended to a stripped copy.
  enum class Placing { unknown, inPlace, appended };

  struct Frame {
    X3DAbstractNode* source;
    X3DAbstractNode* copy;
    bool fresh;
    bool leftovers;  // the copy may still hold children of the source
    Placing placing;
  };

  static void place(Frame& parent, X3DAbstractNode* source, X3DAbstractNode* copy);

  X3DAbstractNode* root_ = nullptr;
  std::list<Frame> stack_;
  std::unordered_map<X3DAbstractNode*, X3DAbstractNode*> copies_;
  bool descend_ = false;
};

}  // namespace Vorlan

#endif
