/*
 * Implements the bounding box and url mixins through static field tables: one row gives a member's
 * attribute name and default, and the constructor, load and write all work from that row.
 */
#include <vorlan/x3d/nodes/Core/X3DObject.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

X3DObject::~X3DObject() = default;

const FieldTable<X3DBoundedObject>& X3DBoundedObject::fields() {
  // The table is allocated once, on first use, and never destroyed, so nodes that still exist
  // during program exit can use it.
  static const FieldTable<X3DBoundedObject>& table = *new FieldTable<X3DBoundedObject>{
      {"bboxCenter", &X3DBoundedObject::bboxCenter_, SFVec3f(0, 0, 0)},
      {"bboxSize", &X3DBoundedObject::bboxSize_, SFVec3f(-1, -1, -1)}};
  return table;
}

X3DBoundedObject::X3DBoundedObject() { fields().setDefaults(*this); }

X3DBoundedObject::X3DBoundedObject(const SFVec3f& bboxCenter, const SFVec3f& bboxSize)
    : bboxCenter_(bboxCenter), bboxSize_(bboxSize) {}

X3DBoundedObject::~X3DBoundedObject() = default;

void X3DBoundedObject::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DBoundedObject::write(SFString& out) const { return fields().write(*this, out); }

const FieldTable<X3DUrlObject>& X3DUrlObject::fields() {
  // In single quotes, appendAttribute leaves double quotes as they are and turns an apostrophe
  // into &apos;.
  static const FieldTable<X3DUrlObject>& table = *new FieldTable<X3DUrlObject>{
      {"url", &X3DUrlObject::url_, {}, AttributeStyle::singleQuoted}};
  return table;
}

X3DUrlObject::X3DUrlObject() { fields().setDefaults(*this); }

X3DUrlObject::~X3DUrlObject() = default;

void X3DUrlObject::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DUrlObject::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
