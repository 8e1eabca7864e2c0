/*
 * Makes the shape base class concrete by adding clone; child handling and drawing queries are
 * inherited.
 */
#include <vorlan/gl/nodes/Shape/Shape.h>

namespace Vorlan::GL {

Shape::Shape() { defineTypeName(this, "Shape", "Shape", ""); }

Shape::Shape(const Shape& other) = default;

Shape::~Shape() = default;

X3DAbstractNode* Shape::clone() const { return new Shape(*this); }

}  // namespace Vorlan::GL
