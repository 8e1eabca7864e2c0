#ifndef VORLAN_X3D_NODES_NETWORKING_INLINE_H
#define VORLAN_X3D_NODES_NETWORKING_INLINE_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// Names the files whose content belongs in the scene (linked in by the Inline
/// loader) and whether to load them. Reads url, box and load; writes url and
/// load, not the box. Has no child slots.
class Inline : public X3DChildNode, public X3DUrlObject, public X3DBoundedObject {
public:
  Inline();
  /// url and box keep their defaults.
  explicit Inline(const bool& load);
  ~Inline() override;
  Inline& operator=(const Inline& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getLoad() const { return load_; }
  void setLoad(const bool& load) { load_ = load; }

protected:
  Inline(const Inline& other);

private:
  static const FieldTable<Inline>& fields();

  // Fields: attribute names and defaults in fields().
  bool load_;
};

}  // namespace Vorlan::X3D

#endif
