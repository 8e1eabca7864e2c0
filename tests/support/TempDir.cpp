/*
 * Gives tests a scratch directory, a guard that restores the working directory, whole-file reads
 * and writes, and a runner for child programs that captures their standard output. The two classes
 * clean up in their destructors, so this also happens when a test returns early.
 */
#include "support/TempDir.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorlan_test {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the six X's in place, so it
  // needs a writable, null-terminated copy.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorlan-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data())) path_ = buffer.data();
}

TempDir::~TempDir() {
  // The path stays empty when mkdtemp failed, and then there is nothing to remove.
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string currentDirectory() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

WorkingDirectoryGuard::WorkingDirectoryGuard() : saved_(currentDirectory()) {}

WorkingDirectoryGuard::~WorkingDirectoryGuard() {
  if (!saved_.empty() && ::chdir(saved_.c_str()) != 0) std::perror("WorkingDirectoryGuard");
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool fileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

int runProgram(const std::string& directory, const std::vector<std::string>& argv,
               std::string* output) {
  if (argv.empty()) return -1;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    // The directory changes before execv, so a relative program path is resolved against it. Exit
    // status 126 means chdir failed, 127 that execv did.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // Output is drained before waitpid, because a child that fills the pipe blocks until someone
  // reads.
  std::string text;
  char chunk[4096];
  ssize_t n;
  while ((n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0) return -1;
  if (output) *output = text;
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vorlan_test
