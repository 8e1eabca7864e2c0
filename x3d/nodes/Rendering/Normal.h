/*
 * Declares the node that supplies normals to geometry; it keeps a plain list and has no link to
 * the points the vectors belong to.
 */
#ifndef VORLAN_X3D_NODES_RENDERING_NORMAL_H
#define VORLAN_X3D_NODES_RENDERING_NORMAL_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>

namespace Vorlan::X3D {

/// Normal vectors, attribute "vector"; stored as given, never normalised.
class Normal : public X3DNormalNode {
public:
  Normal();
  explicit Normal(const MFVec3f& vector);
  ~Normal() override;
  Normal& operator=(const Normal& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // Refers to the stored list, so copy it to keep the values past a change.
  const MFVec3f& getVector() const { return vector_; }
  void setVector(const MFVec3f& vector) { vector_ = vector; }

protected:
  Normal(const Normal& other);

private:
  static const FieldTable<Normal>& fields();

  MFVec3f vector_;
};

}  // namespace Vorlan::X3D

#endif
