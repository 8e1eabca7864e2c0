/*
 * Copies scenes memberwise; clone() can call the protected copy constructor as a member.
 */
#include <vorlan/mesh/nodes/Scene.h>

namespace Vorlan::MESH {

Scene::Scene() { defineTypeName(this, "Scene", "", ""); }

Scene::Scene(const Scene& other) = default;

Scene::~Scene() = default;

X3DAbstractNode* Scene::clone() const { return new Scene(*this); }

}  // namespace Vorlan::MESH
