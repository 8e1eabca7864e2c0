#ifndef VORLAN_CORE_INTERNAL_ROUTETABLE_H
#define VORLAN_CORE_INTERNAL_ROUTETABLE_H

#include <unordered_map>
#include <utility>
#include <vector>

#include <vorlan/core/Progress.h>

namespace Vorlan {
namespace Pylo {

/// The process-wide table of connections: for each emitting Progress object (by
/// address), its (signal, route) pairs in the order they were made. It does not
/// own the routes.
class RouteTable {
public:
  using Connection = std::pair<Progress::Signal, Route*>;

  bool connect(const Progress* emitter, Progress::Signal signal, Route* route);
  bool disconnect(const Progress* emitter, Progress::Signal signal, Route* route);
  /// Drops every connection of an emitter.
  void forget(const Progress* emitter);
  /// Drops every connection to a route.
  void forget(const Route* route);
  /// Calls the routes connected to one signal of an emitter. A route that a
  /// call disconnects or destroys, or every route once the emitter is
  /// destroyed, is not called any more; routes connected meanwhile wait for the
  /// next emission.
  void emit(const Progress* emitter, Progress::Signal signal);

private:
  bool connected(const Progress* emitter, Progress::Signal signal, const Route* route) const;

  std::unordered_map<const Progress*, std::vector<Connection>> connections_;
};

/// Defined with the library's other globals, right after the log stream.
extern RouteTable routeTable;

}  // namespace Pylo
}  // namespace Vorlan

#endif
