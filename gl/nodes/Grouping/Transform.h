#ifndef VORLAN_GL_NODES_GROUPING_TRANSFORM_H
#define VORLAN_GL_NODES_GROUPING_TRANSFORM_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::GL {

/// A grouping node with the matrix of its X3D Transform, as sixteen floats in
/// OpenGL's column order, ready for glMultMatrixf. Sixteen zeros until the first
/// update.
class Transform : public X3DGroupingNode {
public:
  Transform();
  ~Transform() override;

  X3DAbstractNode* clone() const override;
  /// Builds the matrix from the X3D Transform's five fields.
  void update() override;

  const MFFloat& getTransformMatrix() const { return transformMatrix_; }
  void setTransformMatrix(const MFFloat& matrix) { transformMatrix_ = matrix; }

protected:
  Transform(const Transform& other);

private:
  MFFloat transformMatrix_;
};

}  // namespace Vorlan::GL

#endif
