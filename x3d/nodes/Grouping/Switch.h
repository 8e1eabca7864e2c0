#ifndef VORLAN_X3D_NODES_GROUPING_SWITCH_H
#define VORLAN_X3D_NODES_GROUPING_SWITCH_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A group with a choice index; all children stay in the list. Reads its
/// bounding box but does not write it.
class Switch : public X3DGroupingNode, public X3DBoundedObject {
public:
  Switch();
  Switch(const int& whichChoice, const SFVec3f& bboxCenter, const SFVec3f& bboxSize);
  ~Switch() override;
  Switch& operator=(const Switch& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const int& getWhichChoice() const { return whichChoice_; }
  void setWhichChoice(const int& whichChoice) { whichChoice_ = whichChoice; }

protected:
  Switch(const Switch& other);

private:
  static const FieldTable<Switch>& fields();

  // Fields: attribute names and defaults in fields().
  int whichChoice_;
};

}  // namespace Vorlan::X3D

#endif
