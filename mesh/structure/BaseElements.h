#ifndef VORLAN_MESH_STRUCTURE_BASEELEMENTS_H
#define VORLAN_MESH_STRUCTURE_BASEELEMENTS_H

namespace Vorlan::MESH {

// The bases of the mesh elements, free of the data lists: per-face data is
// keyed by BaseSFFace, so the data classes need not know the templates.

/// A vertex with its index in its vertex set.
class BaseSFVertex {
public:
  BaseSFVertex(const BaseSFVertex& other) = default;
  unsigned getIndex() const { return index_; }

protected:
  explicit BaseSFVertex(unsigned index) : index_(index) {}
  virtual ~BaseSFVertex() = 0;
  BaseSFVertex& operator=(const BaseSFVertex& other) = default;

private:
  unsigned index_;
};

/// An edge view.
class BaseSFEdge {
public:
  BaseSFEdge(const BaseSFEdge& other) = default;

protected:
  BaseSFEdge() = default;
  virtual ~BaseSFEdge() = 0;
  BaseSFEdge& operator=(const BaseSFEdge& other) = default;
};

/// A face with its index in its mesh.
class BaseSFFace {
public:
  BaseSFFace(const BaseSFFace& other) = default;
  unsigned getIndex() const { return index_; }

protected:
  explicit BaseSFFace(unsigned index) : index_(index) {}
  virtual ~BaseSFFace() = 0;
  BaseSFFace& operator=(const BaseSFFace& other) = default;

private:
  unsigned index_;
};

}  // namespace Vorlan::MESH

#endif
