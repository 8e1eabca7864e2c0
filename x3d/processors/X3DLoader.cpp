/*
 * Runs the XML reader first and then, on request, the file validator, and hands out a scene only
 * when the stages that ran succeed. The base class works on three pointers; Loader fills them on
 * construction and clears them before the base destructor runs.
 */
#include <vorlan/x3d/processors/X3DLoader.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/processors/FileValidator.h>
#include <vorlan/x3d/processors/XercesLoader.h>
#include <vorlan/x3d/nodes/Creator.h>

namespace Vorlan {

X3DLoader::~X3DLoader() { delete validator_; }

X3D::Scene* X3DLoader::load(const char* file, bool validation) const {
  if (!xmlLoader_) return nullptr;
  X3D::Scene* scene = xmlLoader_->load(file, validation);
  if (!scene) return nullptr;
  if (validation && validator_ && !validator_->validate(scene)) {
    MemReleaser::getInstance()->release(scene, false);
    return nullptr;
  }
  return scene;
}

void X3DLoader::setComponentCreator(X3D::X3DComponentCreator* creator) {
  if (creator_) creator_->setComponentCreator(creator);
}

void X3DLoader::setWalkerForFileValidator(Walker* walker) {
  if (validator_) validator_->setWalker(walker);
}

void X3DLoader::setComponentVisitorForFileValidator(X3DComponentVisitor* componentVisitor) {
  if (validator_) validator_->setComponentVisitor(componentVisitor);
}

void X3DLoader::setFileValidator(X3D::X3DFileValidator* validator) {
  // Without this test, setting the held validator again would delete it and keep a dangling
  // pointer.
  if (validator == validator_) return;
  delete validator_;
  validator_ = validator;
}

namespace X3D {

Loader::Loader() {
  // The reader gets this same factory, so it and getCreator() share one object.
  auto* creator = new Creator;
  setCreator(creator);
  setFileValidator(new FileValidator);
  setXmlLoader(new XercesLoader(creator));
}

Loader::~Loader() {
  delete getCreator();
  setCreator(nullptr);
  // Deletes the validator and leaves null, so the base destructor has nothing left to delete.
  setFileValidator(nullptr);
  delete getXmlLoader();
  setXmlLoader(nullptr);
}

}  // namespace X3D

}  // namespace Vorlan
