#ifndef VORLAN_GL_NODES_RENDERING_INDEXEDLINESET_H
#define VORLAN_GL_NODES_RENDERING_INDEXEDLINESET_H

#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D IndexedLineSet: its polylines drawn unlit as line
/// strips of the node's width, one index array per polyline, in the current
/// OpenGL colour (plain vertices) or in per-vertex colours (C4UB_V3F records).
/// Colours given per point with no colorIndex share one record per point;
/// otherwise every corner gets its own record (`verticesDuplicated`).
///
/// No index from the X3D node is trusted: a polyline that holds an index
/// outside the points or colours keeps an empty index array, and the colour
/// cursor moves on as for a good one. `update` rebuilds everything and writes
/// no messages; `draw` saves and restores the OpenGL state it changes.
class IndexedLineSet : public X3DGeometryNode {
public:
  IndexedLineSet();
  ~IndexedLineSet() override;

  X3DAbstractNode* clone() const override;
  void update() override;
  void draw() const override;

  const float& getLineWidth() const { return lineWidth_; }
  const bool& getVerticesDuplicated() const { return verticesDuplicated_; }
  const bool& getColor() const { return color_; }
  std::vector<C4UB_V3F>& C4UB_V3F_vertexArray() { return c4ubV3f_; }
  std::vector<SFVec3f>& V3F_vertexArray() { return v3f_; }
  std::vector<MFInt32>& indexArrayArray() { return indexArrayArray_; }
  void setLineWidth(const float& lineWidth) { lineWidth_ = lineWidth; }
  void setVerticesDuplicated(const bool& duplicated) { verticesDuplicated_ = duplicated; }
  void setColor(const bool& color) { color_ = color; }
  void setC4UB_V3F_vertexArray(const std::vector<C4UB_V3F>& array) { c4ubV3f_ = array; }
  void setV3F_vertexArray(const std::vector<SFVec3f>& array) { v3f_ = array; }
  void setIndexArrayArray(const std::vector<MFInt32>& arrays) { indexArrayArray_ = arrays; }

protected:
  IndexedLineSet(const IndexedLineSet& other);
  IndexedLineSet& operator=(const IndexedLineSet& other);

private:
  float lineWidth_ = 0;
  bool verticesDuplicated_ = false;
  bool color_ = false;
  std::vector<C4UB_V3F> c4ubV3f_;
  std::vector<SFVec3f> v3f_;
  std::vector<MFInt32> indexArrayArray_;
};

}  // namespace Vorlan::GL

#endif
