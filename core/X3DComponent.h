#ifndef VORLAN_CORE_X3DCOMPONENT_H
#define VORLAN_CORE_X3DCOMPONENT_H

#include <vorlan/core/SFString.h>

namespace Vorlan {

class SFComponent;

/// Base of the holders of component visitors and creators (Visitor, X3D::Creator).
/// A holder always drops its hold when it lets a component go; when
/// autoDeleteComponents is on (the default) it also deletes a component that no
/// holder is left to use.
class X3DActor {
public:
  virtual ~X3DActor() = 0;
  /// Lets every held component go.
  virtual void reset() = 0;

  void setAutoDeleteComponents(bool autoDelete) { autoDeleteComponents_ = autoDelete; }
  bool getAutoDeleteComponents() const { return autoDeleteComponents_; }

protected:
  X3DActor() = default;
  X3DActor(const X3DActor&) = delete;
  X3DActor& operator=(const X3DActor&) = delete;

private:
  bool autoDeleteComponents_ = true;
};

/// Base of everything that belongs to one component of one scene graph
/// (component visitors, component creators). Counts the holders that use it.
class X3DComponent {
public:
  virtual ~X3DComponent() = 0;

  /// The registry entry of its component (null until declared).
  SFComponent* getComponent() const { return component_; }
  /// The component's name ("" until declared).
  SFString getName() const;
  /// The scene graph's name ("" until declared).
  SFString getSceneGraphName() const;
  unsigned int getActorNumber() const { return actorCount_; }
  void addOneActor() { ++actorCount_; }
  /// Never goes below 0.
  void removeOneActor() {
    if (actorCount_ > 0) --actorCount_;
  }

protected:
  X3DComponent() = default;
  X3DComponent(const X3DComponent&) = delete;
  X3DComponent& operator=(const X3DComponent&) = delete;

  /// Declares the component (note the order: component first); the object holds
  /// one reference on the registry entry, created when missing.
  void defineComponentName(const SFString& component, const SFString& sceneGraph);

private:
  SFComponent* component_ = nullptr;
  unsigned int actorCount_ = 0;
};

}  // namespace Vorlan

#endif
