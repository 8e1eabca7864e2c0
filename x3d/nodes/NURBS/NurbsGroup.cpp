/*
 * Ties NurbsGroup to two tables built on first use: one maps its own attribute to a member, the
 * other says which children it takes. The default constructor, load and write share the first,
 * while childRules hands the second to the grouping base.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsGroup.h>

#include <vorlan/x3d/nodes/NURBS/NurbsSurface.h>
#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsGroup>& NurbsGroup::fields() {
  // Allocated once and never deleted, so the table outlives nodes that are still in use during
  // static destruction.
  static const FieldTable<NurbsGroup>& table =
      *new FieldTable<NurbsGroup>{{"tesselationScale", &NurbsGroup::tesselationScale_, 1.0f}};
  return table;
}

const SlotTable<NurbsGroup>& NurbsGroup::slots() {
  using Slots = SlotTable<NurbsGroup>;
  static const Slots& table = *new Slots("NurbsGroup", {Slots::list<NurbsSurface>(&NurbsGroup::children_)});
  return table;
}

const ChildRules* NurbsGroup::childRules() const { return &slots(); }

NurbsGroup::NurbsGroup() {
  // tesselationScale_ has no initializer of its own; without this call it would be indeterminate
  // instead of 1.0.
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsGroup", "NURBS", "");
}

NurbsGroup::NurbsGroup(const SFVec3f& bboxCenter, const SFVec3f& bboxSize, const float& tesselationScale)
    : X3DBoundedObject(bboxCenter, bboxSize), tesselationScale_(tesselationScale) {
  defineTypeName(this, "NurbsGroup", "NURBS", "");
}

NurbsGroup::NurbsGroup(const NurbsGroup& other) = default;

NurbsGroup::~NurbsGroup() = default;

X3DAbstractNode* NurbsGroup::clone() const { return new NurbsGroup(*this); }

void NurbsGroup::load(const X3DFileElement* element) {
  X3DBoundedObject::load(element);
  fields().load(*this, element);
}

SFString& NurbsGroup::write(SFString& out) const {
  X3DBoundedObject::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
