/*
 * Checks that TextFile::replace puts a file in place whole, by way of a scratch file beside the
 * target that is synced and then renamed over it. The tests plant obstacles at the scratch names,
 * leave scratch files behind, record the system calls made and inject a failing sync. Each test
 * works in a TemporaryFolder of its own, so leftovers do not pass from one to the next.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "Engine/Core/RegularFile.h"
#include "Engine/Core/TextFile.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Tests/Support/SystemCalls.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

TEST(TextFileTest, AReplacementWritesNothingThroughWhatStandsInItsWay) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/purchases.json";
  const std::string outside = folder.path() + "/outside";
  const struct {
    const char* what;
    std::function<void()> plant;
  } plants[] = {
      {"a link to a file beside it", [&] { fs::create_symlink(outside, path + ".new"); }},
      {"a link to nothing beside it", [&] { fs::create_symlink(outside + "-made", path + ".new"); }},
      {"a pipe beside it", [&] { ASSERT_EQ(mkfifo((path + ".new").c_str(), 0600), 0); }},
      {"a folder and a link beside it",
       [&] {
         fs::create_directory(path + ".new");
         fs::create_symlink(outside, path + ".new-2");
       }},
      {"a link in its place", [&] { fs::create_symlink(outside, path); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(TextFile::replace(outside, "kept"));
    plant();
    const auto inTheWay = [&] {
      std::vector<fs::file_type> types;
      // symlink_status looks at the link itself, where status would follow it and report what is
      // behind it.
      for (const char* suffix : {".new", ".new-2"}) types.push_back(fs::symlink_status(path + suffix).type());
      return types;
    };
    // For the link in its place both types are not_found, before and after, so this also shows
    // that no scratch file is left behind.
    const auto before = inTheWay();

    EXPECT_TRUE(TextFile::replace(path, "new"));
    EXPECT_EQ(TextFile::readRegular(path), "new");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(TextFile::read(outside), "kept");
    EXPECT_FALSE(fs::exists(outside + "-made"));
    EXPECT_EQ(inTheWay(), before);
    // Clears the names for the next plant. fs::remove takes away a link itself and not its target,
    // and a name that is absent is no error.
    for (const char* name : {"/purchases.json", "/purchases.json.new", "/purchases.json.new-2"}) {
      fs::remove(folder.path() + name);
    }
  }
}

TEST(TextFileTest, AReplacementRemovesTheScratchFilesThatWritesCutShortLeft) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/purchases.json";
  // The third was written while a link stood at the second name, which is then left as it is.
  for (const char* leftover : {".new", ".new-3"}) ASSERT_TRUE(TextFile::replace(path + leftover, "cut short"));
  // The cleanup must step over this link and still go on to .new-3.
  fs::create_symlink(folder.path() + "/elsewhere", path + ".new-2");
  EXPECT_TRUE(TextFile::replace(path, "paid"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre("purchases.json", "purchases.json.new-2"));
  EXPECT_TRUE(fs::is_symlink(path + ".new-2"));
  EXPECT_EQ(TextFile::read(path), "paid");
}

TEST(TextFileTest, AReplacementReachesTheDiskBeforeAndAfterItsRename) {
  const TemporaryFolder folder;
  const std::vector<long> calls = systemCallsOf([&] { TextFile::replace(folder.path() + "/purchases.json", "paid"); });
  const auto at = [&](long call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  // A C library may rename through any of these three calls. One that was not made is found at
  // calls.size(), so the minimum picks the one that was, and the assertion below fails if there
  // was none.
  const auto renamedAt = std::min({at(SYS_rename), at(SYS_renameat), at(SYS_renameat2)});
  ASSERT_LT(renamedAt, std::ssize(calls));
  const auto isSync = [](long call) { return call == SYS_fsync || call == SYS_fdatasync; };
  // Without a sync before the rename, a power cut could leave the name on an empty or partial
  // file; without one after it, the rename itself could be lost.
  EXPECT_TRUE(std::any_of(calls.begin(), calls.begin() + renamedAt, isSync));
  EXPECT_TRUE(std::any_of(calls.begin() + renamedAt, calls.end(), isSync));
}

TEST(TextFileTest, AFolderThatCannotBeSyncedAfterTheRenameIsReportedUnlessItSyncsNoFolders) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/purchases.json";
  const struct {
    int error;
    bool isReported;
  } disks[] = {{EIO, true}, {ENOSPC, true}, {EINVAL, false}};
  for (const auto& disk : disks) {
    const int error = disk.error;  // Named, since not every compiler that reads this captures a structured binding.
    const bool isReported = disk.isReported;
    SCOPED_TRACE(error);
    const auto failingForFolders = [error](int descriptor) {
      struct stat status {};
      // Files are really synced, so the failure hits the sync of the folder alone.
      if (fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode)) return fsync(descriptor);
      errno = error;
      return -1;
    };
    const auto problem = RegularFile::placeWhole(path, "paid", path + ".new", failingForFolders);
    // fsync gives EINVAL for a descriptor that does not support syncing, so that is no failure to
    // report, while EIO and ENOSPC mean that the rename may not last.
    EXPECT_EQ(problem.has_value(), isReported);
    EXPECT_THAT(problem.value_or(""), testing::HasSubstr(isReported ? std::generic_category().message(error) : ""));
    // The rename has happened all the same.
    EXPECT_EQ(TextFile::read(path), "paid");
    // If the file stayed, the next round could read this round's text and pass.
    fs::remove(path);
  }
}

}  // namespace
}  // namespace brisk
