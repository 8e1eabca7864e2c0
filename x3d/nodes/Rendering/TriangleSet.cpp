/*
 * Implements three triangle geometry nodes that add a few fields to a common composed base. The
 * base handles the linked nodes and the shared flags; a static field table in each class handles
 * the rest. Load and write must therefore run the base part and then the table, in that order. The
 * value constructors split their arguments the same way.
 */
#include <vorlan/x3d/nodes/Rendering/TriangleSet.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

// ------------------------------------------------------------- TriangleSet

const FieldTable<TriangleSet>& TriangleSet::fields() {
  // Holds just the fields this class adds; the composed flags are not repeated here.
  static const FieldTable<TriangleSet>& table = *new FieldTable<TriangleSet>{
      {"convex", &TriangleSet::convex_, true}, {"creaseAngle", &TriangleSet::creaseAngle_, 0.0f}};
  return table;
}

TriangleSet::TriangleSet() {
  // Covers convex_ and creaseAngle_ only; the base constructor has run before this.
  fields().setDefaults(*this);
  defineTypeName(this, "TriangleSet", "Rendering", "");
}

// Convex and creaseAngle are taken out of the middle of the list and the other arguments go to the
// base. The flags are all bool, so a swapped pair would still compile.
TriangleSet::TriangleSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                         X3DTextureCoordinateNode* texCoord, const bool& ccw, const bool& colorPerVertex,
                         const bool& convex, const float& creaseAngle, const bool& normalPerVertex,
                         const bool& solid)
    : X3DComposedGeometryNode(color, coord, normal, texCoord, ccw, colorPerVertex, normalPerVertex, solid),
      convex_(convex),
      creaseAngle_(creaseAngle) {
  defineTypeName(this, "TriangleSet", "Rendering", "");
}

// Member-wise copying is enough, as the fields added here are plain values and the base copies its
// own part.
TriangleSet::TriangleSet(const TriangleSet& other) = default;

TriangleSet::~TriangleSet() = default;

X3DAbstractNode* TriangleSet::clone() const { return new TriangleSet(*this); }

// Without the base call the composed flags in the element would not be read.
void TriangleSet::load(const X3DFileElement* element) {
  X3DComposedGeometryNode::load(element);
  fields().load(*this, element);
}

// Both parts append to the same string, so the composed flags come before convex and creaseAngle.
SFString& TriangleSet::write(SFString& out) const {
  X3DComposedGeometryNode::write(out);
  return fields().write(*this, out);
}

// ---------------------------------------------------------- TriangleFanSet

const FieldTable<TriangleFanSet>& TriangleFanSet::fields() {
  // The counts come last and have neither a default value nor a storing function, so no -1 is
  // added on load.
  static const FieldTable<TriangleFanSet>& table = *new FieldTable<TriangleFanSet>{
      {"convex", &TriangleFanSet::convex_, true},
      {"creaseAngle", &TriangleFanSet::creaseAngle_, 0.0f},
      {"fanCount", &TriangleFanSet::fanCount_}};
  return table;
}

TriangleFanSet::TriangleFanSet() {
  fields().setDefaults(*this);
  defineTypeName(this, "TriangleFanSet", "Rendering", "");
}

// The fanCount argument stands before normalPerVertex, whereas the strip set takes its counts
// last.
TriangleFanSet::TriangleFanSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                               X3DTextureCoordinateNode* texCoord, const bool& ccw,
                               const bool& colorPerVertex, const bool& convex, const float& creaseAngle,
                               const MFInt32& fanCount, const bool& normalPerVertex, const bool& solid)
    : X3DComposedGeometryNode(color, coord, normal, texCoord, ccw, colorPerVertex, normalPerVertex, solid),
      convex_(convex),
      creaseAngle_(creaseAngle),
      fanCount_(fanCount) {
  defineTypeName(this, "TriangleFanSet", "Rendering", "");
}

TriangleFanSet::TriangleFanSet(const TriangleFanSet& other) = default;

TriangleFanSet::~TriangleFanSet() = default;

X3DAbstractNode* TriangleFanSet::clone() const { return new TriangleFanSet(*this); }

// The base reads the shared flags, the table then convex, creaseAngle and fanCount.
void TriangleFanSet::load(const X3DFileElement* element) {
  X3DComposedGeometryNode::load(element);
  fields().load(*this, element);
}

SFString& TriangleFanSet::write(SFString& out) const {
  X3DComposedGeometryNode::write(out);
  return fields().write(*this, out);
}

// -------------------------------------------------------- TriangleStripSet

const FieldTable<TriangleStripSet>& TriangleStripSet::fields() {
  // The same layout as the fan table, with stripCount in place of fanCount.
  static const FieldTable<TriangleStripSet>& table = *new FieldTable<TriangleStripSet>{
      {"convex", &TriangleStripSet::convex_, true},
      {"creaseAngle", &TriangleStripSet::creaseAngle_, 0.0f},
      {"stripCount", &TriangleStripSet::stripCount_}};
  return table;
}

TriangleStripSet::TriangleStripSet() {
  fields().setDefaults(*this);
  defineTypeName(this, "TriangleStripSet", "Rendering", "");
}

// Sets the three own fields directly and calls no setDefaults, so a new field needs an entry in
// this list as well.
TriangleStripSet::TriangleStripSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                                   X3DTextureCoordinateNode* texCoord, const bool& ccw,
                                   const bool& colorPerVertex, const bool& convex, const float& creaseAngle,
                                   const bool& normalPerVertex, const bool& solid,
                                   const MFInt32& stripCount)
    : X3DComposedGeometryNode(color, coord, normal, texCoord, ccw, colorPerVertex, normalPerVertex, solid),
      convex_(convex),
      creaseAngle_(creaseAngle),
      stripCount_(stripCount) {
  defineTypeName(this, "TriangleStripSet", "Rendering", "");
}

TriangleStripSet::TriangleStripSet(const TriangleStripSet& other) = default;

TriangleStripSet::~TriangleStripSet() = default;

X3DAbstractNode* TriangleStripSet::clone() const { return new TriangleStripSet(*this); }

// Base first, as in the other two sets, to keep reading in step with write.
void TriangleStripSet::load(const X3DFileElement* element) {
  X3DComposedGeometryNode::load(element);
  fields().load(*this, element);
}

// Returns the string it was given, so calls can be chained.
SFString& TriangleStripSet::write(SFString& out) const {
  X3DComposedGeometryNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
