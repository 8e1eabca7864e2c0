#include <vorlan/x3d/processors/internal/DeferredLog.h>

#include <iostream>
#include <string>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan::X3D {

DeferredLog::DeferredLog()
    : savedLog_(cx3d.std::ios::rdbuf()),
      savedOut_(std::cout.rdbuf()),
      logState_(cx3d.rdstate()),
      outState_(std::cout.rdstate()),
      shared_(savedLog_ == savedOut_) {
  cx3d.std::ios::rdbuf(&heldLog_);
  std::cout.rdbuf(shared_ ? &heldLog_ : &heldOut_);
}

DeferredLog::~DeferredLog() { restore(); }

void DeferredLog::restore() {
  if (!active_) return;
  active_ = false;
  cx3d.std::ios::rdbuf(savedLog_);
  cx3d.clear(logState_);
  std::cout.rdbuf(savedOut_);
  std::cout.clear(outState_);
}

void DeferredLog::commit() {
  if (!active_) return;
  restore();
  const std::string log = heldLog_.str();
  if (!log.empty()) cx3d << log << std::flush;
  const std::string out = heldOut_.str();
  if (!out.empty()) std::cout << out << std::flush;
}

}  // namespace Vorlan::X3D
