#ifndef VORLAN_TESTS_SUPPORT_TEMPDIR_H
#define VORLAN_TESTS_SUPPORT_TEMPDIR_H

#include <string>
#include <vector>

namespace vorlan_test {

/// A fresh directory under the system's temporary folder, removed with its
/// contents when the object goes.
class TempDir {
public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  /// path() + "/" + name
  std::string file(const std::string& name) const;

private:
  std::string path_;
};

/// Restores the working directory it found when it goes.
class WorkingDirectoryGuard {
public:
  WorkingDirectoryGuard();
  WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
  WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;
  ~WorkingDirectoryGuard();

private:
  std::string saved_;
};

/// The process's working directory.
std::string currentDirectory();

/// Writes a text file (replacing it); false on failure.
bool writeFile(const std::string& path, const std::string& text);
/// The whole content of a file ("" when it cannot be read).
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

/// Runs a program with arguments in a directory and waits for it. Returns its exit
/// status (or -1), and puts what it wrote on standard output into `output`.
int runProgram(const std::string& directory, const std::vector<std::string>& argv,
               std::string* output = nullptr);

}  // namespace vorlan_test

#endif
