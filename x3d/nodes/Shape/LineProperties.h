/*
 * Holds two numeric line attributes and exposes them by accessors, by load and write, and by
 * clone() for polymorphic copies.
 */
#ifndef VORLAN_X3D_NODES_SHAPE_LINEPROPERTIES_H
#define VORLAN_X3D_NODES_SHAPE_LINEPROPERTIES_H

#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// How lines are drawn. Written as ` name = "value"`.
class LineProperties : public X3DAppearanceChildNode {
public:
  LineProperties();
  LineProperties(const int& lineStyle, const float& width);
  ~LineProperties() override;
  // Assignment is public while the copy constructor is protected: an existing node can be
  // overwritten, but outside code gets a new copy from clone().
  LineProperties& operator=(const LineProperties& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const int& getLineStyle() const { return lineStyle_; }
  const float& getWidth() const { return width_; }
  void setLineStyle(const int& lineStyle) { lineStyle_ = lineStyle; }
  void setWidth(const float& width) { width_ = width; }

protected:
  LineProperties(const LineProperties& other);

private:
  static const FieldTable<LineProperties>& fields();

  // Fields: attribute names and defaults in fields().
  int lineStyle_;
  // Stored as given; setWidth does no range check.
  float width_;
};

}  // namespace Vorlan::X3D

#endif
