/*
 * Takes the file name and directory over from the X3D scene on update; with another kind of
 * reference, or none, both strings stay as they were.
 */
#include <vorlan/gl/nodes/Core/Scene.h>

#include <vorlan/x3d/nodes/Core/Scene.h>

namespace Vorlan::GL {

Scene::Scene() { defineTypeName(this, "Scene", "Core", ""); }

Scene::Scene(const Scene& other) : X3DGroupingNode(other) {}

Scene::~Scene() = default;

X3DAbstractNode* Scene::clone() const { return new Scene(*this); }

void Scene::update() {
  if (auto* source = dynamic_cast<X3D::Scene*>(getX3DReference())) {
    fileName_ = source->getFileName();
    directory_ = source->getDirectory();
  }
}

}  // namespace Vorlan::GL
