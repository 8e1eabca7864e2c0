#ifndef VORLAN_CORE_X3DOFSTREAM_H
#define VORLAN_CORE_X3DOFSTREAM_H

#include <fstream>
#include <string>

namespace Vorlan {

/// The log stream: a file stream on "vorlan.log" in a directory whose absolute
/// form it keeps. The file is removed again when nothing was written to it.
class X3DOfstream : public std::fstream {
public:
  /// Opens (and empties) "vorlan.log" in the given directory.
  explicit X3DOfstream(const char* path);
  X3DOfstream(const X3DOfstream&) = delete;
  X3DOfstream& operator=(const X3DOfstream&) = delete;
  ~X3DOfstream() override;

  /// Moves the log into another directory. A directory that cannot be used is
  /// reported and the current log stays open where it is; moving into the
  /// directory the log is in already keeps it as it is.
  void setPath(const char* path);
  /// Closes the log and deletes its file when the file is empty.
  void removeLog();

  /// Absolute path of the log's directory (empty when none was ever found).
  const std::string& getDirectory() const { return directory_; }
  /// Path of the log file ("" when there is no directory).
  std::string getLogFileName() const;

private:
  /// Absolute form of a directory; false (with a message) when it cannot be used.
  /// The working directory is left as it was.
  bool findPath(const char* path, std::string& absolute);
  void openLog();

  std::string directory_;
};

/// The library's log stream, constructed before every other global object of the
/// library and destroyed after them.
extern X3DOfstream cx3d;

}  // namespace Vorlan

#endif
