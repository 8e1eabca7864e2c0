#ifndef VORLAN_GL_SIMPLEX3DGLSCENE_H
#define VORLAN_GL_SIMPLEX3DGLSCENE_H

#include <vorlan/core/SFVec.h>

namespace Vorlan {

class X3DMemReleaser;

namespace X3D {
class Loader;
class Scene;
class X3DBBoxUpdater;
class X3DFileValidator;
class X3DGLBuilder;
}  // namespace X3D

namespace GL {
class Scene;
class X3DRenderer;
}  // namespace GL

/// One object that shows an X3D file: `load` reads it, computes its bounding
/// box and builds its GL scene graph, `draw` draws it, `select` picks in it.
///
/// The object owns the X3D and the GL graph it built and frees them with its
/// memory releaser: before every load, in `release` and when it goes. A load
/// that fails (the file cannot be read, or the validator refuses it) leaves
/// both graphs null. Freeing the GL graph also clears a shape of it that the
/// renderer's state holds as the picked one.
///
/// It drives five processors, by default the process-wide instances of
/// X3D::Loader, X3D::BBoxUpdater, X3D::GLBuilder, GL::Renderer and
/// MemReleaser, which all scene objects share. A processor handed to a setter
/// stays the caller's and must outlive its use here; a null one puts the
/// default back.
///
/// OpenGL: texture objects are made during `load` and deleted when the graphs
/// are freed, in the context that is current then, so the caller's context
/// must be current during `load`, `draw`, `select`, `release` and destruction.
/// Without a current context `load` still builds both graphs but loads no
/// texture (the texture nodes log it), `draw` and `select` draw and pick
/// nothing, and freeing deletes no texture object: those made in a context
/// stay in it until it is destroyed. Not copyable: a copy would free the same
/// graphs twice.
class SimpleX3DGLScene {
public:
  SimpleX3DGLScene();
  SimpleX3DGLScene(const SimpleX3DGLScene&) = delete;
  SimpleX3DGLScene& operator=(const SimpleX3DGLScene&) = delete;
  /// Frees both graphs, as `release`.
  virtual ~SimpleX3DGLScene();

  /// Frees the graphs of the previous load, reads the file (validated when
  /// `validation` is true), computes its bounding box and builds its GL graph.
  /// A failed read leaves both graphs null and the corners as they were.
  virtual void load(const char* fileName, bool validation);
  /// The renderer draws the GL graph (nothing before a successful load).
  virtual void draw();
  /// The renderer picks at window position (x, y); the picked shape, or null,
  /// is then the selected shape of GL::RendererStateVariables.
  virtual void select(double x, double y);
  /// Frees both graphs; the object is empty again.
  void release();
  /// Whether the last load read its file and built a GL graph (false before
  /// any load, after a failed one and after release).
  bool isLoaded() const { return scene_ && glScene_; }

  /// The corners of the scene's bounding box (0 0 0 before any load).
  SFVec3f getBBoxMin() const { return bboxMin_; }
  SFVec3f getBBoxMax() const { return bboxMax_; }

  X3D::Loader* getLoader() const { return loader_; }
  X3D::X3DBBoxUpdater* getBBoxUpdater() const { return bboxUpdater_; }
  X3D::X3DGLBuilder* getGLBuilder() const { return glBuilder_; }
  GL::X3DRenderer* getGLRenderer() const { return glRenderer_; }
  X3DMemReleaser* getMemReleaser() const { return memReleaser_; }

  void setLoader(X3D::Loader* loader);
  void setBBoxUpdater(X3D::X3DBBoxUpdater* bboxUpdater);
  void setGLBuilder(X3D::X3DGLBuilder* glBuilder);
  void setGLRenderer(GL::X3DRenderer* glRenderer);
  void setMemReleaser(X3DMemReleaser* memReleaser);
  /// Hands the validator to the current loader, which takes it over; with the
  /// default loader this changes the validation of every scene object using it.
  void setFileValidator(X3D::X3DFileValidator* validator);

protected:
  /// Frees the current graphs, then reads the file into the X3D graph.
  void loadFile(const char* fileName, bool validation);
  /// Computes the X3D graph's boxes and takes the scene's corners (nothing
  /// without a scene).
  void computeBBox();
  /// Builds the GL graph from the X3D graph (null without one).
  void buildGLScene();

private:
  X3D::Scene* scene_ = nullptr;
  GL::Scene* glScene_ = nullptr;
  SFVec3f bboxMin_{0, 0, 0};
  SFVec3f bboxMax_{0, 0, 0};
  X3D::Loader* loader_;
  X3D::X3DBBoxUpdater* bboxUpdater_;
  X3D::X3DGLBuilder* glBuilder_;
  GL::X3DRenderer* glRenderer_;
  X3DMemReleaser* memReleaser_;
};

}  // namespace Vorlan

#endif
