// Every global object of the library is defined here, in this one translation
// unit, so that they are constructed in this order when the library is loaded
// and destroyed in the reverse order: the log stream first and last.
#include <vorlan/core/SFType.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/RouteTable.h>
#include <vorlan/gl/BBox.h>
#include <vorlan/gl/DrawArrays.h>

namespace Vorlan {

// 1. The log stream: every other global may write to it.
X3DOfstream cx3d(".");

// 2. The shared draw arrays of GL cones and cylinders (the lists free what is
//    still listed at unload), and the brackets every GL bounding box draws.
//    The box's shared array is plain static data.
GL::ConeDrawArray::RefList GL::ConeDrawArray::_refList;
GL::CylinderDrawArray::RefList GL::CylinderDrawArray::_refList;
GL::BBoxDrawArray GL::BBox::BBox_array;
GL::BoxDrawArray* GL::BoxDrawArray::_ref = nullptr;
int GL::BoxDrawArray::_count = 0;

// 3. The connections of Progress signals to their routes.
Pylo::RouteTable Pylo::routeTable;

// 4. The registry of scene graphs, components and node types, and its visitors.
//    At unload the lists go without deleting the entries they point to.
std::map<SFString, SFComponent*, ltSFString> SFComponent::_componentList;
std::map<SFString, SFSceneGraph*, ltSFString> SFSceneGraph::_sceneGraphList;
std::map<SFString, int, ltSFString> SFType::_idList;  // outlives the type list
SFType::TypeTable SFType::_typeList;
std::vector<Visitor*> SFType::_actorList;
int SFType::count = 0;
bool SFType::_functionDefinition = false;

// 5. The shared draw arrays of GL spheres.
GL::SphereDrawArray::RefList GL::SphereDrawArray::_refList;

}  // namespace Vorlan
