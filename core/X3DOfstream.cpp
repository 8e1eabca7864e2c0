/*
 * Keeps a log file in a directory that is made absolute by entering it, asking for the working
 * directory and going back. Opening empties the file and closing deletes it if it stayed empty.
 * The file name is built from directory_ each time, so that member must match the open file.
 */
#include <vorlan/core/X3DOfstream.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace Vorlan {

namespace {

const char* const logName = "/vorlan.log";

/// The working directory, or false when it cannot be read (any length).
bool currentDirectory(std::string& out) {
  std::vector<char> buffer(256);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) {
      out = buffer.data();
      return true;
    }
    // ERANGE means the path did not fit, so the buffer grows from 256 to 512, 1024 and so on;
    // other errors end the search.
    if (errno != ERANGE) return false;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

X3DOfstream::X3DOfstream(const char* path) {
  if (findPath(path, directory_)) openLog();
}

X3DOfstream::~X3DOfstream() { removeLog(); }

std::string X3DOfstream::getLogFileName() const {
  return directory_.empty() ? std::string() : directory_ + logName;
}

bool X3DOfstream::findPath(const char* path, std::string& absolute) {
  std::string saved;
  if (!currentDirectory(saved)) {
    *this << "X3DOfstream: unable to get current working directory!" << std::endl;
    return false;
  }
  if (!path || ::chdir(path) != 0) {
    *this << "X3DOfstream: unable to set the current working directory to " << (path ? path : "")
          << "!" << std::endl;
    return false;
  }
  std::string found;
  bool ok = currentDirectory(found);
  if (!ok) *this << "X3DOfstream: unable to get current working directory!" << std::endl;
  if (::chdir(saved.c_str()) != 0)
    *this << "X3DOfstream: unable to set the current working directory to " << saved << "!"
          << std::endl;
  // Written only on success. A failed return to the old directory is reported but does not change
  // the result.
  if (ok) absolute = found;
  return ok;
}

void X3DOfstream::openLog() {
  clear();
  open(getLogFileName(), std::ios::in | std::ios::out | std::ios::trunc);
}

void X3DOfstream::removeLog() {
  if (!is_open()) return;
  flush();
  close();
  // Emptiness is read from the file itself, so that a stream in a failed state
  // never makes a log with lines disappear.
  std::string file = getLogFileName();
  struct stat info;
  if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0)
    std::remove(file.c_str());
}

void X3DOfstream::setPath(const char* path) {
  std::string found;
  if (!findPath(path, found)) return;
  // Reopening the same file would truncate it and lose the lines logged so far.
  if (found == directory_ && is_open()) return;
  // Must come before directory_ changes, since removeLog uses it to find the old file.
  removeLog();
  directory_ = found;
  openLog();
}

}  // namespace Vorlan
