#ifndef VORLAN_GL_NODES_RENDERING_POINTSET_H
#define VORLAN_GL_NODES_RENDERING_POINTSET_H

#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/VertexRecords.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D PointSet: its points drawn unlit, 4 pixels wide, in
/// the current OpenGL colour (plain vertices) or in their own colours
/// (C4UB_V3F records; points beyond the colour list are left out). `update`
/// rebuilds everything and writes no messages; `draw` saves and restores the
/// OpenGL state it changes.
class PointSet : public X3DGeometryNode {
public:
  PointSet();
  ~PointSet() override;

  X3DAbstractNode* clone() const override;
  void update() override;
  void draw() const override;

  const bool& getColor() const { return color_; }
  std::vector<C4UB_V3F>& C4UB_V3F_vertexArray() { return c4ubV3f_; }
  MFVec3f& V3F_vertexArray() { return v3f_; }
  void setColor(const bool& color) { color_ = color; }
  void setC4UB_V3F_vertexArray(const std::vector<C4UB_V3F>& array) { c4ubV3f_ = array; }
  void setV3F_vertexArray(const MFVec3f& array) { v3f_ = array; }

protected:
  PointSet(const PointSet& other);
  PointSet& operator=(const PointSet& other);

private:
  bool color_ = false;
  std::vector<C4UB_V3F> c4ubV3f_;
  MFVec3f v3f_;
};

}  // namespace Vorlan::GL

#endif
