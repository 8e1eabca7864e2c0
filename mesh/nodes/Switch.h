#ifndef VORLAN_MESH_NODES_SWITCH_H
#define VORLAN_MESH_NODES_SWITCH_H

#include <vorlan/mesh/nodes/X3DGroupingNode.h>

namespace Vorlan::MESH {

/// A group that stores the index of its chosen child (-1: none); it does not
/// select among its children itself.
class Switch : public X3DGroupingNode {
public:
  Switch();
  explicit Switch(const int& whichChoice);
  ~Switch() override;
  Switch& operator=(const Switch& other) = default;

  X3DAbstractNode* clone() const override;

  const int& getWhichChoice() const { return whichChoice_; }
  void setWhichChoice(const int& whichChoice) { whichChoice_ = whichChoice; }

protected:
  /// Shares the source's children and copies its choice.
  Switch(const Switch& other);

private:
  int whichChoice_ = -1;
};

}  // namespace Vorlan::MESH

#endif
