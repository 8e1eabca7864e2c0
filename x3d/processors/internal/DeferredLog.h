#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_DEFERREDLOG_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_DEFERREDLOG_H

#include <ios>
#include <sstream>
#include <streambuf>

namespace Vorlan::X3D {

/// Holds back what is written to the log stream cx3d while it lives: commit()
/// passes the lines on, in order; otherwise they are dropped. The stream's
/// buffer and state are the same afterwards as before.
class DeferredLog {
public:
  DeferredLog();
  DeferredLog(const DeferredLog&) = delete;
  DeferredLog& operator=(const DeferredLog&) = delete;
  ~DeferredLog();

  /// Writes what was held back to the log and stops holding back.
  void commit();

private:
  void restore();

  std::stringbuf held_;
  std::streambuf* saved_;
  std::ios::iostate state_;
  bool active_ = true;
};

}  // namespace Vorlan::X3D

#endif
