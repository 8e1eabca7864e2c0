#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_WORKINGDIRECTORY_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_WORKINGDIRECTORY_H

#include <string>

namespace Vorlan::X3D {

/// The absolute path of the working directory; empty when it cannot be read.
std::string currentDirectory();

/// Saves the working directory and puts it back when it goes, whatever way the
/// scope is left (restore() does it earlier and tells whether it worked).
class WorkingDirectoryKeeper {
public:
  WorkingDirectoryKeeper();
  WorkingDirectoryKeeper(const WorkingDirectoryKeeper&) = delete;
  WorkingDirectoryKeeper& operator=(const WorkingDirectoryKeeper&) = delete;
  ~WorkingDirectoryKeeper();

  /// Whether the directory could be saved.
  bool saved() const { return saved_; }
  const std::string& directory() const { return directory_; }
  /// Changes back to the saved directory; false when that fails. Later calls
  /// and the destructor do nothing more.
  bool restore();

private:
  std::string directory_;
  bool saved_ = false;
  bool restored_ = false;
};

}  // namespace Vorlan::X3D

#endif
