/*
 * Adds no attributes of its own to the grouping base: load and write deal with the bounding box
 * alone, and child nodes are neither read nor written by them.
 */
#include <vorlan/x3d/nodes/Grouping/Group.h>

namespace Vorlan::X3D {

Group::Group() { defineTypeName(this, "Group", "Grouping", ""); }

Group::Group(const SFVec3f& bboxCenter, const SFVec3f& bboxSize)
    : X3DBoundedObject(bboxCenter, bboxSize) {
  defineTypeName(this, "Group", "Grouping", "");
}

Group::Group(const Group& other) = default;

Group::~Group() = default;

X3DAbstractNode* Group::clone() const { return new Group(*this); }

void Group::load(const X3DFileElement* element) { X3DBoundedObject::load(element); }

SFString& Group::write(SFString& out) const { return X3DBoundedObject::write(out); }

}  // namespace Vorlan::X3D
