/*
 * Finds the property lists of X3D nodes by dynamic_cast, so a null node or one of another class
 * yields no list. Results point into the node, which must outlive them.
 */
#include <vorlan/gl/nodes/internal/GeometrySource.h>

#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::GL::geometry {

const MFVec3f* coordinatePoints(X3D::X3DNode* node) {
  auto* coordinate = dynamic_cast<X3D::Coordinate*>(node);
  // A Coordinate without points still gives a non-null, empty list, unlike normalVectors.
  return coordinate ? &coordinate->getPoint() : nullptr;
}

const MFVec3f* normalVectors(X3D::X3DNode* node) {
  auto* normal = dynamic_cast<X3D::Normal*>(node);
  return normal && !normal->getVector().empty() ? &normal->getVector() : nullptr;
}

const MFVec2f* textureCoordinates(X3D::X3DNode* node) {
  auto* texCoord = dynamic_cast<X3D::TextureCoordinate*>(node);
  return texCoord ? &texCoord->getPoint() : nullptr;
}

ColourList::ColourList(X3D::X3DNode* node) {
  // At most one pointer is set; both stay null for other nodes.
  if (auto* rgba = dynamic_cast<X3D::ColorRGBA*>(node))
    rgba_ = &rgba->getColor();
  else if (auto* rgb = dynamic_cast<X3D::Color*>(node))
    rgb_ = &rgb->getColor();
}

}  // namespace Vorlan::GL::geometry
