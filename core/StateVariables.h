#ifndef VORLAN_CORE_STATEVARIABLES_H
#define VORLAN_CORE_STATEVARIABLES_H

namespace Vorlan {

/// Base of a processor's working state. Processors keep their state in one
/// process-wide instance per state class (see ProcessWide), shared with their
/// static visiting functions. A state class may be copied where its own header
/// says so: the copy is a plain value holding the same fields, never the
/// process-wide instance, and owns nothing the instance owns.
class StateVariables {
public:
  virtual ~StateVariables();

protected:
  StateVariables() = default;
  StateVariables(const StateVariables&) = default;
  StateVariables& operator=(const StateVariables&) = default;
};

template <class T>
class InstanceHold;

/// The process-wide instance of T, created on first use. Derive T from
/// ProcessWide<T> to give it getInstance and removeInstance.
template <class T>
class ProcessWide {
public:
  /// The instance, created with T's default constructor on the first call.
  static T* getInstance() {
    if (!instance_) instance_ = new T;
    return instance_;
  }
  /// The instance if there is one, else null; never creates it (for code
  /// that only needs to tidy an existing state, such as a destructor).
  static T* findInstance() { return instance_; }
  /// Deletes the instance; the next getInstance creates a fresh one.
  static void removeInstance() {
    T* old = instance_;
    instance_ = nullptr;
    delete old;
  }
  /// Number of holds taken by live processors.
  static int getHoldCount() { return holds_; }

protected:
  ProcessWide() = default;
  ~ProcessWide() = default;

private:
  friend class InstanceHold<T>;
  inline static T* instance_ = nullptr;
  inline static int holds_ = 0;
};

/// A processor's hold on the process-wide instance of T: the instance lives at
/// least as long as any hold, and giving back the last hold removes it.
template <class T>
class InstanceHold {
public:
  InstanceHold() {
    T::getInstance();
    ++ProcessWide<T>::holds_;
  }
  InstanceHold(const InstanceHold&) = delete;
  InstanceHold& operator=(const InstanceHold&) = delete;
  ~InstanceHold() {
    if (--ProcessWide<T>::holds_ == 0) T::removeInstance();
  }

  T* get() const { return T::getInstance(); }
  T* operator->() const { return get(); }
};

}  // namespace Vorlan

#endif
