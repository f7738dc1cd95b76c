/*
 * Checks a log file that is bounded in size, moves its older lines to a second file and carries on
 * across restarts. The tests plant things at the log's path, write through LogFile, then compare
 * the files on disk and the messages that takeInfos returns. Most bounds are 10 bytes, so that a
 * few short lines make the file turn over.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "Engine/Host/LogFile.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads up to the first NUL, which is the whole of a text file. A file that cannot be opened gives
// an empty string.
std::string contentsOf(const std::string& path) {
  std::string text;
  std::getline(std::ifstream(path), text, '\0');
  return text;
}

class LogFileTest : public EngineTest {
 protected:
  /// A run of the game that logs two lines and quits.
  void logTwoLines(std::size_t mostBytes) const {
    LogFile log(path, mostBytes);
    log.write("one\n");
    log.write("two\n");
  }

  // Stands before path, whose initializer uses it.
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/game.log";
};

TEST_F(LogFileTest, KeepsTheNewestLinesWithinItsBoundAcrossStarts) {
  // Each line is a fresh start. The first two fill 8 of 10 bytes; the third would make 14, so they
  // move to .1. The fourth would make 11, so the third moves there in its turn and replaces them.
  // The last then fits, at 7 bytes.
  for (const char* line : {"one\n", "two\n", "three\n", "four\n", "5\n"}) LogFile(path, 10).write(line);
  EXPECT_EQ(contentsOf(path + ".1"), "three\n");
  EXPECT_EQ(contentsOf(path), "four\n5\n");

  // A single line longer than the bound is cut down to it.
  LogFile(path, 10).write(std::string(50, 'x'));
  EXPECT_EQ(contentsOf(path).size(), 10U);
}

TEST_F(LogFileTest, WritesNothingThroughWhatIsNotARegularFileAndSaysSoOnce) {
  const std::string outside = folder.path() + "/outside";
  const struct {
    const char* what;
    std::function<void()> plant;
  } plants[] = {
      {"a link to a file", [&] { fs::create_symlink(outside, path); }},
      {"a link to nothing", [&] { fs::create_symlink(folder.path() + "/nowhere", path); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directory(path); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    std::ofstream(outside) << "kept";
    plant();
    // Two lines are written but one message is expected below, so the refusal must not be
    // repeated.
    logTwoLines(10);
    EXPECT_EQ(contentsOf(outside), "kept");
    EXPECT_FALSE(fs::exists(folder.path() + "/nowhere"));
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_THAT(takeInfos(), ElementsAre(HasSubstr("Nothing is written to " + path)));
    fs::remove(path);
  }
}

TEST_F(LogFileTest, AFileThatIsNotTheGamesOwnToWriteGoesOnInOneOfItsOwn) {
  const std::string outside = folder.path() + "/outside";
  const struct {
    const char* what;
    std::function<void()> plant;
    const char* why;
  } plants[] = {
      {"another name of a file kept elsewhere", [&] { fs::create_hard_link(outside, path); }, "another name"},
      {"another user's file",
       [&] {
         fs::copy_file(outside, path);
         ASSERT_EQ(chown(path.c_str(), getuid() + 1, -1), 0);
       },
       "another user"},
      {"a read-only file",
       [&] {
         fs::copy_file(outside, path);
         fs::permissions(path, fs::perms{0444});
       },
       "read-only"},
  };
  for (const auto& [what, plant, why] : plants) {
    SCOPED_TRACE(what);
    if (std::string_view(why) == "another user" && getuid() != 0) continue;  // Only root can give a file away.
    std::ofstream(outside) << "kept\n";
    plant();
    // 100 bytes leave room for the old line and the two new ones, 13 bytes together, so nothing
    // moves to a second file.
    logTwoLines(100);
    EXPECT_EQ(contentsOf(outside), "kept\n");
    EXPECT_EQ(contentsOf(path), "kept\none\ntwo\n");
    struct stat now {};
    ASSERT_EQ(lstat(path.c_str(), &now), 0);
    // One link and the process's own user show that the path now names a new file, which took over
    // the old text.
    EXPECT_EQ(now.st_nlink, 1U);
    EXPECT_EQ(now.st_uid, geteuid());
    EXPECT_NE(fs::status(path).permissions(), fs::perms{0444});
    EXPECT_THAT(takeInfos(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(why))));
    fs::remove(path);
  }
}

TEST_F(LogFileTest, WhatIsWrittenBeforeTheFileCanBeOpenedBeginsItLater) {
  const std::string later = folder.path() + "/later/game.log";
  LogFile log(later, 10, LogFile::Opening::WhenAllowed);
  log.write("one\n");
  // The folder exists from here on, so what still holds the file back is that opening has not been
  // allowed.
  fs::create_directory(folder.path() + "/later");
  log.write("two\n");
  EXPECT_FALSE(fs::exists(later));

  log.allowOpening();
  EXPECT_EQ(contentsOf(later), "one\ntwo\n");

  LogFile unreachable(folder.path() + "/absent/game.log", 10);
  // Lines held in memory obey the bound too: five of 2 bytes fill it, so the first is dropped when
  // the sixth comes. Once the folder exists, the seventh does not fit behind them and they go to
  // .1.
  for (const char* line : {"1\n", "2\n", "3\n", "4\n", "5\n", "6\n"}) unreachable.write(line);
  fs::create_directory(folder.path() + "/absent");
  unreachable.write("7\n");
  EXPECT_EQ(contentsOf(folder.path() + "/absent/game.log.1"), "2\n3\n4\n5\n6\n");
  EXPECT_EQ(contentsOf(folder.path() + "/absent/game.log"), "7\n");
  EXPECT_THAT(takeInfos(), IsEmpty());
}

}  // namespace
}  // namespace brisk
