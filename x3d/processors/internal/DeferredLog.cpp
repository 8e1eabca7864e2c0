/*
 * Swaps the buffer of the shared stream cx3d for one in memory and puts the old one back at
 * commit() or destruction, whichever comes first.
 */
#include <vorlan/x3d/processors/internal/DeferredLog.h>

#include <string>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan::X3D {

DeferredLog::DeferredLog() : saved_(cx3d.std::ios::rdbuf()), state_(cx3d.rdstate()) {
  cx3d.std::ios::rdbuf(&held_);
}

DeferredLog::~DeferredLog() { restore(); }

void DeferredLog::restore() {
  if (!active_) return;
  active_ = false;
  cx3d.std::ios::rdbuf(saved_);
  // Setting a buffer resets the stream's state, so the saved state has to go back second.
  cx3d.clear(state_);
}

void DeferredLog::commit() {
  if (!active_) return;
  restore();
  const std::string text = held_.str();
  if (!text.empty()) cx3d << text << std::flush;
}

}  // namespace Vorlan::X3D
