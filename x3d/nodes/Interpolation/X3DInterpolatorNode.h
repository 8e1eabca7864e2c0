#ifndef VORLAN_X3D_NODES_INTERPOLATION_X3DINTERPOLATORNODE_H
#define VORLAN_X3D_NODES_INTERPOLATION_X3DINTERPOLATORNODE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// The base of the interpolators: the list of keys, attribute "key". Holds data
/// only (no evaluation, no events) and has no child slots.
class X3DInterpolatorNode : public X3DChildNode {
public:
  X3DInterpolatorNode();
  explicit X3DInterpolatorNode(const MFFloat& key);
  ~X3DInterpolatorNode() override;
  X3DInterpolatorNode& operator=(const X3DInterpolatorNode& other) = default;

  /// "key".
  void load(const X3DFileElement* element) override;
  /// key unless empty.
  SFString& write(SFString& out) const override;

  const MFFloat& getKey() const { return key_; }
  void setKey(const MFFloat& key) { key_ = key; }

protected:
  X3DInterpolatorNode(const X3DInterpolatorNode& other);

private:
  static const FieldTable<X3DInterpolatorNode>& fields();

  MFFloat key_;
};

}  // namespace Vorlan::X3D

#endif
