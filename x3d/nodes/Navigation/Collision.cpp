/*
 * Implements a group with a collision flag by handing the work to two static tables. The field
 * table drives defaults, reading and writing of the flag, while the slot table lists, removes and
 * replaces the linked nodes. Attaching stays with the grouping base.
 */
#include <vorlan/x3d/nodes/Navigation/Collision.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const FieldTable<Collision>& Collision::fields() {
  // Built on the first call and never deleted, so it outlives static nodes.
  static const FieldTable<Collision>& table = *new FieldTable<Collision>{{"collide", &Collision::collide_, true}};
  return table;
}

// Attaching is the grouping base's; this table lists and removes.
const SlotTable<Collision>& Collision::slots() {
  using Slots = SlotTable<Collision>;
  // The order counts: children are searched and listed before the proxy.
  static const Slots& table = *new Slots("Collision", {Slots::list<X3DChildNode>(&Collision::children_),
                                                       Slots::single<X3DChildNode>(&Collision::proxy_)});
  return table;
}

Collision::Collision() {
  // Gives collide_ its true; the member has no initialiser.
  fields().setDefaults(*this);
  defineTypeName(this, "Collision", "Navigation", "");
}

Collision::Collision(const bool& collide, const SFVec3f& bboxCenter, const SFVec3f& bboxSize,
                     X3DChildNode* proxy)
    : X3DBoundedObject(bboxCenter, bboxSize), collide_(collide) {
  defineTypeName(this, "Collision", "Navigation", "");
  setProxy(proxy);
}

// The proxy slot is built with this node as its owner, not the source.
Collision::Collision(const Collision& other)
    : X3DGroupingNode(other), X3DBoundedObject(other), collide_(other.collide_), proxy_(this, other.proxy_) {}

Collision::~Collision() = default;

X3DAbstractNode* Collision::clone() const { return new Collision(*this); }

X3DAbstractNodeList Collision::getChildList() { return slots().childList(*this); }

bool Collision::removeChild(X3DAbstractNode* const& node) { return slots().remove(*this, node); }

bool Collision::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  return slots().replace(*this, old, node);
}

void Collision::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Collision::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
