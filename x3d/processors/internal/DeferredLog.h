#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_DEFERREDLOG_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_DEFERREDLOG_H

#include <ios>
#include <sstream>
#include <streambuf>

namespace Vorlan::X3D {

/// Holds back what is written to the log stream cx3d and to standard output
/// while it lives: commit() passes it on, in order; otherwise it is dropped.
/// When both streams write to one buffer, one held buffer keeps their lines in
/// the order they were written. The streams' buffers and states are the same
/// afterwards as before.
class DeferredLog {
public:
  DeferredLog();
  DeferredLog(const DeferredLog&) = delete;
  DeferredLog& operator=(const DeferredLog&) = delete;
  ~DeferredLog();

  /// Writes what was held back and stops holding back.
  void commit();

private:
  void restore();

  std::stringbuf heldLog_;
  std::stringbuf heldOut_;
  std::streambuf* savedLog_;
  std::streambuf* savedOut_;
  std::ios::iostate logState_;
  std::ios::iostate outState_;
  bool shared_;  // cx3d writes to standard output's buffer
  bool active_ = true;
};

}  // namespace Vorlan::X3D

#endif
