#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_FACESETCHECK_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_FACESETCHECK_H

#include <cstddef>
#include <ostream>

#include <vorlan/core/MFTypes.h>

namespace Vorlan::X3D {

/// What the file validator checks of one indexed face set.
struct FaceSetIndices {
  /// One kind of property (normals, colours, texture coordinates): whether the
  /// set has a node of that kind, how many items it holds (0 for a node of an
  /// unknown class), its own index list and whether it goes per vertex.
  struct Property {
    bool present = false;
    std::size_t count = 0;
    const MFInt32* index = nullptr;
    bool perVertex = true;
  };

  const MFInt32* coordIndex = nullptr;
  bool coordPresent = false;
  std::size_t points = 0;
  Property normal, color, texCoord;
};

/// Checks every index of the set, writes one line per fault to `log` and
/// returns whether the set is valid. Never reads past the end of a list.
bool checkFaceSet(const FaceSetIndices& set, std::ostream& log);

}  // namespace Vorlan::X3D

#endif
