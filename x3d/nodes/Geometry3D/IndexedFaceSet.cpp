/*
 * Stores faces as index lists and keeps those lists closed as they are set or loaded. Attributes
 * are split between the base class, which holds the per-vertex flags and the property nodes, and
 * the table here, which holds the lists and two plain values. Loading runs base first, then table,
 * and the table hands each list to its setter, which consults the flags.
 */
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/IndexList.h>

namespace Vorlan::X3D {

using indexList::Closing;

namespace {

// Maps a per-vertex flag to the closing rule: per-vertex lists are divided into faces and need the
// end mark, whereas a per-face list is one plain run of indices.
Closing closedWhile(bool perVertex) { return perVertex ? Closing::always : Closing::never; }

}  // namespace

const FieldTable<IndexedFaceSet>& IndexedFaceSet::fields() {
  // The index lists are stored through their setters, after the flags.
  static const FieldTable<IndexedFaceSet>& table = *new FieldTable<IndexedFaceSet>{
      {"colorIndex", &IndexedFaceSet::colorIndex_, &IndexedFaceSet::setColorIndex},
      {"convex", &IndexedFaceSet::convex_, true},
      {"coordIndex", &IndexedFaceSet::coordIndex_, &IndexedFaceSet::setCoordIndex},
      {"creaseAngle", &IndexedFaceSet::creaseAngle_, 0.0f},
      {"normalIndex", &IndexedFaceSet::normalIndex_, &IndexedFaceSet::setNormalIndex},
      {"texCoordIndex", &IndexedFaceSet::texCoordIndex_, &IndexedFaceSet::setTexCoordIndex}};
  return table;
}

IndexedFaceSet::IndexedFaceSet() {
  fields().setDefaults(*this);
  defineTypeName(this, "IndexedFaceSet", "Geometry3D", "");
}

// The lists go straight into the members, past the setters, so a caller who wants them closed must
// pass them closed.
IndexedFaceSet::IndexedFaceSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                               X3DTextureCoordinateNode* texCoord, const bool& ccw,
                               const MFInt32& colorIndex, const bool& colorPerVertex, const bool& convex,
                               const MFInt32& coordIndex, const float& creaseAngle,
                               const MFInt32& normalIndex, const bool& normalPerVertex, const bool& solid,
                               const MFInt32& texCoordIndex)
    : X3DComposedGeometryNode(color, coord, normal, texCoord, ccw, colorPerVertex, normalPerVertex, solid),
      colorIndex_(colorIndex),
      convex_(convex),
      coordIndex_(coordIndex),
      creaseAngle_(creaseAngle),
      normalIndex_(normalIndex),
      texCoordIndex_(texCoordIndex) {
  defineTypeName(this, "IndexedFaceSet", "Geometry3D", "");
}

IndexedFaceSet::IndexedFaceSet(const IndexedFaceSet& other) = default;

IndexedFaceSet::~IndexedFaceSet() = default;

X3DAbstractNode* IndexedFaceSet::clone() const { return new IndexedFaceSet(*this); }

void IndexedFaceSet::load(const X3DFileElement* element) {
  // Must come first: setColorIndex and setNormalIndex, called from the table below, read flags
  // that this call loads. In the other order they would judge the lists by the old flags.
  X3DComposedGeometryNode::load(element);
  fields().load(*this, element);
}

SFString& IndexedFaceSet::write(SFString& out) const {
  X3DComposedGeometryNode::write(out);
  return fields().write(*this, out);
}

// With colorPerVertex TRUE, 0 1 2 is stored as 0 1 2 -1; with FALSE it stays 0 1 2. The flag
// counts as it is at this call, so set it before the list.
void IndexedFaceSet::setColorIndex(const MFInt32& colorIndex) {
  indexList::store(colorIndex_, colorIndex, closedWhile(getColorPerVertex()));
}

void IndexedFaceSet::setCoordIndex(const MFInt32& coordIndex) {
  indexList::store(coordIndex_, coordIndex, Closing::always);
}

void IndexedFaceSet::setNormalIndex(const MFInt32& normalIndex) {
  indexList::store(normalIndex_, normalIndex, closedWhile(getNormalPerVertex()));
}

void IndexedFaceSet::setTexCoordIndex(const MFInt32& texCoordIndex) {
  indexList::store(texCoordIndex_, texCoordIndex, Closing::always);
}

}  // namespace Vorlan::X3D
