/*
 * Writes the new contents of a regular file to a temporary file beside it and renames that over
 * the target in commit(), so a failed or abandoned save leaves the old contents in place. Errors
 * in write() and put() are not reported at once; they stay in the stream's error flag until
 * commit() looks. A target of another kind is written directly.
 */
#include <vorlan/x3d/processors/internal/FileReplacement.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorlan::X3D {

namespace {

constexpr std::size_t bufferSize = 1 << 20;

// The temporary file has to share the target's file system, since rename() cannot cross to
// another.
std::string directoryOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

mode_t newFileMode() {
  // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives mode
  // 0644.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& target) : target_(target) {
  if (target_.empty()) return;
  struct stat info;
  if (lstat(target_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Replace the file the link names, not the link.
    if (char* resolved = realpath(target_.c_str(), nullptr)) {
      target_ = resolved;
      std::free(resolved);
    }
  }
  mode_t mode = newFileMode();
  if (stat(target_.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      stream_ = std::fopen(target_.c_str(), "w");
      return;
    }
    mode = info.st_mode & 07777;
  }
  std::string pattern = directoryOf(target_) + ".vorlan-save-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return;
  temporary_ = name.data();
  if (fchmod(fd, mode) != 0 || !(stream_ = fdopen(fd, "w"))) {
    // No stream owns the descriptor yet, so discard() would not close it.
    close(fd);
    discard();
    return;
  }
  std::setvbuf(stream_, nullptr, _IOFBF, bufferSize);
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::write(const char* data, std::size_t size) {
  if (stream_ && size) std::fwrite(data, 1, size, stream_);
}

void FileReplacement::put(char c) {
  if (stream_) std::fputc(c, stream_);
}

bool FileReplacement::commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  // fclose() stands before the && so that it runs even after a failed flush.
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (ok && !temporary_.empty()) {
    ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (ok) temporary_.clear();
  }
  // After a failure this removes the temporary file; after a successful rename its name is already
  // cleared.
  discard();
  return ok;
}

void FileReplacement::discard() {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace Vorlan::X3D
