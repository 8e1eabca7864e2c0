#ifndef VORLAN_GL_NODES_SHAPE_LINEPROPERTIES_H
#define VORLAN_GL_NODES_SHAPE_LINEPROPERTIES_H

#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// Stands in the GL graph for an X3D LineProperties; carries no data and
/// nothing in the library reads it.
class LineProperties : public X3DAppearanceChildNode {
public:
  LineProperties();
  ~LineProperties() override;

  X3DAbstractNode* clone() const override;

protected:
  LineProperties(const LineProperties& other);
};

}  // namespace Vorlan::GL

#endif
