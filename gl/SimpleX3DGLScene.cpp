/*
 * Runs the path from an X3D file to a drawable GL graph by handing each stage to a replaceable
 * processor. Loading fills scene_, the box step reads it, and the build step turns it into
 * glScene_, which drawing and picking pass to the renderer. Both pointers are null whenever
 * nothing is loaded, and each stage relies on that instead of a status code.
 */
#include <vorlan/gl/SimpleX3DGLScene.h>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/gl/GLBuilder.h>
#include <vorlan/gl/Renderer.h>
#include <vorlan/gl/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/processors/BBoxUpdater.h>
#include <vorlan/x3d/processors/X3DLoader.h>

namespace Vorlan {

SimpleX3DGLScene::SimpleX3DGLScene()
    : loader_(X3D::Loader::getInstance()),
      bboxUpdater_(X3D::BBoxUpdater::getInstance()),
      glBuilder_(X3D::GLBuilder::getInstance()),
      glRenderer_(GL::Renderer::getInstance()),
      memReleaser_(MemReleaser::getInstance()) {}

SimpleX3DGLScene::~SimpleX3DGLScene() { release(); }

void SimpleX3DGLScene::load(const char* fileName, bool validation) {
  // No result is checked between the steps: after a failed read scene_ is null, so computeBBox
  // returns early and buildGLScene passes the null on.
  loadFile(fileName, validation);
  computeBBox();
  buildGLScene();
}

void SimpleX3DGLScene::draw() { glRenderer_->render(glScene_); }

void SimpleX3DGLScene::select(double x, double y) { glRenderer_->select(glScene_, x, y); }

void SimpleX3DGLScene::release() {
  // The GL graph first: no GL node ever points to a freed X3D node.
  X3D::Scene* scene = scene_;
  // Both members are nulled before anything is freed, so isLoaded is already false during the
  // freeing and a second release does nothing.
  GL::Scene* glScene = glScene_;
  scene_ = nullptr;
  glScene_ = nullptr;
  if (glScene) memReleaser_->release(glScene, false);
  if (scene) memReleaser_->release(scene, false);
}

void SimpleX3DGLScene::setLoader(X3D::Loader* loader) {
  loader_ = loader ? loader : X3D::Loader::getInstance();
}

void SimpleX3DGLScene::setBBoxUpdater(X3D::X3DBBoxUpdater* bboxUpdater) {
  bboxUpdater_ = bboxUpdater ? bboxUpdater : X3D::BBoxUpdater::getInstance();
}

void SimpleX3DGLScene::setGLBuilder(X3D::X3DGLBuilder* glBuilder) {
  glBuilder_ = glBuilder ? glBuilder : X3D::GLBuilder::getInstance();
}

void SimpleX3DGLScene::setGLRenderer(GL::X3DRenderer* glRenderer) {
  glRenderer_ = glRenderer ? glRenderer : GL::Renderer::getInstance();
}

void SimpleX3DGLScene::setMemReleaser(X3DMemReleaser* memReleaser) {
  memReleaser_ = memReleaser ? memReleaser : MemReleaser::getInstance();
}

// Reaches only the loader set at this moment; a later setLoader does not carry the validator over.
void SimpleX3DGLScene::setFileValidator(X3D::X3DFileValidator* validator) {
  loader_->setFileValidator(validator);
}

void SimpleX3DGLScene::loadFile(const char* fileName, bool validation) {
  // Must come before the assignment, which would otherwise overwrite the only pointer to the old
  // X3D graph.
  release();
  scene_ = loader_->load(fileName, validation);
}

void SimpleX3DGLScene::computeBBox() {
  if (!scene_) return;
  // The update has to precede the reads of centre and size below.
  bboxUpdater_->update(scene_, true);
  const SFVec3f centre = scene_->getBBoxCenter(), size = scene_->getBBoxSize();
  const SFVec3f a = centre + 0.5f * size, b = centre - 0.5f * size;
  // Taking the smaller value per axis keeps min <= max even for a negative size: centre 0 and size
  // -1 give a = -0.5, b = 0.5, hence corners -0.5 and 0.5.
  bboxMin_ = SFVec3f(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
  bboxMax_ = SFVec3f(a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y, a.z < b.z ? b.z : a.z);
}

// Also without a scene, so that the builder's state names no root of an
// earlier load, which the load has freed.
void SimpleX3DGLScene::buildGLScene() { glScene_ = glBuilder_->build(scene_); }

}  // namespace Vorlan
