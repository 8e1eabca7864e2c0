#ifndef VORLAN_X3D_NODES_GROUPING_GROUP_H
#define VORLAN_X3D_NODES_GROUPING_GROUP_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A plain group of child nodes with a bounding box, read and written.
class Group : public X3DGroupingNode, public X3DBoundedObject {
public:
  Group();
  Group(const SFVec3f& bboxCenter, const SFVec3f& bboxSize);
  ~Group() override;
  Group& operator=(const Group& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

protected:
  Group(const Group& other);
};

}  // namespace Vorlan::X3D

#endif
