#ifndef VORLAN_GL_NODES_SHAPE_FILLPROPERTIES_H
#define VORLAN_GL_NODES_SHAPE_FILLPROPERTIES_H

#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// Stands in the GL graph for an X3D FillProperties; carries no data and
/// nothing in the library reads it.
class FillProperties : public X3DAppearanceChildNode {
public:
  FillProperties();
  ~FillProperties() override;

  X3DAbstractNode* clone() const override;

protected:
  FillProperties(const FillProperties& other);
};

}  // namespace Vorlan::GL

#endif
