#ifndef VORLAN_X3D_NODES_NAVIGATION_COLLISION_H
#define VORLAN_X3D_NODES_NAVIGATION_COLLISION_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// A group with a collision flag and an optional proxy node. addChild and
/// setChild are the grouping base's: every accepted node joins the children,
/// and the proxy is given only through setProxy or the value constructor. The
/// child list ends with the proxy. Reads and writes only "collide" (not its box).
class Collision : public X3DGroupingNode, public X3DBoundedObject {
public:
  Collision();
  Collision(const bool& collide, const SFVec3f& bboxCenter, const SFVec3f& bboxSize,
            X3DChildNode* proxy);
  ~Collision() override;
  Collision& operator=(const Collision& other) = default;

  X3DAbstractNode* clone() const override;
  /// The children in order, then the proxy when set.
  X3DAbstractNodeList getChildList() override;
  /// A child first (the first equal entry), else the proxy.
  bool removeChild(X3DAbstractNode* const& node) override;
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getCollide() const { return collide_; }
  void setCollide(const bool& collide) { collide_ = collide; }
  X3DNode* getProxy() const { return proxy_.get(); }
  void setProxy(X3DChildNode* proxy) { proxy_.set(proxy); }

protected:
  /// The grouping base copies the source's whole child list, so the copy holds
  /// the source's proxy as its last child, and as its proxy too.
  Collision(const Collision& other);

private:
  static const FieldTable<Collision>& fields();
  static const SlotTable<Collision>& slots();

  // Fields: attribute names and defaults in fields().
  bool collide_;
  NodeSlot proxy_{this};
};

}  // namespace Vorlan::X3D

#endif
