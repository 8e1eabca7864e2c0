/*
 * Declares the colour nodes that can fill a color slot of the geometry nodes. They share a base
 * but not each other's type, so code that needs the values must know which of the two it holds.
 */
#ifndef VORLAN_X3D_NODES_RENDERING_COLOR_H
#define VORLAN_X3D_NODES_RENDERING_COLOR_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometricPropertyNode.h>

namespace Vorlan::X3D {

/// RGB colours, attribute "color".
class Color : public X3DColorNode {
public:
  Color();
  explicit Color(const MFColor& color);
  ~Color() override;
  Color& operator=(const Color& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // The reference shows later changes and is valid only while the node lives.
  const MFColor& getColor() const { return color_; }
  void setColor(const MFColor& color) { color_ = color; }

protected:
  // Protected, so outside code copies through clone, which returns a new heap object.
  Color(const Color& other);

private:
  static const FieldTable<Color>& fields();

  MFColor color_;
};

/// RGBA colours, attribute "color" as well.
class ColorRGBA : public X3DColorNode {
public:
  ColorRGBA();
  explicit ColorRGBA(const MFColorRGBA& color);
  ~ColorRGBA() override;
  ColorRGBA& operator=(const ColorRGBA& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // Returns four-component colours, so it can't stand in for Color's getter.
  const MFColorRGBA& getColor() const { return color_; }
  void setColor(const MFColorRGBA& color) { color_ = color; }

protected:
  ColorRGBA(const ColorRGBA& other);

private:
  static const FieldTable<ColorRGBA>& fields();

  MFColorRGBA color_;
};

}  // namespace Vorlan::X3D

#endif
