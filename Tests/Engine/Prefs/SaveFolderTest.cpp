/*
 * Checks how a SaveFolder claim copes with a lock that is unreadable, a directory, a symbolic link
 * or a hard link to another folder's lock, and that the claim still shuts out a second process.
 * Each test plants something at `lock`, claims the folder into `claimed`, reads the reports
 * through takeInfos() and then tries a second claim in a child process. Tests that loop must
 * release the claim and clear the lock's name before planting the next case.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "Engine/Prefs/SaveFolder.h"
#include "Tests/Support/AnotherUser.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveFolderTest : public EngineTest {
 protected:
  ~SaveFolderTest() override {
    // The claim is released before its folder is deleted. Permissions are restored because a test
    // that stops early can leave the folder unreadable, and remove_all has to list it; the error
    // code absorbs a folder that no longer exists.
    claimed.reset();
    std::error_code alreadyGone;
    fs::permissions(folder, fs::perms::owner_all, alreadyGone);
    fs::remove_all(folder);
    fs::remove_all(outside);
  }

  void claimAsAnotherUser() {
    // Named so that it lasts through the emplace; an unnamed temporary would end before the claim
    // is made.
    const AnotherUser meanwhile;
    claimed.emplace(folder);
  }

  /// Whether a claim in another process is refused with `message`.
  void expectAnotherClaimRefused(const std::string& message) {
    // Runs in the child process of EXPECT_EXIT. In a forked child, emplace first destroys the
    // inherited copy of `claimed`, so a refusal has to come from what the parent still holds. An
    // accepted claim exits with 0 and fails the expectation.
    const auto claimAgain = [&] {
      try {
        claimAsAnotherUser();
      } catch (const SaveFolderInUse& refusal) {
        std::fputs(refusal.what(), stderr);
        _exit(1);
      }
      _exit(0);
    };
    EXPECT_EXIT(claimAgain(), testing::ExitedWithCode(1), message);
  }

  const fs::path folder = fs::temp_directory_path() / ("brisk lock?#" + std::to_string(getpid()));
  const fs::path lock = folder / "lock";
  const fs::path outside = folder.string() + " outside";
  std::optional<SaveFolder> claimed;
};

TEST_F(SaveFolderTest, ALockThatCannotBeTakenIsNotFree) {
  const struct {
    const char* what;
    std::function<void()> plant;
  } locks[] = {
      {"a lock that cannot be read",
       [&] {
         fs::create_directories(folder);
         std::ofstream(lock.string()).close();
         fs::permissions(lock, fs::perms{0333});
       }},
      {"a lock that nobody may open",
       [&] {
         fs::create_directories(folder);
         std::ofstream(lock.string()).close();
         fs::permissions(lock, fs::perms::none);
       }},
      {"a folder at the lock's name", [&] { fs::create_directories(lock); }},
  };
  for (const auto& [what, plant] : locks) {
    SCOPED_TRACE(what);
    plant();
    // The folder can be written to, and so saved in, but not locked itself.
    fs::permissions(folder, fs::perms{0333});
    // The inner catch checks the text and rethrows, so that EXPECT_THROW still sees the
    // exception's type.
    EXPECT_THROW(
        try { claimAsAnotherUser(); } catch (const SaveFolderInUse& refusal) {
          EXPECT_THAT(refusal.what(), HasSubstr("cannot be locked against a second copy"));
          EXPECT_THAT(refusal.what(), HasSubstr(lock.string()));
          throw;
        },
        SaveFolderInUse);

    // Where the folder can be locked, its lock keeps a second copy out alone.
    fs::permissions(folder, fs::perms{0777});
    claimAsAnotherUser();
    EXPECT_THAT(takeInfos(), ElementsAre(HasSubstr(lock.string() + " cannot be locked")));
    expectAnotherClaimRefused("already running");
    claimed.reset();
    fs::permissions(lock, fs::perms::owner_all);
    fs::remove_all(folder);
  }
}

TEST_F(SaveFolderTest, ALinkAtTheLocksNameIsNotFollowed) {
  fs::create_directories(folder);
  fs::create_directories(outside);
  std::ofstream((outside / "kept").string()) << "kept";
  for (const fs::path& target : {outside / "made", outside / "kept"}) {
    SCOPED_TRACE(target);
    fs::create_symlink(target, lock);
    claimed.emplace(folder);
    // Opening a dangling link with O_CREAT would create its target, so this file would betray a
    // followed link.
    EXPECT_FALSE(fs::exists(outside / "made"));
    EXPECT_THAT(takeInfos(), ElementsAre(HasSubstr("it is a link")));
    expectAnotherClaimRefused("already running");
    claimed.reset();
    fs::remove(lock);
  }
  EXPECT_THAT(takeInfos(), IsEmpty());
}

TEST_F(SaveFolderTest, ALockWithAnotherNameHeldForAnotherFolderKeepsNoGameOut) {
  fs::create_directories(folder);
  fs::create_directories(outside);
  const fs::path othersLock = outside / "lock";
  std::ofstream(othersLock.string()) << "kept";
  // Both names now lead to one inode, and flock locks the file rather than the name: the lock
  // taken below through `othersLock` would also block a claim that locked `lock` as it stands.
  fs::create_hard_link(othersLock, lock);
  // A game playing in the other folder holds its lock.
  const int held = open(othersLock.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

  claimed.emplace(folder);
  EXPECT_THAT(takeInfos(), ElementsAre(HasSubstr("another name")));
  // One link each means that the claim gave this folder a lock file of its own and left the other
  // folder's file in place.
  EXPECT_EQ(fs::hard_link_count(lock), 1U);
  EXPECT_EQ(fs::hard_link_count(othersLock), 1U);
  std::ifstream kept(othersLock.string());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  expectAnotherClaimRefused("already running");
  close(held);
}

}  // namespace
}  // namespace brisk
