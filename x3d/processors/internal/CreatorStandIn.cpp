/*
 * Makes nodes from element names through a table of creation functions, filled in the constructor
 * and only read afterwards.
 */
#include <vorlan/x3d/processors/internal/CreatorStandIn.h>

#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::X3D {

// An element name is known only if it has a row here; Color and ColorRGBA, for example, need one
// each.
Creator::Creator()
    : table_{{"Scene", &newNode<Scene>},
             {"Group", &newNode<Group>},
             {"StaticGroup", &newNode<StaticGroup>},
             {"Switch", &newNode<Switch>},
             {"Transform", &newNode<Transform>},
             {"Color", &newNode<Color>},
             {"ColorRGBA", &newNode<ColorRGBA>},
             {"Coordinate", &newNode<Coordinate>},
             {"Normal", &newNode<Normal>},
             {"TextureCoordinate", &newNode<TextureCoordinate>}} {}

Creator::~Creator() = default;

X3DNode* Creator::createFromName(const SFString& name) const {
  // find() adds nothing for an unknown name, so a failed lookup leaves the table as it was.
  auto found = table_.find(name);
  if (found == table_.end()) {
    cx3d << "warning: " << name << " node not implemented!" << std::endl;
    return nullptr;
  }
  // The cast is not checked at run time, so the functions in the table have to make classes
  // derived from X3DNode.
  return static_cast<X3DNode*>(found->second());
}

}  // namespace Vorlan::X3D
