/*
 * Holds the four fields common to the lights and handles their defaults, loading and writing
 * through one static table. The derived lights call load and write here before using their own
 * tables.
 */
#include <vorlan/x3d/nodes/Lighting/X3DLightNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<X3DLightNode>& X3DLightNode::fields() {
  static const FieldTable<X3DLightNode>& table = *new FieldTable<X3DLightNode>{
      {"ambientIntensity", &X3DLightNode::ambientIntensity_, 0.0f},
      {"color", &X3DLightNode::color_, SFColor(1, 1, 1)},
      {"intensity", &X3DLightNode::intensity_, 1.0f},
      {"on", &X3DLightNode::on_, true}};
  return table;
}

X3DLightNode::X3DLightNode() {
  // Gives the plain float and bool members their first values: a default light is on, white, with
  // intensity 1 and ambientIntensity 0.
  fields().setDefaults(*this);
  defineTypeName(this, "X3DLightNode", "Lighting", "");
}

X3DLightNode::X3DLightNode(const float& ambientIntensity, const SFColor& color, const float& intensity,
                           const bool& on)
    : ambientIntensity_(ambientIntensity), color_(color), intensity_(intensity), on_(on) {
  defineTypeName(this, "X3DLightNode", "Lighting", "");
}

X3DLightNode::X3DLightNode(const X3DLightNode& other) = default;

X3DLightNode::~X3DLightNode() = default;

// Reads the common attributes only; a derived light's override has to add its own.
void X3DLightNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DLightNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
