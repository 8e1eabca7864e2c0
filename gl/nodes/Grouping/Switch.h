#ifndef VORLAN_GL_NODES_GROUPING_SWITCH_H
#define VORLAN_GL_NODES_GROUPING_SWITCH_H

#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::GL {

/// A grouping node that draws one child: the chosen child is the GL child built
/// from the X3D Switch's child at index whichChoice, recorded by `update`; none
/// when the index is -1 or out of range, when that X3D child built no GL child,
/// and before the first update. Removing the chosen child clears the choice;
/// replacing it passes the choice to its replacement.
class Switch : public X3DGroupingNode {
public:
  Switch();
  ~Switch() override;

  X3DAbstractNode* clone() const override;
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;
  /// Takes whichChoice from the X3D Switch and records the chosen child.
  void update() override;

  const int& getWhichChoice() const { return whichChoice_; }
  void setWhichChoice(const int& whichChoice) { whichChoice_ = whichChoice; }
  /// The child to draw and pick, or null.
  X3DNode* getChosenChild() const { return chosen_; }

protected:
  /// Shares the source's children and its choice.
  Switch(const Switch& other);

private:
  int whichChoice_ = -1;
  X3DNode* chosen_ = nullptr;
};

}  // namespace Vorlan::GL

#endif
