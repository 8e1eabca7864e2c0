/*
 * Implements IndexedLineSet with a field table for its attributes and a slot table for the color
 * and coord nodes. Index lists reach the members by different routes: load goes through the two
 * private loaders named in the field table, setCoordIndex applies its own closing rule, and the
 * constructors bypass both. Which route was taken therefore decides whether a list ends in -1.
 */
#include <vorlan/x3d/nodes/Rendering/IndexedLineSet.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/IndexList.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

using indexList::Closing;

const FieldTable<IndexedLineSet>& IndexedLineSet::fields() {
  // The two index entries name a loader function where the others name a default value, so loaded
  // lists pass through loadColorIndex and loadCoordIndex.
  static const FieldTable<IndexedLineSet>& table = *new FieldTable<IndexedLineSet>{
      {"colorIndex", &IndexedLineSet::colorIndex_, &IndexedLineSet::loadColorIndex},
      {"colorPerVertex", &IndexedLineSet::colorPerVertex_, true},
      {"coordIndex", &IndexedLineSet::coordIndex_, &IndexedLineSet::loadCoordIndex},
      {"lineWidth", &IndexedLineSet::lineWidth_, 1.0f}};
  return table;
}

const SlotTable<IndexedLineSet>& IndexedLineSet::slots() {
  using Slots = SlotTable<IndexedLineSet>;
  static const Slots& table = *new Slots("IndexedLineSet",
                                         {Slots::single<X3DColorNode>(&IndexedLineSet::color_),
                                          Slots::single<X3DCoordinateNode>(&IndexedLineSet::coord_)});
  return table;
}

const ChildRules* IndexedLineSet::childRules() const { return &slots(); }

IndexedLineSet::IndexedLineSet() {
  // Sets colorPerVertex_ to true and lineWidth_ to 1.0, which are otherwise uninitialized.
  fields().setDefaults(*this);
  defineTypeName(this, "IndexedLineSet", "Rendering", "");
}

IndexedLineSet::IndexedLineSet(X3DColorNode* color, X3DCoordinateNode* coord, const MFInt32& colorIndex,
                               const bool& colorPerVertex, const MFInt32& coordIndex, const float& lineWidth)
    : colorIndex_(colorIndex), colorPerVertex_(colorPerVertex), coordIndex_(coordIndex), lineWidth_(lineWidth) {
  setColor(color);
  setCoord(coord);
  defineTypeName(this, "IndexedLineSet", "Rendering", "");
}

// Index lists are copied as they stand, so a list without a closing -1 stays that way in the
// clone.
IndexedLineSet::IndexedLineSet(const IndexedLineSet& other)
    : X3DGeometryNode(other),
      color_(this, other.color_),
      coord_(this, other.coord_),
      colorIndex_(other.colorIndex_),
      colorPerVertex_(other.colorPerVertex_),
      coordIndex_(other.coordIndex_),
      lineWidth_(other.lineWidth_) {}

IndexedLineSet::~IndexedLineSet() = default;

X3DAbstractNode* IndexedLineSet::clone() const { return new IndexedLineSet(*this); }

void IndexedLineSet::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& IndexedLineSet::write(SFString& out) const { return fields().write(*this, out); }

void IndexedLineSet::setCoordIndex(const MFInt32& coordIndex) {
  // An empty list stays empty, so clearing the indices leaves no lone -1 behind; 0 1 2 becomes 0 1
  // 2 -1.
  indexList::store(coordIndex_, coordIndex, Closing::unlessEmpty);
}

void IndexedLineSet::loadColorIndex(const MFInt32& colorIndex) {
  // Unlike setCoordIndex, this closes an empty list too: nothing becomes -1, 0 1 becomes 0 1 -1,
  // and 0 1 -1 is kept.
  indexList::store(colorIndex_, colorIndex, Closing::always);
}

void IndexedLineSet::loadCoordIndex(const MFInt32& coordIndex) {
  indexList::store(coordIndex_, coordIndex, Closing::always);
}

}  // namespace Vorlan::X3D
