#ifndef VORLAN_X3D_NODES_CORE_X3DSENSORNODE_H
#define VORLAN_X3D_NODES_CORE_X3DSENSORNODE_H

#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// The base of sensor nodes: a child node with an enabled flag. Registers no
/// type of its own (a sensor node carries the type "X3DChildNode").
class X3DSensorNode : public virtual X3DChildNode {
public:
  X3DSensorNode();
  explicit X3DSensorNode(const bool& enabled);
  ~X3DSensorNode() override;
  X3DSensorNode& operator=(const X3DSensorNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getEnabled() const { return enabled_; }
  void setEnabled(const bool& enabled) { enabled_ = enabled; }

protected:
  X3DSensorNode(const X3DSensorNode& other);

private:
  static const FieldTable<X3DSensorNode>& fields();

  // Fields: attribute names and defaults in fields().
  bool enabled_;
};

}  // namespace Vorlan::X3D

#endif
