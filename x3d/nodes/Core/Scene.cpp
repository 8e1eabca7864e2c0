/*
 * Names the Scene type and passes loading and writing on to its two lines of bases, the node first
 * and the bounding box second.
 */
#include <vorlan/x3d/nodes/Core/Scene.h>

namespace Vorlan::X3D {

Scene::Scene() { defineTypeName(this, "Scene", "Core", ""); }

Scene::Scene(const Scene& other) = default;

Scene::~Scene() = default;

// The copy constructor is protected, so outside code copies a scene through here.
X3DAbstractNode* Scene::clone() const { return new Scene(*this); }

void Scene::load(const X3DFileElement* element) {
  X3DNode::load(element);
  X3DBoundedObject::load(element);
}

SFString& Scene::write(SFString& out) const {
  X3DNode::write(out);
  return X3DBoundedObject::write(out);
}

}  // namespace Vorlan::X3D
