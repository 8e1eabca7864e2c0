#ifndef VORLAN_X3D_NODES_GEOMETRY3D_INDEXEDFACESET_H
#define VORLAN_X3D_NODES_GEOMETRY3D_INDEXEDFACESET_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DComposedGeometryNode.h>

namespace Vorlan::X3D {

/// Faces given by index lists into the property nodes, each face ended by -1.
/// The index setters (and so load) close a list with -1 when it is empty or
/// does not end in -1: coordIndex and texCoordIndex always, colorIndex and
/// normalIndex only while colorPerVertex and normalPerVertex are TRUE (per-face
/// lists stay as given). load reads the flags of the same element first. The
/// value constructor stores the lists unchanged.
class IndexedFaceSet : public X3DComposedGeometryNode {
public:
  IndexedFaceSet();
  IndexedFaceSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                 X3DTextureCoordinateNode* texCoord, const bool& ccw, const MFInt32& colorIndex,
                 const bool& colorPerVertex, const bool& convex, const MFInt32& coordIndex,
                 const float& creaseAngle, const MFInt32& normalIndex, const bool& normalPerVertex,
                 const bool& solid, const MFInt32& texCoordIndex);
  ~IndexedFaceSet() override;
  IndexedFaceSet& operator=(const IndexedFaceSet& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFInt32& getColorIndex() const { return colorIndex_; }
  const bool& getConvex() const { return convex_; }
  const MFInt32& getCoordIndex() const { return coordIndex_; }
  const float& getCreaseAngle() const { return creaseAngle_; }
  const MFInt32& getNormalIndex() const { return normalIndex_; }
  const MFInt32& getTexCoordIndex() const { return texCoordIndex_; }
  void setColorIndex(const MFInt32& colorIndex);
  void setConvex(const bool& convex) { convex_ = convex; }
  void setCoordIndex(const MFInt32& coordIndex);
  void setCreaseAngle(const float& creaseAngle) { creaseAngle_ = creaseAngle; }
  void setNormalIndex(const MFInt32& normalIndex);
  void setTexCoordIndex(const MFInt32& texCoordIndex);

protected:
  IndexedFaceSet(const IndexedFaceSet& other);

private:
  static const FieldTable<IndexedFaceSet>& fields();

  // Fields: attribute names and defaults in fields().
  MFInt32 colorIndex_;
  bool convex_;
  MFInt32 coordIndex_;
  float creaseAngle_;
  MFInt32 normalIndex_;
  MFInt32 texCoordIndex_;
};

}  // namespace Vorlan::X3D

#endif
