#ifndef VORLAN_CORE_GRAPHTESTER_H
#define VORLAN_CORE_GRAPHTESTER_H

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>

namespace Vorlan {

class GraphTesterStateVariables;

/// Prints a graph of any scene graph on standard output: one line per node visit,
/// indented by depth, with type name, DEF name, address and parent types.
class GraphTester : public X3DOnePassProcessor {
public:
  GraphTester();
  ~GraphTester() override;

  virtual void test(X3DAbstractNode* root) const;

private:
  InstanceHold<GraphTesterStateVariables> state_;
};

class GraphTesterAbstractVisitor : public AbstractVisitor {
public:
  GraphTesterAbstractVisitor();

  static void enterX3DAbstractNode(X3DAbstractNode* node);
  static void leaveX3DAbstractNode(X3DAbstractNode* node);
};

class GraphTesterStateVariables : public StateVariables,
                                  public ProcessWide<GraphTesterStateVariables> {
public:
  GraphTesterStateVariables() = default;
  /// A copy is a plain value with the same indentation, not the process-wide
  /// instance.
  GraphTesterStateVariables(const GraphTesterStateVariables&) = default;
  GraphTesterStateVariables& operator=(const GraphTesterStateVariables&) = default;

  void init() { tab_.clear(); }
  void addTab() { tab_ += "  "; }
  void removeTab() { tab_.erase(tab_.size() >= 2 ? tab_.size() - 2 : 0); }
  SFString getTab() const { return tab_; }

private:
  SFString tab_;
};

}  // namespace Vorlan

#endif
