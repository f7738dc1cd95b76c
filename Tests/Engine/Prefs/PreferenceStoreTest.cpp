/*
 * Exercises the preference store on real files. A test plants a save in a temporary folder, opens
 * the store on it, changes values, and then reads the folder with a separate database connection
 * or a second store. Trouble comes from scope objects, which hold a full disk, a folder's
 * permissions or another user for as long as they live, and from child processes that are killed
 * or exit without closing their files. The fixture shares one store instance with the whole
 * process and gathers failure messages in `errors`, which many tests swap for an empty list
 * between rounds. Switching the store to memory ends a session and lets go of the folder, so it
 * has to come before a second store opens there or the folder is deleted.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Prefs/Database.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Prefs/SaveFolder.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "Tests/Support/AnotherUser.h"
#include "Tests/Support/FullDisk.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The folder's permissions, which hold for the test, whoever runs it, while this exists.
class FolderPermissions {
 public:
  // The mode is set before `_user` exists, because changing a folder's mode takes its owner or
  // root, which the test may no longer be once it acts as someone else.
  FolderPermissions(fs::path folder, fs::perms permissions) : _folder(std::move(folder)) {
    fs::permissions(_folder, permissions);
    _user.emplace();
  }
  ~FolderPermissions() {
    // Has to be explicit: members are destroyed after the destructor's body, so without it the
    // next line would still run as the other user.
    _user.reset();
    // Gives the owner full access rather than the mode found at the start, which is enough for the
    // fixture to delete the folder afterwards.
    fs::permissions(_folder, fs::perms::owner_all);
  }

 private:
  fs::path _folder;
  std::optional<AnotherUser> _user;
};

// With 0555, entries can be listed and opened but not created, renamed or deleted. Files already
// inside keep their own modes, so an existing one may still be writable.
class ReadOnlyFolder : public FolderPermissions {
 public:
  explicit ReadOnlyFolder(fs::path folder) : FolderPermissions(std::move(folder), fs::perms{0555}) {}
};

/// Runs `work` in another process, which is killed as it enters its `number`th system call, as a power cut or the
/// kernel could end it there. Answers false when `work` was done before.
bool killedAtSystemCall(int number, const std::function<void()>& work) {
  // The child asks to be traced and stops itself, which gives the parent time to set its options
  // before `work` makes its first system call.
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    work();
    // Skips destructors and exit handlers. The child has a copy of the whole test, and running the
    // fixture's cleanup there would delete the folder under the parent. The exit is itself a
    // system call and is counted, so the last possible kill comes after `work` has finished.
    _exit(0);
  }
  int status = 0;
  // Waits for the SIGSTOP, since options can only be set on a stopped child.
  waitpid(child, &status, 0);
  // TRACESYSGOOD sets bit 0x80 in the signal of a system call stop, which tells it from a real
  // SIGTRAP. EXITKILL takes the child down if the test process dies first.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  constexpr int systemCallStop = SIGTRAP | 0x80;
  int signal = 0;
  for (int entered = 0;;) {
    // Resumes until the next entry to or exit from a system call, handing on the signal the child
    // was stopped by. The first pass hands on 0, which swallows the SIGSTOP.
    ptrace(PTRACE_SYSCALL, child, nullptr, signal);
    waitpid(child, &status, 0);
    // The child ended before it entered `number` calls, so there is nothing left to kill, and it
    // has been reaped by this wait.
    if (!WIFSTOPPED(status)) return false;
    signal = WSTOPSIG(status) == systemCallStop ? 0 : WSTOPSIG(status);
    __ptrace_syscall_info call{};
    // The order of the tests matters, as `entered` may grow only at an entry. With `number` 3 the
    // stops run entry 1, exit 1, entry 2, exit 2, entry 3; the exits fail the `op` test before the
    // increment, and the third entry makes 3 < 3 false and falls through to the kill.
    if (signal != 0 || ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0 ||
        call.op != PTRACE_SYSCALL_INFO_ENTRY || ++entered < number) {
      continue;
    }
    // The child is stopped at the entry, so the call itself is not carried out.
    kill(child, SIGKILL);
    // Once this returns the process is gone along with its file locks, so the caller can open the
    // folder at once.
    waitpid(child, &status, 0);
    return true;
  }
}

/// What a file and its log hold, read without a store, which would carry a foreign file over.
Preferences rowsIn(const fs::path& path) {
  Database file(path, Database::Access::PrivateRead);
  Preferences rows;
  for (auto row = file.prepare("SELECT key, value FROM prefs"); row.step();) {
    // A key that is not text makes `std::get` throw, which fails the test. Of two rows with the
    // same key, possible in a table without a primary key, the first is kept.
    rows.emplace(std::get<std::string>(*row.column(0)), *row.column(1));
  }
  return rows;
}

class PreferenceStoreTest : public testing::Test {
 protected:
  // The store outlives the fixture, so it must let go of the folder before the folder is deleted.
  // The sink must be put back too, as it captures `this` and would otherwise write into a
  // destroyed `errors`.
  ~PreferenceStoreTest() override {
    PreferenceStore::openInMemory();
    EngineLog::setSink(_previousSink);
    fs::remove_all(folder);
  }

  // Also stands for a restart when the store is already open: tests set values, call this without
  // a commit, and expect them to be there afterwards.
  void reopen() { PreferenceStore::open(folder); }
  /// Read beside the store, which may have the folder open.
  int coinsOnDisk() const {
    // A missing file and a missing row both count as 0, so an expected 0 does not tell the two
    // apart. A value stored as anything but an int makes `std::get` throw.
    if (!fs::exists(database)) return 0;
    const Preferences rows = rowsIn(database);
    const auto coins = rows.find("coins");
    return coins == rows.end() ? 0 : std::get<int>(coins->second);
  }
  // One whole session of the game: open, change, close. There is no explicit commit, so leaving
  // the folder is what must bring the value to disk. Other values in the save stay.
  void saveCoins(int coins) {
    reopen();
    store.setInt("coins", coins);
    PreferenceStore::openInMemory();
  }

  /// Plays `frame` over and over in another process, which is killed `microseconds` after its first commit.
  void playUntilKilled(int microseconds, const std::function<void()>& frame) {
    // The pipe carries no data. Its closing tells the parent that the first commit is done.
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    if (child == 0) {
      reopen();
      // The first pass closes the write end after its commit. Setting the descriptor to -1 makes
      // later closes fail harmlessly; closing the old number again could hit a database file that
      // had since been given it.
      for (;; close(committed[1]), committed[1] = -1) {
        frame();
        store.commitFrame();
      }
    }
    // The parent's own copy must go first, or the read below would never see the end of the pipe.
    close(committed[1]);
    char none = 0;
    // Blocks until the child has closed its end, then answers 0 for end of file.
    EXPECT_EQ(read(committed[0], &none, 1), 0);
    close(committed[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that its hold on the folder has ended before the
    // caller opens it.
    waitpid(child, nullptr, 0);
  }

  /// Starts the game on the save folder as it is, killed at each of its system calls in turn, and has `check` look at
  /// what each kill left, given the number of the call.
  void killEachStartAtAnotherSystemCall(const std::function<void(int systemCall)>& check) {
    const fs::path asLeft = folder.string() + " as left";
    fs::copy(folder, asLeft);
    bool wasKilled = true;
    // The round in which the start runs to its end is checked as well, and ends the loop, so
    // afterwards the folder holds a completed start. A failed ASSERT in `check` leaves only that
    // lambda, hence the test for a fatal failure here.
    for (int systemCall = 1; wasKilled && !HasFatalFailure(); ++systemCall) {
      // Each round begins from the same files. Otherwise a start would continue from what the
      // previous kill, or the check after it, had left.
      fs::remove_all(folder);
      fs::copy(asLeft, folder);
      wasKilled = killedAtSystemCall(systemCall, [&] { reopen(); });
      check(systemCall);
    }
    fs::remove_all(asLeft);
  }

  // The space, `?`, `#` and `%` have meanings in URIs, so a path put into an SQLite URI without
  // escaping would name another file. The process id keeps concurrent runs apart.
  const fs::path folder = fs::temp_directory_path() / ("brisk prefs?#%" + std::to_string(getpid()));
  const fs::path database = folder / "prefs.db";
  PreferenceStore& store = PreferenceStore::instance();
  std::vector<std::string> errors;

 private:
  // Declared after `errors`, so the list exists before the first message can arrive. Messages that
  // are no failures are dropped, so an empty list means nothing failed and not that nothing was
  // logged.
  EngineLog::Listener _previousSink = EngineLog::setSink([this](const LogMessage& message) {
    if (message.isFailure()) errors.push_back(message.text);
  });
};

TEST_F(PreferenceStoreTest, ValuesComeBackExactly) {
  const std::vector<uint32_t> floatBits{0x3dcccccd, 0x40000000, 0x80000000, 1, 0x7f800000, 0xffc01234};
  // The length is given because a zero byte sits after "12" and would end a C string there. The
  // quote and semicolon would break SQL that had the text pasted in, and the last byte is not
  // valid UTF-8.
  const std::string oddText("12\0'; \xff", 7);
  reopen();
  for (const uint32_t bits : floatBits) store.setFloat(std::to_string(bits), std::bit_cast<float>(bits));
  store.setInt("int", INT_MIN);
  store.setString(oddText, oddText);
  store.setString("", "");
  reopen();

  for (const uint32_t bits : floatBits) {
    // Compared as bits, since a NaN is unequal even to itself, and -0.0 equals 0.0 and could lose
    // its sign unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat(std::to_string(bits), 9)), bits);
  }
  EXPECT_EQ(store.getInt("int"), INT_MIN);
  EXPECT_EQ(store.getString(oddText), oddText);
  // Text that merely starts with a number is not one: a conversion that stopped at the zero byte
  // would answer 12 instead of the fallback 9.
  EXPECT_EQ(store.getInt(oddText, 9), 9);
  EXPECT_EQ(store.getString("", "absent"), "");
  EXPECT_THAT(errors, IsEmpty());
}

/// Writes a save as another program might have, with `sql` run after our table is made.
void writeByHand(const fs::path& path, const std::string& sql,
                 const char* layout = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)") {
  fs::create_directories(path.parent_path());
  // The connection closes on return. In WAL mode the last connection to close moves the log into
  // the file and deletes it, so a save written here is complete in one file.
  Database database(path, Database::Access::ReadWrite);
  database.execute(layout);
  database.execute(sql.c_str());
}

TEST_F(PreferenceStoreTest, AValueIsReadByWhatItSaysWhateverKindItIsStoredAs) {
  for (const char* encoding : {"UTF-8", "UTF-16le"}) {
    SCOPED_TRACE(encoding);
    fs::remove_all(folder);
    fs::create_directories(folder);
    Database(database, Database::Access::ReadWrite).execute(fmt::format("PRAGMA encoding = '{}'", encoding).c_str());
    // The `value` column has no declared type, so SQLite keeps each value in the kind it was
    // written as: 7 as an integer, ' 12.5 ' as text.
    writeByHand(
        database,
        "INSERT INTO prefs VALUES('whole', 7), ('real', 2.5), ('text', ' 12.5 '), ('big', 1099511627776),"
        "('word', 'twelve'), ('huge', '1e60'), ('beyond', 1e300), ('unending', '-inf'), ('ticks', '6.3934365e17')");
    reopen();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(store.getFloat("whole"), 7);
    EXPECT_EQ(store.getString("whole"), "7");
    // Fractions are cut off: 2.5 reads as 2, and the text ' 12.5 ' as 12 once its spaces are
    // passed over.
    EXPECT_EQ(store.getInt("real"), 2);
    EXPECT_EQ(store.getString("real"), "2.5");
    EXPECT_EQ(store.getFloat("text"), 12.5);
    EXPECT_EQ(store.getInt("text"), 12);
    EXPECT_EQ(store.getString("big"), "1099511627776");
    // 1099511627776 is 2 to the 40th. It is beyond an int and stops at INT_MAX, while its text
    // keeps each digit and a float holds a power of two exactly.
    EXPECT_EQ(store.getInt("big"), INT_MAX);
    EXPECT_EQ(store.getFloat("big"), 1099511627776.F);
    // Text that is no number gives the caller's fallback. A number too large for the type does
    // not: it becomes the nearest limit or an infinity, as the next lines check.
    EXPECT_EQ(store.getFloat("word", 9), 9);
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_EQ(store.getFloat("huge", 9), math::infinity);
    EXPECT_EQ(store.getFloat("beyond", 9), math::infinity);
    EXPECT_EQ(store.getFloat("unending", 9), -math::infinity);
    EXPECT_EQ(store.getInt("beyond"), INT_MAX);
    EXPECT_EQ(store.getFloat("ticks"), 6.3934365e17F);
    // The digits must not have passed through a float. Floats of this size lie 2 to the 36th
    // apart, and this number is not a multiple of that, so it would come back rounded.
    EXPECT_EQ(wholeNumberIn<int64_t>(store.getString("ticks")), 639'343'650'000'000'000);
    PreferenceStore::openInMemory();
  }
}

// A save counts as another version's when it differs in columns, in its key, in being a view, or
// merely in having a trigger, as in the last case, whose table is laid out like the store's own.
// Each must be set aside under another name and its values moved into a new file.
TEST_F(PreferenceStoreTest, ASaveLaidOutByAnotherVersionIsCarriedIntoOneOfOurOwn) {
  const struct {
    const char* layout;
    const char* more;
  } layouts[] = {
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, changed INTEGER)", ""},
      {"CREATE TABLE prefs(key TEXT, value)", ""},
      {"CREATE TABLE stored(key TEXT, value); CREATE VIEW prefs AS SELECT key, value FROM stored", ""},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
       "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END"},
  };
  for (const auto& [layout, more] : layouts) {
    SCOPED_TRACE(layout);
    fs::remove_all(folder);
    // SQLite does not insert into a plain view, so for that layout the rows go into the table
    // behind it.
    const bool isView = std::string_view(layout).find("VIEW") != std::string_view::npos;
    writeByHand(database,
                std::string(isView ? "INSERT INTO stored" : "INSERT INTO prefs(key, value)") +
                    " VALUES('coins', 5), ('name', 'Ann');" + more,
                layout);
    reopen();
    EXPECT_EQ(store.getInt("coins"), 5);
    store.setInt("coins", 6);
    EXPECT_TRUE(store.commit());
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(fs::exists(folder / "prefs.db.other-version"));
    // An unfamiliar layout must not be mistaken for damage, which is kept under a different name.
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged"));
    PreferenceStore::openInMemory();
    EXPECT_EQ(coinsOnDisk(), 6);
    EXPECT_EQ(PreferenceStore(folder).getString("name"), "Ann");
  }
}

/// Runs `sql` in another process, which dies before it closes the file, so that what it commits lives only in the
/// write-ahead log.
void commitOnlyToTheLog(const fs::path& path, const char* sql) {
  if (fork() == 0) {
    Database writer(path, Database::Access::ReadWrite);
    writer.execute(sql);
    _exit(0);
  }
  // The log is complete only when the child has ended, and this is the one child there is to wait
  // for.
  wait(nullptr);
  ASSERT_TRUE(fs::exists(path.string() + "-wal"));
}

// A file that is missing or cannot be opened gives an empty string, so two missing files compare
// as equal.
std::string bytesOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// A save of another version, whose last commit, of level 9, lives only in its write-ahead log.
void writeForeignSaveWithLog(const fs::path& path) {
  // The extra column makes the layout foreign. After both steps the file alone says level 3 and
  // only the log says 9, so a reader that overlooks the log is found out by its answer.
  writeByHand(path, "PRAGMA journal_mode = WAL; INSERT INTO prefs(key, value) VALUES('level', 3), ('coins', 5)",
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, changed INTEGER)");
  commitOnlyToTheLog(path, "UPDATE prefs SET value = 9 WHERE key = 'level'");
}

TEST_F(PreferenceStoreTest, AReadOnlySaveOfAnotherVersionWithALogIsOnlyReadAndCarriedOverAtOnce) {
  writeForeignSaveWithLog(database);
  const fs::path log = folder / "prefs.db-wal";
  const std::string logBytes = bytesOf(log);
  // Neither file can be written by the other user, but the folder can, so files in it may still be
  // renamed and created.
  for (const fs::path& file : {database, log}) fs::permissions(file, fs::perms{0444});
  {
    const FolderPermissions anotherUser(folder, fs::perms{0777});
    reopen();
    EXPECT_EQ(store.getInt("level"), 9);
    store.setInt("coins", 6);
    EXPECT_TRUE(store.commit());
    PreferenceStore::openInMemory();
  }
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(coinsOnDisk(), 6);
  EXPECT_EQ(PreferenceStore(folder).getInt("level"), 9);
  // The copy holds the log's commits by itself; the log is kept beside it as it was.
  fs::rename(folder / "prefs.db.other-version-wal", folder / "log");
  // With the log renamed, SQLite no longer finds it by the save's name, so the 9 can come only
  // from the file itself.
  EXPECT_EQ(rowsIn(folder / "prefs.db.other-version").at("level"), Preference(9));
  EXPECT_EQ(bytesOf(folder / "log"), logBytes);
}

TEST_F(PreferenceStoreTest, ACarryOverThatKeepsFailingIsTriedLessAndLessOftenAndLeavesTheOldSaveAsItWas) {
  constexpr int framesInAMinute = 3600;
  // An upper limit on the wait between two tries. Once the folder is writable again, the store
  // must still be failing after 60 frames, which shows the wait has grown, and must have recovered
  // after 1920 more.
  constexpr int framesBetweenTriesAtMost = 1920;
  writeForeignSaveWithLog(database);
  const std::string fileBytes = bytesOf(database);
  const std::string logBytes = bytesOf(folder / "prefs.db-wal");
  {
    const ReadOnlyFolder readOnly(folder);
    reopen();
    store.setInt("coins", 6);
    for (int frame = 0; frame < framesInAMinute; ++frame) store.commitFrame();
  }
  // None of the tries of the past 3600 frames may have changed a byte, not even by moving the log
  // into the file.
  EXPECT_EQ(bytesOf(database), fileBytes);
  EXPECT_EQ(bytesOf(folder / "prefs.db-wal"), logBytes);
  for (int frame = 0; frame < 60; ++frame) store.commitFrame();
  EXPECT_TRUE(store.isFailing());
  for (int frame = 0; frame < framesBetweenTriesAtMost; ++frame) store.commitFrame();
  EXPECT_FALSE(store.isFailing());
  PreferenceStore::openInMemory();
  EXPECT_EQ(coinsOnDisk(), 6);
  EXPECT_EQ(PreferenceStore(folder).getInt("level"), 9);
  // One message for the whole minute, however many tries failed.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferenceStoreTest, ASaveThatCannotBeCarriedOverYetIsNeverWrittenIntoAndIsCarriedOverOnceItCanBe) {
  const struct {
    const char* problem;
    std::function<std::shared_ptr<void>()> cause;
  } problems[] = {
      {"a full disk", [] { return std::make_shared<FullDisk>(); }},
      {"a read-only folder", [&] { return std::make_shared<ReadOnlyFolder>(folder); }},
  };
  for (const auto& [problem, cause] : problems) {
    SCOPED_TRACE(problem);
    fs::remove_all(folder);
    // The trigger empties the table after an update. Should the store write the new coins into
    // this file, all its rows would vanish and the comparison with `foreign` would fail.
    writeByHand(database,
                "INSERT INTO prefs VALUES('coins', 5), ('name', 'Ann');"
                "CREATE TRIGGER emptying AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
    const Preferences foreign = rowsIn(database);
    std::vector<bool> heard;
    // Hears of changes in the failing state, not of each try: one true when saving breaks and one
    // false when it works again.
    const auto listening = store.addFailingListener([&](bool isFailing) { heard.push_back(isFailing); });
    {
      // The pointer holds the trouble in place until the end of this block. Being made by
      // `make_shared`, it destroys the right type even as a pointer to void.
      const auto trouble = cause();
      reopen();
      store.setInt("coins", 6);
      EXPECT_FALSE(store.commit());
      for (int frame = 0; frame < 200; ++frame) store.commitFrame();
      EXPECT_EQ(rowsIn(database), foreign);
    }
    for (int frame = 0; frame < 200; ++frame) store.commitFrame();
    PreferenceStore::openInMemory();
    // Must go before the round ends, as the listener refers to the local `heard`.
    store.removeFailingListener(listening);

    EXPECT_EQ(coinsOnDisk(), 6);
    EXPECT_EQ(PreferenceStore(folder).getString("name"), "Ann");
    EXPECT_EQ(rowsIn(folder / "prefs.db.other-version"), foreign);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot be saved")));
  }
}

TEST_F(PreferenceStoreTest, ACopyOfASaveOfAnotherVersionThatTheDiskCutShortIsNotKept) {
  // The second table makes the save foreign and large: 100 rows of 4000 random bytes are some 400
  // KB.
  writeByHand(database,
              "INSERT INTO prefs VALUES('coins', 5); CREATE TABLE history(entry);"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
              "INSERT INTO history SELECT randomblob(4000) FROM n");
  {
    // 64 KB are enough for a small new save but not for the 400 KB copy of the old one, so the
    // disk runs out in the middle of the copy.
    const FullDisk roomForOurSaveAlone(64 * 1024);
    reopen();
    store.setInt("coins", 6);
    EXPECT_FALSE(store.commit());
  }
  EXPECT_TRUE(store.commit());
  PreferenceStore::openInMemory();
  EXPECT_EQ(coinsOnDisk(), 6);
  // A cut copy left under the first name would have pushed the whole one to this second name.
  EXPECT_FALSE(fs::exists(folder / "prefs.db.other-version-2"));
  EXPECT_EQ(rowsIn(folder / "prefs.db.other-version").at("coins"), Preference(5));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferenceStoreTest, WhatTheGameDidNotMakeWhereACarryOverWritesIsLeftAloneAndAnotherNameTaken) {
  writeByHand(database,
              "INSERT INTO prefs VALUES('coins', 5);"
              "CREATE TRIGGER emptying AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
  const fs::path outside = folder.string() + " outside";
  // Takes the names a carry-over would use for its new file with a folder that is not empty, a
  // pipe and a link, and then with an ordinary leftover save. The first three must survive; the
  // fourth must be gone afterwards.
  fs::create_directories(folder / "prefs.db.new" / "x");
  ASSERT_EQ(mkfifo((folder / "prefs.db.new-2").c_str(), 0600), 0);
  fs::create_symlink(outside, folder / "prefs.db.new-3");
  fs::create_symlink(outside, folder / "prefs.db.other-version");
  writeByHand(folder / "prefs.db.new-4", "INSERT INTO prefs VALUES('left', 1)");
  reopen();
  store.setInt("coins", 6);
  EXPECT_TRUE(store.commit());
  PreferenceStore::openInMemory();
  EXPECT_EQ(coinsOnDisk(), 6);
  EXPECT_TRUE(fs::exists(folder / "prefs.db.new" / "x"));
  EXPECT_TRUE(fs::is_fifo(folder / "prefs.db.new-2"));
  // Asks about the links themselves, since `fs::exists` follows a link and answers false when its
  // target is missing, as here.
  for (const char* link : {"prefs.db.new-3", "prefs.db.other-version"}) {
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  }
  // Opening a link for writing could create its target, so a file here would mean that one was
  // written through.
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(folder / "prefs.db.new-4"));
  EXPECT_EQ(rowsIn(folder / "prefs.db.other-version-2").at("coins"), Preference(5));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentOfACarryOverLosesNothing) {
  writeForeignSaveWithLog(database);
  const fs::path kept = folder / "prefs.db.other-version";
  killEachStartAtAnotherSystemCall([&](int systemCall) {
    // Reads the file without a store, so a save must be in place under its usual name after each
    // kill, with no start needed to put it right.
    const Preferences survivor = rowsIn(database);
    ASSERT_EQ(survivor.at("level"), Preference(9)) << "killed at system call " << systemCall;
    ASSERT_EQ(survivor.at("coins"), Preference(5)) << "killed at system call " << systemCall;
    // A kept copy is whole, or absent.
    if (fs::symlink_status(kept).type() != fs::file_type::not_found) {
      ASSERT_EQ(rowsIn(kept).at("level"), Preference(9)) << "killed at system call " << systemCall;
    }
  });
  // The last round was not killed, so here the copy has to exist.
  EXPECT_EQ(rowsIn(kept).at("level"), Preference(9));
  // What the killed children logged went into their own copies of the list; this covers the reads
  // made in this process.
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, AWriteOfAVersionWithARollbackJournalThatWasCutShortIsUndoneBeforeTheSaveIsRead) {
  const fs::path outside = folder.string() + " outside";
  for (const char* layout :
       {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra)"}) {
    // Or the save is another name of a file kept elsewhere, which undoing the write must not write into.
    for (const bool isLinked : {false, true}) {
      SCOPED_TRACE(layout);
      SCOPED_TRACE(isLinked ? "linked" : "the game's own");
      fs::remove_all(folder);
      fs::remove_all(outside);
      const fs::path written = isLinked ? outside / "prefs.db" : database;
      // Enough rows that the cut write has already put some of its pages into the file itself.
      writeByHand(written,
                  "PRAGMA journal_mode = DELETE; INSERT INTO prefs(key, value) VALUES('coins', 5), ('name', 'Ann');"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)"
                  "INSERT INTO prefs(key, value) SELECT 'pad' || i, hex(randomblob(1500)) FROM n",
                  layout);
      // A cache of one page forces changed pages out to the file before any commit. The child
      // exits with the transaction open, leaving both the altered pages and the journal needed to
      // undo them.
      if (fork() == 0) {
        Database writer(written, Database::Access::ReadWrite);
        writer.execute(
            "PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 9 WHERE key = 'coins';"
            "UPDATE prefs SET value = hex(randomblob(1500)) WHERE key LIKE 'pad%'");
        _exit(0);
      }
      wait(nullptr);
      if (isLinked) {
        fs::create_directories(folder);
        // SQLite looks for a journal by the name of the file it opens, so beside the second name
        // the journal has to be moved along.
        fs::create_hard_link(written, database);
        fs::rename(written.string() + "-journal", database.string() + "-journal");
      }
      // Taken after the cut write, so for a linked save the bytes to preserve are the half-written
      // ones: the undoing has to happen in another file.
      const std::string linkedBytes = bytesOf(written);
      ASSERT_TRUE(fs::exists(folder / "prefs.db-journal"));
      const std::string journal = bytesOf(folder / "prefs.db-journal");

      reopen();
      // The journal too is kept before it is applied, beside the file as the cut write left it.
      EXPECT_TRUE(bytesOf(folder / "prefs.db.before-log.journal") == journal);
      EXPECT_TRUE(fs::exists(folder / "prefs.db.before-log"));
      // 5 is the value before the cut write; 9 would mean its uncommitted pages had been believed.
      EXPECT_EQ(store.getInt("coins"), 5);
      store.setInt("coins", 6);
      EXPECT_TRUE(store.commit());
      PreferenceStore::openInMemory();
      EXPECT_EQ(coinsOnDisk(), 6);
      EXPECT_EQ(PreferenceStore(folder).getString("name"), "Ann");
      if (isLinked) {
        EXPECT_TRUE(bytesOf(written) == linkedBytes);
      }
      EXPECT_THAT(std::exchange(errors, {}), IsEmpty());
    }
  }
  fs::remove_all(outside);
}

// Both kinds of earlier value must go: coins, already on disk from the session before, and
// `before`, set in this one and not yet committed.
TEST_F(PreferenceStoreTest, DeleteAllKeepsOnlyLaterWrites) {
  saveCoins(5);
  reopen();
  store.setInt("before", 1);
  store.deleteAll();
  store.setInt("after", 1);
  reopen();
  EXPECT_THAT(store.entries(), ElementsAre(testing::Key("after")));
}

TEST_F(PreferenceStoreTest, FramesCommitUnlessHeldAndPauseAndQuitAlways) {
  reopen();
  Application::start();
  store.setInt("coins", 1);
  // Setting a value alone writes nothing; the end of a frame does.
  EXPECT_EQ(coinsOnDisk(), 0);
  FrameLoop::step(0.02f);
  EXPECT_EQ(coinsOnDisk(), 1);

  // While the returned object exists, frames leave changes uncommitted; resetting it lets the next
  // frame write them.
  auto hold = store.hold();
  store.setInt("coins", 2);
  FrameLoop::step(0.02f);
  EXPECT_EQ(coinsOnDisk(), 1);
  hold.reset();
  FrameLoop::step(0.02f);
  EXPECT_EQ(coinsOnDisk(), 2);

  hold = store.hold();
  store.setInt("coins", 3);
  // A paused or quitting game may get no further frame, so both must save in spite of the hold.
  Application::setPaused(true);
  EXPECT_EQ(coinsOnDisk(), 3);
  store.setInt("coins", 4);
  Application::quit();
  EXPECT_EQ(coinsOnDisk(), 4);
}

TEST_F(PreferenceStoreTest, AFrameWithoutChangesDoesNotTouchTheDisk) {
  saveCoins(5);
  reopen();
  // Setting the value already stored is no change. A write would go through the write-ahead log,
  // so the absence of that file shows that nothing was written.
  store.setInt("coins", 5);
  store.commitFrame();
  EXPECT_FALSE(fs::exists(folder / "prefs.db-wal"));
}

TEST_F(PreferenceStoreTest, ADamagedFileWithoutARowThatCanBeReadIsKeptAndTheGameStartsFresh) {
  // The header, and the page that holds the table.
  const struct {
    int offset;
    const char* keptAs;
  } damages[] = {{0, "prefs.db.damaged"}, {4096, "prefs.db.damaged-2"}};
  // The folder is not cleared between rounds. The first damaged file therefore still holds its
  // name in the second round, and the next one is kept with -2.
  saveCoins(5);
  for (const auto& [offset, keptAs] : damages) {
    // Opened for reading and writing, which keeps the rest of the file; the temporary stream
    // closes, and so flushes, at the end of the statement.
    std::fstream(database).seekp(offset) << std::string(64, 'x');
    reopen();
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(keptAs)));
    EXPECT_TRUE(fs::exists(folder / keptAs));
    EXPECT_THAT(store.entries(), IsEmpty());
    // Writes a sound file again, which the next round damages at its own offset.
    saveCoins(6);
    EXPECT_EQ(coinsOnDisk(), 6);
  }
}

/// The pages of a table or an index, and how many rows or keys each of them holds, leaves only.
std::vector<std::pair<int, int>> leavesOf(const fs::path& path, const char* name) {
  Database file(path, Database::Access::FileOnlyRead);
  // `dbstat` is SQLite's table of its own pages. There is no sorting, so the leaves come in the
  // order in which it walks the tree, and picking the second leaf relies on that.
  auto pages = file.prepare("SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = 'leaf'");
  pages.bind(1, std::string(name));
  std::vector<std::pair<int, int>> leaves;
  while (pages.step()) leaves.emplace_back(std::get<int>(*pages.column(0)), std::get<int>(*pages.column(1)));
  return leaves;
}

void spoilPage(const fs::path& path, int page) {
  constexpr int pageSize = 4096;
  // Page numbers start at 1, so page 3 begins at byte 8192. Opening with `in` as well as `out`
  // keeps the other pages, where `out` alone would empty the file.
  std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp((page - 1) * pageSize)
      << std::string(pageSize, 'x');
}

class DamagedSaveTest : public PreferenceStoreTest {
 protected:
  static constexpr int rows = 231;

  /// A merge save of player level 4 with 12.3K coins and 77 gems, and the units on its grid.
  void saveAMergeGame() {
    reopen();
    store.setInt("level", 4);
    store.setFloat("coins", 12'300);
    store.setFloat("gems", 77);
    // Starting at 3 leaves room for the three values above: 3 and the 228 cells from 3 to 230 make
    // 231 rows.
    for (int cell = 3; cell < rows; ++cell) store.setString(fmt::format("grid{}", cell), std::string(40, 'u'));
    PreferenceStore::openInMemory();
  }

  void expectTheMergeGame(const Preferences& values) {
    // Type and value both have to match, so a currency must come back as a float and the level as
    // an int.
    EXPECT_EQ(values.at("level"), Preference(4));
    EXPECT_EQ(values.at("coins"), Preference(12'300.F));
    EXPECT_EQ(values.at("gems"), Preference(77.F));
  }
};

TEST_F(DamagedSaveTest, EveryRowThatCanStillBeReadIsKeptInANewFile) {
  for (const bool spoilsTable : {false, true}) {
    SCOPED_TRACE(spoilsTable ? "a page of the table" : "the index");
    fs::remove_all(folder);
    saveAMergeGame();
    int lost = 0;
    if (spoilsTable) {
      // The first leaf holds the currencies and the last the level; the second, units only.
      const auto [page, rowsOnIt] = leavesOf(database, "prefs").at(1);
      spoilPage(database, page);
      // These rows cannot be recovered: the index still lists their keys, but their values were on
      // this page.
      lost = rowsOnIt;
    } else {
      // The index SQLite makes for the primary key holds no values, so with all its leaves spoiled
      // each of the 231 rows can still be read from the table.
      for (const auto& [page, keysOnIt] : leavesOf(database, "sqlite_autoindex_prefs_1")) spoilPage(database, page);
    }
    reopen();
    EXPECT_EQ(std::ssize(store.entries()), rows - lost);
    expectTheMergeGame(store.entries());
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(AllOf(HasSubstr("prefs.db.damaged"),
                                  HasSubstr(fmt::format("{} of its values could still be read", rows - lost)),
                                  HasSubstr(fmt::format("{} could not", lost)))));
    const Preferences rescued = store.entries();
    PreferenceStore::openInMemory();
    // The new file must hold the same values as the store did in memory, and opening it must
    // report no damage.
    EXPECT_EQ(PreferenceStore(folder).entries(), rescued);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(fs::exists(folder / "prefs.db.damaged"));
  }
}

TEST_F(DamagedSaveTest, WhatCouldStillBeReadWaitsInMemoryWhileTheDiskIsFullAndAgainAfterAQuit) {
  saveAMergeGame();
  for (const auto& [page, keysOnIt] : leavesOf(database, "sqlite_autoindex_prefs_1")) spoilPage(database, page);
  {
    const FullDisk full;
    reopen();
    expectTheMergeGame(store.entries());
    EXPECT_FALSE(store.commit());
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(HasSubstr("231 of its values could still be read and are kept in memory until a new file "
                                      "can hold them"),
                            HasSubstr("cannot be saved")));
    // A quit before the disk has room, and the next start finds the damaged file where it was.
    PreferenceStore::openInMemory();
    reopen();
    // The second start has to rescue the same values again, as the first could write them nowhere
    // and had to leave the damaged file in place.
    expectTheMergeGame(store.entries());
  }
  store.setInt("level", 5);
  EXPECT_TRUE(store.commit());
  PreferenceStore::openInMemory();
  const PreferenceStore restarted(folder);
  EXPECT_EQ(std::ssize(restarted.entries()), rows);
  EXPECT_EQ(restarted.getInt("level"), 5);
  // Reading all rows goes through the table and not the spoiled index, so the file set aside can
  // still be read this way.
  EXPECT_EQ(rowsIn(folder / "prefs.db.damaged").at("coins"), Preference(12'300.F));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("231 of its values could still be read and are kept in memory")));
}

TEST_F(DamagedSaveTest, AKillAtAnyMomentOfTheRescueLosesNothing) {
  saveAMergeGame();
  for (const auto& [page, cells] : leavesOf(database, "sqlite_autoindex_prefs_1")) spoilPage(database, page);
  // The last commit went only into the write-ahead log, and touched no page of the index.
  commitOnlyToTheLog(database, "UPDATE prefs NOT INDEXED SET value = 5 WHERE key = 'level'");
  killEachStartAtAnotherSystemCall([&](int systemCall) {
    // A store rather than a plain read, since after an early kill the rescue is still to be done
    // and this start must do it. It works in the folder, which the next round restores.
    const PreferenceStore survivor(folder);
    ASSERT_EQ(std::ssize(survivor.entries()), rows) << "killed at system call " << systemCall;
    ASSERT_EQ(survivor.getInt("level"), 5) << "killed at system call " << systemCall;
  });
  // The stores opened in the check report the damage they find, in this process. After the last of
  // them the file is sound, so one more start must be silent.
  errors.clear();
  reopen();
  EXPECT_EQ(store.getInt("level"), 5);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, APipeOrAFolderWhereALogShouldBeIsMovedAsideAndTheGameNeitherWaitsNorFails) {
  // Opening a pipe waits for someone at its other end, so a game that took it for a log would
  // hang.
  const auto plantPipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  // The entry inside keeps the folder from being removed as an empty one.
  const auto plantFolder = [](const fs::path& path) { fs::create_directories(path / "x"); };
  const struct {
    const char* name;
    std::function<void(const fs::path&)> plant;
  } strangers[] = {{"prefs.db-journal", plantPipe},   {"prefs.db-wal", plantPipe},   {"prefs.db-shm", plantPipe},
                   {"prefs.db-journal", plantFolder}, {"prefs.db-wal", plantFolder}, {"prefs.db-shm", plantFolder}};
  const auto playOneFrame = [&] {
    // A start that hangs is ended by SIGALRM after 10 seconds. That is no exit with code 0, so the
    // test fails instead of waiting forever.
    alarm(10);
    reopen();
    store.setInt("coins", store.getInt("coins") + 1);
    _exit(store.commit() && errors.empty() ? 0 : 1);
  };
  for (const auto& [name, plant] : strangers) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    saveCoins(5);
    plant(folder / name);
    // Runs in a child process, where the alarm and `_exit` do not touch the test itself. Success
    // there means that the commit worked and no failure was logged.
    EXPECT_EXIT(playOneFrame(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(coinsOnDisk(), 6);
    EXPECT_TRUE(fs::exists(folder / fmt::format("{}.not-a-file", name)));
  }
}

TEST_F(PreferenceStoreTest, APipeWhereALogShouldBeThatCannotBeMovedAsideStopsSavingAtOnceAndSaysSo) {
  saveCoins(5);
  ASSERT_EQ(mkfifo((folder / "prefs.db-journal").c_str(), 0600), 0);
  // Destroyed before the fixture, so the folder can be written to again by the time it is deleted.
  const ReadOnlyFolder readOnly(folder);
  alarm(10);
  reopen();
  // Here the alarm is set in the test's own process and must be called off once the opening has
  // returned.
  alarm(0);
  // Failing directly after the start, with no value set and no commit tried.
  EXPECT_TRUE(store.isFailing());
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("prefs.db-journal is not a file"))));
}

TEST_F(PreferenceStoreTest, ASharedMemoryFileThatCannotBeWrittenOrShrinksUnderTheGameNeitherStopsNorKillsIt) {
  const fs::path shared = folder / "prefs.db-shm";
  const struct {
    const char* what;
    fs::perms permissions;
    bool shrinksWhilePlaying;
  } files[] = {
      {"read-only", fs::perms{0444}, false},
      {"writable", fs::perms{0666}, false},
      {"shrunk while the game plays", fs::perms{0666}, true},
  };
  for (const auto& file : files) {
    // SQLite maps this file in regions of 32768 bytes, so the sizes cover one shorter than a
    // region and one exactly as long.
    for (const size_t size : {size_t{100}, size_t{32768}}) {
      SCOPED_TRACE(fmt::format("{}, {} bytes", file.what, size));
      fs::remove_all(folder);
      writeByHand(database, "PRAGMA journal_mode = WAL; INSERT INTO prefs VALUES('coins', 5)");
      std::ofstream(shared, std::ios::binary) << std::string(size, '\x5a');
      fs::permissions(shared, file.permissions);
      // The save itself is the player's.
      ASSERT_EQ(chown(database.c_str(), AnotherUser::id(), -1), 0);
      const auto playTwoFrames = [&] {
        // Root would write a read-only file regardless.
        const FolderPermissions anotherUser(folder, fs::perms{0777});
        reopen();
        store.setInt("coins", store.getInt("coins") + 1);
        bool saved = store.commit();
        // Touching a mapped page past the new end of a file raises SIGBUS, which would kill the
        // process and so not count as an exit with code 0.
        if (file.shrinksWhilePlaying) fs::resize_file(shared, 0);
        store.setInt("coins", store.getInt("coins") + 1);
        // The commit stands first so that it runs even when the earlier one failed.
        saved = store.commit() && saved;
        _exit(saved && errors.empty() ? 0 : 1);
      };
      EXPECT_EXIT(playTwoFrames(), testing::ExitedWithCode(0), "");
      // 5 from the planted save and 1 from each of the two frames.
      EXPECT_EQ(coinsOnDisk(), 7);
    }
  }
}

TEST_F(PreferenceStoreTest, APipeInPlaceOfTheFileIsSetAsideAndTheGameStartsFresh) {
  fs::create_directories(folder);
  ASSERT_EQ(mkfifo(database.c_str(), 0600), 0);
  reopen();
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("not a regular file")));
  saveCoins(6);
  EXPECT_EQ(coinsOnDisk(), 6);
}

/// Each file of a folder by name, with a hash of its bytes.
std::map<std::string, size_t> filesIn(const fs::path& folder) {
  std::map<std::string, size_t> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files.emplace(entry.path().filename(), std::hash<std::string>()(bytesOf(entry.path())));
  }
  return files;
}

TEST_F(PreferenceStoreTest, ALinkInPlaceOfTheFileIsOnlyReadAndAFileOfOurOwnTakesItsPlace) {
  const fs::path outside = folder.string() + " outside";
  const fs::path elsewhere = outside / "prefs.db";
  const struct {
    const char* what;
    std::function<void()> plant;
    int coins;
  } links[] = {
      {"a link to a save", [&] { writeByHand(elsewhere, "INSERT INTO prefs VALUES('coins', 5)"); }, 5},
      {"a link to a save whose last commit is in its log",
       [&] {
         writeByHand(elsewhere, "PRAGMA journal_mode = WAL; INSERT INTO prefs VALUES('coins', 5)");
         commitOnlyToTheLog(elsewhere, "UPDATE prefs SET value = 7 WHERE key = 'coins'");
       },
       7},
      {"a link to nothing", [] {}, 0},
  };
  for (const auto& [what, plant, coins] : links) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directories(outside);
    fs::create_directories(folder);
    plant();
    fs::create_symlink(elsewhere, database);
    // Taken after planting, so the log is part of what must stay as it was: reading the save may
    // not move its commits into the file.
    const auto outsideBefore = filesIn(outside);
    errors.clear();
    reopen();
    EXPECT_EQ(store.getInt("coins"), coins);
    store.setInt("coins", 6);
    EXPECT_TRUE(store.commit());
    PreferenceStore::openInMemory();
    EXPECT_EQ(filesIn(outside), outsideBefore);
    // Looks at the entry itself. A plain status would follow a link and call its target a regular
    // file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(database)));
    EXPECT_EQ(coinsOnDisk(), 6);
    if (coins != 0) {
      EXPECT_THAT(errors, IsEmpty());
      // The copy must include commits from the log, so in the second case it says 7 although the
      // linked file alone says 5.
      EXPECT_EQ(rowsIn(folder / "prefs.db.linked").at("coins"), Preference(coins));
    }
  }
  fs::remove_all(outside);
}

TEST_F(PreferenceStoreTest, ASaveThatIsNotTheGamesOwnToWriteIsOnlyReadAndAFileOfItsOwnTakesItsPlace) {
  const fs::path outside = folder.string() + " outside";
  const struct {
    const char* what;
    std::function<void()> plant;
    const char* keptAs;
  } saves[] = {
      {"another name of another folder's save",
       [&] {
         writeByHand(outside / "prefs.db", "INSERT INTO prefs VALUES('coins', 5)");
         fs::create_hard_link(outside / "prefs.db", database);
       },
       "prefs.db.linked"},
      // The player's own, made read-only, or the game was once run by another user, such as root.
      {"a read-only save",
       [&] {
         writeByHand(database, "INSERT INTO prefs VALUES('coins', 5)");
         fs::permissions(database, fs::perms{0444});
       },
       "prefs.db.not-ours"},
      {"another user's save",
       [&] {
         writeByHand(database, "INSERT INTO prefs VALUES('coins', 5)");
         // One more than the id the player runs under below, so the file belongs to neither the
         // player nor the user who planted it.
         ASSERT_EQ(chown(database.c_str(), AnotherUser::id() + 1, -1), 0);
       },
       "prefs.db.not-ours"},
      {"a save whose log is another user's",
       [&] {
         writeByHand(database, "PRAGMA journal_mode = WAL; INSERT INTO prefs VALUES('coins', 4)");
         commitOnlyToTheLog(database, "UPDATE prefs SET value = 5 WHERE key = 'coins'");
         // The save itself is the player's here, so its log alone is the reason to set it aside.
         ASSERT_EQ(chown(database.c_str(), AnotherUser::id(), -1), 0);
         ASSERT_EQ(chown((database.string() + "-wal").c_str(), AnotherUser::id() + 1, -1), 0);
       },
       "prefs.db.not-ours"},
  };
  for (const auto& [what, plant, keptAs] : saves) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    fs::remove_all(outside);
    fs::create_directories(folder);
    plant();
    const auto outsideBefore = fs::exists(outside) ? filesIn(outside) : decltype(filesIn(outside)){};
    // A copy of a save without a log holds its very bytes.
    const bool hasLog = fs::exists(database.string() + "-wal");
    const size_t bytesBefore = std::hash<std::string>()(bytesOf(database));
    {
      const FolderPermissions player(folder, fs::perms{0777});
      reopen();
      EXPECT_EQ(store.getInt("coins"), 5);
      store.setInt("coins", 6);
      EXPECT_TRUE(store.commit());
      PreferenceStore::openInMemory();
      struct stat ours {};
      ASSERT_EQ(lstat(database.c_str(), &ours), 0);
      // The file in place must be a new one, made by the player, and with a link count of 1 it
      // shares its contents with no other name.
      EXPECT_EQ(ours.st_uid, AnotherUser::id());
      EXPECT_EQ(ours.st_nlink, 1U);
    }
    EXPECT_EQ(coinsOnDisk(), 6);
    EXPECT_EQ(rowsIn(folder / keptAs).at("coins"), Preference(5));
    if (fs::exists(outside)) {
      EXPECT_EQ(filesIn(outside), outsideBefore);
    } else if (!hasLog) {
      EXPECT_EQ(std::hash<std::string>()(bytesOf(folder / keptAs)), bytesBefore);
    }
    EXPECT_THAT(std::exchange(errors, {}), IsEmpty());
  }
  fs::remove_all(outside);
}

/// The log of a save of our layout at level 1 whose last run, which went to level 2, was killed.
std::string anotherSavesLog(const fs::path& other) {
  writeByHand(other / "prefs.db", "PRAGMA journal_mode = WAL; INSERT INTO prefs VALUES('level', 1), ('coins', 99)");
  commitOnlyToTheLog(other / "prefs.db", "UPDATE prefs SET value = 2 WHERE key = 'level'");
  // The log is read before the folder goes; the caller plants its bytes beside a different save.
  std::string log = bytesOf(other / "prefs.db-wal");
  fs::remove_all(other);
  return log;
}

TEST_F(PreferenceStoreTest, ALogFoundAtTheStartIsAppliedOnlyOnceACopyOfTheSaveWithoutItIsKept) {
  // The player's save at level 4, and beside it the log of another save of the same layout, whose last run was killed.
  const std::string otherLog = anotherSavesLog(folder.string() + " other");
  const struct {
    const char* what;
    std::function<std::shared_ptr<void>()> trouble;
  } starts[] = {
      {"on a disk with room", [] { return nullptr; }},
      {"on a full disk", [] { return std::make_shared<FullDisk>(); }},
  };
  for (const auto& [what, trouble] : starts) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    writeByHand(database, "INSERT INTO prefs VALUES('level', 4), ('coins', 7)");
    const std::string players = bytesOf(database);
    // A write-ahead log holds whole pages and does not name the save it belongs to, so SQLite
    // applies this one to the player's file as well. That is why level 2 is read below and not 4.
    std::ofstream(database.string() + "-wal", std::ios::binary) << otherLog;
    {
      auto meanwhile = trouble();
      reopen();
      EXPECT_EQ(store.getInt("level"), 2);
      store.setInt("level", 3);
      // Saving must wait until the copy is kept: on the full disk the copy fails, so the commit
      // has to fail too, and the player's level 4 is not yet overwritten.
      EXPECT_EQ(store.commit(), meanwhile == nullptr);
      EXPECT_EQ(fs::exists(folder / "prefs.db.before-log"), meanwhile == nullptr);
    }
    EXPECT_TRUE(store.commit());
    PreferenceStore::openInMemory();
    EXPECT_TRUE(bytesOf(folder / "prefs.db.before-log") == players);
    EXPECT_EQ(rowsIn(folder / "prefs.db.before-log").at("level"), Preference(4));
    EXPECT_TRUE(bytesOf(folder / "prefs.db.before-log.wal") == otherLog);
    EXPECT_EQ(PreferenceStore(folder).getInt("level"), 3);
    // The round on the full disk rightly complains about saving; with that message removed,
    // anything left is unexpected.
    std::erase_if(errors, [](const std::string& error) { return error.find("cannot be saved") != std::string::npos; });
    EXPECT_THAT(std::exchange(errors, {}), IsEmpty());
  }
}

TEST_F(PreferenceStoreTest, ASaveWithBothKindsOfLogBesideItIsReadAndEachLogIsKept) {
  const std::string otherLog = anotherSavesLog(folder.string() + " other");
  writeByHand(database, "INSERT INTO prefs VALUES('level', 4), ('coins', 7)");
  std::ofstream(database.string() + "-wal", std::ios::binary) << otherLog;
  // These bytes do not form a valid rollback journal, so there is nothing in them to undo, but the
  // file is still to be kept as found.
  std::ofstream(database.string() + "-journal", std::ios::binary) << "no journal";
  reopen();
  EXPECT_EQ(store.getInt("level"), 2);
  store.setInt("level", 3);
  EXPECT_TRUE(store.commit());
  PreferenceStore::openInMemory();
  EXPECT_EQ(rowsIn(folder / "prefs.db.before-log").at("level"), Preference(4));
  EXPECT_TRUE(bytesOf(folder / "prefs.db.before-log.wal") == otherLog);
  EXPECT_EQ(bytesOf(folder / "prefs.db.before-log.journal"), "no journal");
  EXPECT_EQ(PreferenceStore(folder).getInt("level"), 3);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, OnlyALogFoundAtTheStartIsKeptApartAndOneWithoutASaveStopsNoSaving) {
  const std::string otherLog = anotherSavesLog(folder.string() + " other");
  const struct {
    const char* what;
    const char* save;
  } starts[] = {
      {"beside the player's save", "INSERT INTO prefs VALUES('level', 4), ('coins', 7)"},
      {"where the save was deleted", nullptr},
  };
  for (const auto& [what, save] : starts) {
    SCOPED_TRACE(what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (save != nullptr) writeByHand(database, save);
    std::ofstream(database.string() + "-wal", std::ios::binary) << otherLog;
    reopen();
    store.setInt("level", 3);
    EXPECT_TRUE(store.commit());
    {
      // The commit cut short leaves the log of the game's own beside the file when its connection closes.
      const FullDisk meanwhile;
      store.setInt("level", 5);
      EXPECT_FALSE(store.commit());
    }
    store.setInt("level", 6);
    EXPECT_TRUE(store.commit());
    PreferenceStore::openInMemory();
    // The store's own log, left by the failed commit, must neither replace the copy of the one
    // found at the start nor be mixed up with it.
    EXPECT_TRUE(bytesOf(folder / "prefs.db.before-log.wal") == otherLog);
    // The copy of the save is the player's, and of a log alone there is none.
    EXPECT_EQ(fs::exists(folder / "prefs.db.before-log"), save != nullptr);
    if (save != nullptr) {
      EXPECT_EQ(rowsIn(folder / "prefs.db.before-log").at("level"), Preference(4));
    }
    EXPECT_EQ(PreferenceStore(folder).getInt("level"), 6);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot be saved")));
  }
}

TEST_F(PreferenceStoreTest, AFailingDiskIsReportedOnceAndTriedAgain) {
  const auto playWhile = [&](const std::function<std::shared_ptr<void>()>& breakDisk, const char* problem) {
    saveCoins(5);
    // The disk breaks after the save is written and before the store opens it, so the trouble is
    // met at the start.
    auto trouble = breakDisk();
    reopen();
    store.setInt("coins", store.getInt("coins") + 1);
    const bool committed = store.commit();
    for (int frame = 0; frame < 200; ++frame) store.commitFrame();
    trouble.reset();
    EXPECT_FALSE(committed);
    // Read after the trouble has ended but before another frame, so it shows that nothing got
    // through meanwhile.
    EXPECT_EQ(coinsOnDisk(), 5);

    // Nobody asks for a commit here: the frames alone have to try again and bring the 6 to disk,
    // after 200 frames of failing.
    for (int frame = 0; frame < 200; ++frame) store.commitFrame();
    EXPECT_EQ(coinsOnDisk(), 6);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr(problem))));
  };
  playWhile([] { return std::make_shared<FullDisk>(); }, "");
  playWhile(
      [&] {
        // The save is the player's own, and only its folder takes nothing.
        EXPECT_EQ(chown(database.c_str(), AnotherUser::id(), -1), 0);
        return std::make_shared<ReadOnlyFolder>(folder);
      },
      "may not be written to: Permission denied");
}

TEST_F(PreferenceStoreTest, TheLastCommitBeforeACrashIsReadEvenFromAFailingDisk) {
  // The child is killed straight after its first commit without closing the file, so the 7 may be
  // in the log alone. Reading it must not depend on creating helper files beside the save.
  playUntilKilled(0, [&] { store.setInt("coins", 7); });
  int coins = 0;
  {
    const FullDisk full;
    coins = coinsOnDisk();
  }
  EXPECT_EQ(coins, 7);
  const ReadOnlyFolder readOnly(folder);
  EXPECT_EQ(coinsOnDisk(), 7);
}

TEST_F(PreferenceStoreTest, ASecondInstanceIsRefused) {
  const auto startAnother = [&] {
    try {
      reopen();
    } catch (const SaveFolderInUse& refusal) {
      // EXPECT_EXIT compares its pattern with what the child prints to stderr. If nothing is
      // thrown the lambda returns, which fails the test.
      std::fputs(refusal.what(), stderr);
      _exit(1);
    }
  };
  // The second folder can be written to, but not read.
  for (const fs::perms permissions : {fs::perms{0755}, fs::perms{0333}}) {
    SCOPED_TRACE(static_cast<int>(permissions));
    fs::create_directories(folder);
    const FolderPermissions lockedDown(folder, permissions);
    reopen();
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(1), "already running");
    // Nor can a store beside it read the live save, which it could find torn and rescue as damaged.
    EXPECT_THROW(const PreferenceStore beside(folder), SaveFolderInUse);
    PreferenceStore::openInMemory();
  }
  // Once the first store has left the folder, another may open it.
  EXPECT_NO_THROW(const PreferenceStore beside(folder));
}

TEST_F(PreferenceStoreTest, ATransferIsWholeOrAbsentAfterAKill) {
  constexpr int total = 1'000'000'000;
  saveCoins(total);
  RandomGenerator random(1);
  int previouslySpent = 0;
  for (int round = 0; round < 100; ++round) {
    // A frame moves 3 from one value to the other in two steps. After the first frame the save
    // reads 999,999,997 and 3, and a transfer saved by half would break the sum.
    playUntilKilled(random.range(0, 20'000), [&] {
      store.setInt("coins", store.getInt("coins") - 3);
      store.setInt("spent", store.getInt("spent") + 3);
    });
    const PreferenceStore survivor(folder);
    ASSERT_EQ(survivor.getInt("coins") + survivor.getInt("spent"), total);
    // The kill comes after the first commit of a round, so at least one more transfer must have
    // lasted. `std::exchange` compares with the previous round's amount and stores the new one.
    ASSERT_GT(survivor.getInt("spent"), std::exchange(previouslySpent, survivor.getInt("spent")));
  }
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace brisk
