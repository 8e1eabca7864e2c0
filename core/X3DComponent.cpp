/*
 * Ties a component object to its shared registry entry through one counted reference, held from
 * declaration until destruction.
 */
#include <vorlan/core/X3DComponent.h>

#include <vorlan/core/SFType.h>

namespace Vorlan {

X3DActor::~X3DActor() = default;

X3DComponent::~X3DComponent() { SFComponent::removeOneReference(component_); }

SFString X3DComponent::getName() const { return component_ ? component_->getName() : SFString(); }

SFString X3DComponent::getSceneGraphName() const {
  return component_ ? component_->getSceneGraphName() : SFString();
}

void X3DComponent::defineComponentName(const SFString& component, const SFString& sceneGraph) {
  SFComponent* previous = component_;
  component_ = SFComponent::findOrCreate(sceneGraph, component);
  // Taken before the previous one is dropped, so redeclaring the same component never leaves its
  // entry unreferenced in between.
  component_->addOneReference();
  SFComponent::removeOneReference(previous);
}

}  // namespace Vorlan
