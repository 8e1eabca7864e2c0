// Every global object of the library is defined here, in this one translation
// unit, so that they are constructed in this order when the library is loaded
// and destroyed in the reverse order: the log stream first and last.
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/RouteTable.h>

namespace Vorlan {

X3DOfstream cx3d(".");

// The connections of Progress signals to their routes.
Pylo::RouteTable Pylo::routeTable;

// The registry lists come next.

}  // namespace Vorlan
