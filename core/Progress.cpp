/*
 * Counts the steps of a long process and calls the connected routes through one shared table. The
 * table is keyed by the emitter's address and lists (signal, route) pairs in connection order,
 * which is why connecting is possible on a const object. Both destructors remove their entries
 * from it, so the table keeps no pointer to a destroyed emitter or route.
 */
#include <vorlan/core/Progress.h>

#include <algorithm>

#include <vorlan/core/internal/RouteTable.h>

namespace Vorlan {

namespace Pylo {

Route::~Route() { routeTable.forget(this); }

bool RouteTable::connect(const Progress* emitter, Progress::Signal signal, Route* route) {
  if (!emitter || !route) return false;
  if (signal != &Progress::getTotalSteps && signal != &Progress::getProgress) return false;
  // Tested before the table is indexed, because indexing creates the emitter's entry and a refused
  // connection must not leave an empty one.
  if (connected(emitter, signal, route)) return false;
  connections_[emitter].emplace_back(signal, route);
  return true;
}

bool RouteTable::disconnect(const Progress* emitter, Progress::Signal signal, Route* route) {
  auto found = connections_.find(emitter);
  if (found == connections_.end()) return false;
  std::vector<Connection>& list = found->second;
  auto connection = std::find(list.begin(), list.end(), Connection(signal, route));
  if (connection == list.end()) return false;
  list.erase(connection);
  // An emitter without connections has no entry; forget(route) keeps the same rule.
  if (list.empty()) connections_.erase(found);
  return true;
}

void RouteTable::forget(const Progress* emitter) { connections_.erase(emitter); }

// A route does not know its emitters, so every list is searched.
void RouteTable::forget(const Route* route) {
  for (auto entry = connections_.begin(); entry != connections_.end();) {
    std::vector<Connection>& list = entry->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [route](const Connection& c) { return c.second == route; }),
               list.end());
    entry = list.empty() ? connections_.erase(entry) : std::next(entry);
  }
}

bool RouteTable::connected(const Progress* emitter, Progress::Signal signal,
                           const Route* route) const {
  auto found = connections_.find(emitter);
  if (found == connections_.end()) return false;
  for (const Connection& c : found->second)
    if (c.first == signal && c.second == route) return true;
  return false;
}

void RouteTable::emit(const Progress* emitter, Progress::Signal signal) {
  auto found = connections_.find(emitter);
  if (found == connections_.end()) return;
  // The routes to call, taken before the first call: a call may change the table.
  std::vector<Route*> routes;
  for (const Connection& c : found->second)
    if (c.first == signal) routes.push_back(c.second);
  // Each connection is looked up again before its call: an earlier route may have disconnected or
  // destroyed this one, or destroyed the emitter. A route connected during the loop waits for the
  // next emission.
  for (Route* route : routes)
    if (connected(emitter, signal, route)) route->call();
}

}  // namespace Pylo

Progress::~Progress() { Pylo::routeTable.forget(this); }

void Progress::setTotalSteps(int totalSteps) {
  totalSteps_ = totalSteps;
  counter_ = 0;
  // Emitted last, so routes read the new total and no member is touched after a route has run.
  emit(&Progress::getTotalSteps);
}

void Progress::setProgress(int step) {
  progress_ = step;
  if (interval_ <= 0) return;
  // With an interval of 3, two reports only store their step and the third one notifies.
  if (++counter_ == interval_) {
    // Restart the count first: a route may destroy this object.
    counter_ = 0;
    emit(&Progress::getProgress);
  }
}

bool Progress::connect(Signal signal, Pylo::Route* route) const {
  return Pylo::routeTable.connect(this, signal, route);
}

bool Progress::disconnect(Signal signal, Pylo::Route* route) const {
  return Pylo::routeTable.disconnect(this, signal, route);
}

void Progress::emit(Signal signal) const { Pylo::routeTable.emit(this, signal); }

}  // namespace Vorlan
