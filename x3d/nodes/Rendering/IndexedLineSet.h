#ifndef VORLAN_X3D_NODES_RENDERING_INDEXEDLINESET_H
#define VORLAN_X3D_NODES_RENDERING_INDEXEDLINESET_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// Polylines given by coordIndex into the coord node (each ended by -1), with
/// optional colours and a line width. Two single slots, color and coord
/// (shared, never owned); removeChild of a node not held is silent.
///
/// Closing -1 of the index lists: load closes both lists when they are empty
/// or do not end in -1 (colorIndex whatever colorPerVertex says);
/// setCoordIndex closes a list that is not empty, setColorIndex and the value
/// constructor store the lists as given.
class IndexedLineSet : public X3DGeometryNode {
public:
  IndexedLineSet();
  IndexedLineSet(X3DColorNode* color, X3DCoordinateNode* coord, const MFInt32& colorIndex,
                 const bool& colorPerVertex, const MFInt32& coordIndex, const float& lineWidth);
  ~IndexedLineSet() override;
  /// Copies the fields; the slots take the other's nodes (parent lists follow).
  IndexedLineSet& operator=(const IndexedLineSet& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  X3DNode* getColor() const { return color_.get(); }
  X3DNode* getCoord() const { return coord_.get(); }
  void setColor(X3DColorNode* color) { color_.set(color); }
  void setCoord(X3DCoordinateNode* coord) { coord_.set(coord); }

  const MFInt32& getColorIndex() const { return colorIndex_; }
  const bool& getColorPerVertex() const { return colorPerVertex_; }
  const MFInt32& getCoordIndex() const { return coordIndex_; }
  const float& getLineWidth() const { return lineWidth_; }
  void setColorIndex(const MFInt32& colorIndex) { colorIndex_ = colorIndex; }
  void setColorPerVertex(const bool& colorPerVertex) { colorPerVertex_ = colorPerVertex; }
  void setCoordIndex(const MFInt32& coordIndex);
  void setLineWidth(const float& lineWidth) { lineWidth_ = lineWidth; }

protected:
  /// The copy shares both property nodes and becomes one more parent of each.
  IndexedLineSet(const IndexedLineSet& other);

private:
  static const FieldTable<IndexedLineSet>& fields();
  static const SlotTable<IndexedLineSet>& slots();
  const ChildRules* childRules() const override;
  // How load stores the index lists.
  void loadColorIndex(const MFInt32& colorIndex);
  void loadCoordIndex(const MFInt32& coordIndex);

  NodeSlot color_{this};
  NodeSlot coord_{this};
  // Fields: attribute names and defaults in fields().
  MFInt32 colorIndex_;
  bool colorPerVertex_;
  MFInt32 coordIndex_;
  float lineWidth_;
};

}  // namespace Vorlan::X3D

#endif
