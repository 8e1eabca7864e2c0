#ifndef VORLAN_CORE_PROGRESS_H
#define VORLAN_CORE_PROGRESS_H

namespace Vorlan {

namespace Pylo {

/// A listener to a Progress signal. `call` is called each time a signal that the
/// route is connected to is emitted; the route reads the new values from the
/// Progress object it was connected to.
///
/// Routes belong to the application and are not deleted through this class.
/// A route that is destroyed is disconnected from every signal.
class Route {
public:
  virtual void call() = 0;

protected:
  Route() = default;
  Route(const Route&) = default;
  Route& operator=(const Route&) = default;
  ~Route();
};

}  // namespace Pylo

/// Step counting for long processes. The process announces the total, then
/// reports each step reached; every interval-th report notifies the routes
/// connected to the progress signal. The two signals are named by the getters:
/// &Progress::getTotalSteps and &Progress::getProgress.
///
/// Connections belong to the object (its address): a copy has none, and an
/// object that is destroyed drops its own.
class Progress {
public:
  using Signal = int (Progress::*)() const;

  explicit Progress(int interval = 1) : interval_(interval) {}
  /// Copies the counts; the copy has no connections.
  Progress(const Progress& other) = default;
  /// Copies the counts; the connections of both stay as they are.
  Progress& operator=(const Progress& other) = default;
  ~Progress();

  int getTotalSteps() const { return totalSteps_; }
  int getProgress() const { return progress_; }

  /// Stores the total, restarts the count of reports and emits the total-steps
  /// signal.
  void setTotalSteps(int totalSteps);
  /// Stores the step and counts the report; the interval-th report since the
  /// last notification emits the progress signal. An interval of 0 or below
  /// never notifies.
  void setProgress(int step);

  /// Connects a route to one of this object's signals; false (and nothing
  /// changes) when the route is null, the signal is not one of the two getters,
  /// or the route is connected to that signal already. Routes are called in the
  /// order they were connected.
  bool connect(Signal signal, Pylo::Route* route) const;
  /// Removes that connection; false when there was none.
  bool disconnect(Signal signal, Pylo::Route* route) const;

private:
  void emit(Signal signal) const;

  int totalSteps_ = 0;
  int progress_ = 0;
  int interval_;
  int counter_ = 0;
};

}  // namespace Vorlan

#endif
