/*
 * Declares three geometry nodes that take their vertices in sequence, without an index list, and
 * differ in how they group them into triangles. They inherit the linked nodes and shared flags
 * from the composed base and are siblings, not derived from one another. None of the setters
 * checks its value against the coordinates.
 */
#ifndef VORLAN_X3D_NODES_RENDERING_TRIANGLESET_H
#define VORLAN_X3D_NODES_RENDERING_TRIANGLESET_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DComposedGeometryNode.h>

namespace Vorlan::X3D {

// The triangle sets: vertices taken in order from the coord node, as separate
// triangles, fans or strips. After the composed flags each reads and writes
// "convex" and "creaseAngle", the fan and strip sets then their vertex counts
// (stored as given: counts are never closed with -1).

/// Consecutive triples of vertices.
class TriangleSet : public X3DComposedGeometryNode {
public:
  TriangleSet();
  // Six points give two triangles, from points 0, 1, 2 and 3, 4, 5.
  TriangleSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
              X3DTextureCoordinateNode* texCoord, const bool& ccw, const bool& colorPerVertex,
              const bool& convex, const float& creaseAngle, const bool& normalPerVertex, const bool& solid);
  ~TriangleSet() override;
  TriangleSet& operator=(const TriangleSet& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getConvex() const { return convex_; }
  const float& getCreaseAngle() const { return creaseAngle_; }
  void setConvex(const bool& convex) { convex_ = convex; }
  void setCreaseAngle(const float& creaseAngle) { creaseAngle_ = creaseAngle; }

protected:
  // Kept from outside callers, who copy through clone and so keep the node's real class.
  TriangleSet(const TriangleSet& other);

private:
  static const FieldTable<TriangleSet>& fields();

  // Has no initialiser, so each constructor must set it: by setDefaults, from an argument or by
  // copying.
  bool convex_;
  float creaseAngle_;
};

/// Fans of fanCount vertices each.
class TriangleFanSet : public X3DComposedGeometryNode {
public:
  TriangleFanSet();
  // Takes the arguments in alphabetical order after the four nodes, which puts fanCount in the
  // middle.
  TriangleFanSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                 X3DTextureCoordinateNode* texCoord, const bool& ccw, const bool& colorPerVertex,
                 const bool& convex, const float& creaseAngle, const MFInt32& fanCount,
                 const bool& normalPerVertex, const bool& solid);
  ~TriangleFanSet() override;
  TriangleFanSet& operator=(const TriangleFanSet& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getConvex() const { return convex_; }
  const float& getCreaseAngle() const { return creaseAngle_; }
  // With counts 4 and 3, the first fan takes points 0 to 3 and gives triangles 0, 1, 2 and 0, 2,
  // 3; the second takes points 4 to 6 and gives one.
  const MFInt32& getFanCount() const { return fanCount_; }
  void setConvex(const bool& convex) { convex_ = convex; }
  void setCreaseAngle(const float& creaseAngle) { creaseAngle_ = creaseAngle; }
  // Replaces the whole list; the sum isn't compared with the number of points.
  void setFanCount(const MFInt32& fanCount) { fanCount_ = fanCount; }

protected:
  TriangleFanSet(const TriangleFanSet& other);

private:
  static const FieldTable<TriangleFanSet>& fields();

  bool convex_;
  float creaseAngle_;
  // One entry for each fan, so its length is the number of fans.
  MFInt32 fanCount_;
};

/// Strips of stripCount vertices each.
class TriangleStripSet : public X3DComposedGeometryNode {
public:
  TriangleStripSet();
  // Here the counts are the last argument, after solid.
  TriangleStripSet(X3DColorNode* color, X3DCoordinateNode* coord, X3DNormalNode* normal,
                   X3DTextureCoordinateNode* texCoord, const bool& ccw, const bool& colorPerVertex,
                   const bool& convex, const float& creaseAngle, const bool& normalPerVertex,
                   const bool& solid, const MFInt32& stripCount);
  ~TriangleStripSet() override;
  TriangleStripSet& operator=(const TriangleStripSet& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getConvex() const { return convex_; }
  const float& getCreaseAngle() const { return creaseAngle_; }
  // A count of 5 gives three triangles, since each vertex after the second adds one.
  const MFInt32& getStripCount() const { return stripCount_; }
  void setConvex(const bool& convex) { convex_ = convex; }
  void setCreaseAngle(const float& creaseAngle) { creaseAngle_ = creaseAngle; }
  void setStripCount(const MFInt32& stripCount) { stripCount_ = stripCount; }

protected:
  TriangleStripSet(const TriangleStripSet& other);

private:
  static const FieldTable<TriangleStripSet>& fields();

  bool convex_;
  float creaseAngle_;
  // One entry for each strip; points are used up in the order of the entries.
  MFInt32 stripCount_;
};

}  // namespace Vorlan::X3D

#endif
