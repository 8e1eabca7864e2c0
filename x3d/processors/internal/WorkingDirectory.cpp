/*
 * Reads the working directory and lets a keeper object return to it, at the latest in its
 * destructor.
 */
#include <vorlan/x3d/processors/internal/WorkingDirectory.h>

#include <cerrno>
#include <vector>

#include <unistd.h>

namespace Vorlan::X3D {

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  while (true) {
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    // ERANGE means the path did not fit: the buffer doubles from 4096 up to 1048576 bytes. Other
    // errors give an empty string.
    if (errno != ERANGE || buffer.size() >= (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

WorkingDirectoryKeeper::WorkingDirectoryKeeper() : directory_(currentDirectory()) {
  saved_ = !directory_.empty();
}

WorkingDirectoryKeeper::~WorkingDirectoryKeeper() { restore(); }

bool WorkingDirectoryKeeper::restore() {
  if (!saved_ || restored_) return true;
  // Set before chdir, so a failed attempt is not repeated.
  restored_ = true;
  return chdir(directory_.c_str()) == 0;
}

}  // namespace Vorlan::X3D
