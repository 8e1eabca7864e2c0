/*
 * Checks a log stream that writes vorlan.log in a chosen directory, from opening through moves to
 * its end. Each test works in a directory of its own and reads the file back from disk, so lines
 * are written with std::endl to flush them first. What happens at the end of a log is checked
 * after an inner block has destroyed the stream. Two tests change the working directory, which
 * belongs to the whole process, and hold a guard while they do.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include <vorlan/core/X3DOfstream.h>

#include "support/TempDir.h"

using Vorlan::X3DOfstream;
using vorlan_test::currentDirectory;
using vorlan_test::fileExists;
using vorlan_test::readFile;
using vorlan_test::TempDir;
using vorlan_test::WorkingDirectoryGuard;
using vorlan_test::writeFile;

namespace {

// With no sub the log lies in dir itself; otherwise in the directory of that name below it.
std::string logIn(const TempDir& dir, const std::string& sub = "") {
  return dir.path() + (sub.empty() ? "" : "/" + sub) + "/vorlan.log";
}

}  // namespace

TEST(X3DOfstream, OpensAnEmptyLogThatDisappearsWhenNothingWasWritten) {
  TempDir dir;
  writeFile(logIn(dir), "an earlier run\n");
  {
    X3DOfstream log(dir.path().c_str());
    EXPECT_EQ(log.getDirectory(), dir.path());
    EXPECT_TRUE(fileExists(logIn(dir)));
    EXPECT_EQ(readFile(logIn(dir)), "") << "an existing log is emptied";
  }
  // Checked after the block because the empty file is deleted when the stream is destroyed.
  EXPECT_FALSE(fileExists(logIn(dir)));
}

TEST(X3DOfstream, KeepsALogThatHoldsLines) {
  TempDir dir;
  {
    X3DOfstream log(dir.path().c_str());
    log << "warning: something" << std::endl;
  }
  EXPECT_EQ(readFile(logIn(dir)), "warning: something\n");
}

TEST(X3DOfstream, SetPathResolvesRelativePathsAndKeepsTheWorkingDirectory) {
  TempDir dir;
  ::mkdir(dir.file("a").c_str(), 0755);
  ::mkdir(dir.file("b").c_str(), 0755);
  // Declared after dir and before log, so on leaving the test the stream goes first, then the
  // guard, then the directory.
  WorkingDirectoryGuard guard;
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  std::string before = currentDirectory();

  writeFile(logIn(dir, "b"), "stale\n");
  X3DOfstream log("a");
  // The relative path is resolved when it is set: getDirectory gives the full path, which stays
  // right if the working directory changes later.
  EXPECT_EQ(log.getDirectory(), dir.file("a"));
  log << "first" << std::endl;
  log.setPath("b");
  EXPECT_EQ(currentDirectory(), before);
  EXPECT_EQ(log.getDirectory(), dir.file("b"));
  EXPECT_EQ(readFile(logIn(dir, "b")), "") << "the log of the new directory is emptied";
  log << "second" << std::endl;
  EXPECT_EQ(readFile(logIn(dir, "a")), "first\n") << "lines before the move stay";
  EXPECT_EQ(readFile(logIn(dir, "b")), "second\n");

  log.setPath("a");
  EXPECT_EQ(readFile(logIn(dir, "a")), "") << "moving back empties the old directory's log";
  // Nothing was written since the move back to a, so leaving it deletes its log.
  log.setPath("b");
  EXPECT_FALSE(fileExists(logIn(dir, "a"))) << "an empty log is deleted on a move";
}

TEST(X3DOfstream, MovingIntoItsOwnDirectoryKeepsTheLines) {
  TempDir dir;
  X3DOfstream log(dir.path().c_str());
  log << "kept" << std::endl;
  // Treating this as an ordinary move would empty the file; the line already written has to
  // survive.
  log.setPath(dir.path().c_str());
  log << "more" << std::endl;
  EXPECT_EQ(readFile(logIn(dir)), "kept\nmore\n");
}

TEST(X3DOfstream, ADirectoryThatCannotBeEnteredKeepsTheCurrentLog) {
  TempDir dir;
  X3DOfstream log(dir.path().c_str());
  log << "before" << std::endl;
  // The failed move is reported in the log itself, so the message stands between the two lines.
  log.setPath(dir.file("missing").c_str());
  EXPECT_EQ(log.getDirectory(), dir.path());
  log << "after" << std::endl;
  EXPECT_EQ(readFile(logIn(dir)),
            "before\nX3DOfstream: unable to set the current working directory to " + dir.file("missing") +
                "!\nafter\n");
}

TEST(X3DOfstream, AfterRemoveLogWritingChangesNoFile) {
  TempDir dir;
  X3DOfstream log(dir.path().c_str());
  log << "line" << std::endl;
  // In spite of its name, it leaves a file that holds lines in place; it ends the writing, and
  // later output is dropped.
  log.removeLog();
  log << "lost" << std::endl;
  EXPECT_EQ(readFile(logIn(dir)), "line\n");
  log.removeLog();
  EXPECT_EQ(readFile(logIn(dir)), "line\n") << "a second removeLog deletes nothing";
}

TEST(X3DOfstream, AFailedStreamNeverDeletesALogWithLines) {
  TempDir dir;
  {
    X3DOfstream log(dir.path().c_str());
    log << "kept" << std::endl;
    // While failbit is set, tellp returns -1, so the write position cannot tell whether the log is
    // empty.
    log.setstate(std::ios::failbit);
  }
  EXPECT_EQ(readFile(logIn(dir)), "kept\n");
}

TEST(X3DOfstream, LongWorkingDirectoriesWork) {
  TempDir dir;
  const std::string step(250, 'd');
  const int depth = 14;  // about 3,500 bytes, close to what the system allows
  std::string deep = dir.path();
  {
    WorkingDirectoryGuard guard;
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    for (int i = 0; i < depth; ++i) {
      // Each level is made and entered by its short name, so no call needs the long path.
      ASSERT_EQ(::mkdir(step.c_str(), 0755), 0);
      ASSERT_EQ(::chdir(step.c_str()), 0);
      deep += "/" + step;
    }
    {
      // The inner block closes the log before its file is read and unlinked.
      X3DOfstream log(".");
      EXPECT_EQ(log.getDirectory(), deep);
      log << "deep" << std::endl;
      EXPECT_TRUE(log.good());
    }
    EXPECT_EQ(readFile("vorlan.log"), "deep\n");
    ::unlink("vorlan.log");
    // rmdir takes only empty directories, so the log goes first and the levels are removed from
    // the innermost outwards.
    for (int i = 0; i < depth; ++i) {
      ASSERT_EQ(::chdir(".."), 0);
      ASSERT_EQ(::rmdir(step.c_str()), 0);
    }
  }
}
