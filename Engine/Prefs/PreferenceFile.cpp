#include "Engine/Prefs/PreferenceFile.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace brisk {
namespace {

bool exists(const std::string& path) {
  std::error_code unreachableCountsAsAbsent;
  return std::filesystem::exists(path, unreachableCountsAsAbsent);
}

void verify(Database& database) {
  auto check = database.prepare("PRAGMA integrity_check(1)");
  if (!check.step() || check.column(0) != Preference("ok")) throw DamagedDatabase("it fails the integrity check");
}

constexpr const char* tableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

/// Whether the file holds our table and nothing else. Another version may have added a column, a trigger or a table,
/// which our writes would fail on or be changed by.
bool isOurs(Database& database) {
  auto schema = database.prepare("SELECT type, name, sql FROM sqlite_schema");
  int objects = 0;
  bool hasTable = false;
  while (schema.step()) {
    ++objects;
    hasTable |= schema.column(0) == Preference("table") && schema.column(1) == Preference("prefs") &&
                schema.column(2) == Preference(tableSql);
  }
  // The primary key comes with an index of its own.
  return objects == 0 || (hasTable && objects == 2);
}

void insert(Database& database, const Preferences& values, const std::set<std::string, std::less<>>& keys) {
  auto store = database.prepare("INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  for (const std::string& key : keys) {
    store.bind(1, key);
    store.bind(2, values.at(key));
    store.step();
  }
}

/// Makes the file alone hold all that was committed to it. A log that SQLite would not read, beside a file that is not
/// in WAL mode, is left as it is.
void foldLog(const std::string& path) {
  if (!exists(path + "-wal")) return;
  Database database(path, Database::Access::ReadWrite);
  auto checkpoint = database.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
  constexpr int notBusy = 0;
  if (!checkpoint.step() || checkpoint.column(0) != Preference(notBusy)) {
    throw std::runtime_error("the write-ahead log of the saved game could not be folded into it");
  }
}

Preferences readTable(Database& database) {
  Preferences values;
  const bool diedBeforeFirstCommit = !database.prepare("SELECT 1 FROM sqlite_schema").step();
  if (diedBeforeFirstCommit) return values;
  for (auto rows = database.prepare("SELECT CAST(key AS TEXT), value FROM prefs WHERE key IS NOT NULL"); rows.step();) {
    const auto key = rows.column(0);
    auto value = rows.column(1);
    if (key && value) values.emplace(std::get<std::string>(*key), std::move(*value));
  }
  return values;
}

}  // namespace

PreferenceFile::PreferenceFile(std::string path) : _path(std::move(path)) {}

Preferences PreferenceFile::read() {
  if (!exists(_path)) return {};
  // SQLite would wait for good on a pipe.
  std::error_code unreachable;
  if (!std::filesystem::is_regular_file(_path, unreachable)) throw DamagedDatabase("it is not a regular file");
  _holdsUnreadSave = true;
  // Only a run that was cut short leaves a log behind. A write-ahead log holds commits, and is read from memory. A
  // rollback journal, which another version may write, holds what a write cut short overwrote: it must go back into
  // the file before the file says what was committed, and must never be left beside a file of ours, which it would
  // overwrite in turn.
  Database::Access access = Database::Access::FileOnlyRead;
  if (exists(_path + "-wal")) {
    access = Database::Access::PrivateRead;
  } else if (std::filesystem::is_regular_file(_path + "-journal", unreachable)) {
    access = Database::Access::ReadWrite;
  }
  Database database(_path, access);
  verify(database);
  Preferences values = readTable(database);
  _isForeign = !isOurs(database);
  _holdsUnreadSave = false;
  return values;
}

std::string PreferenceFile::replaceWith(const Preferences& values) {
  const std::string sound = scratchName();
  {
    Database database(sound, Database::Access::ReadWrite);
    database.execute("BEGIN IMMEDIATE");
    database.execute(tableSql);
    std::set<std::string, std::less<>> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    insert(database, values, keys);
    database.execute("COMMIT");
  }
  // The old save stays in its place until one rename puts the new one there, so that a quit at any moment leaves a
  // whole save to start from: it is copied, not moved, and with its log folded in, so that the file holds all of it.
  // Whatever log is left must be gone by then, since SQLite would read it as the new file's own.
  foldLog(_path);
  const std::string keptAs = freeNameBeside("other-version");
  try {
    std::filesystem::copy_file(_path, keptAs);
  } catch (const std::filesystem::filesystem_error&) {
    // A copy that a full disk cut short is no save, and must not be kept under a name that says it is one.
    std::error_code alreadyGone;
    std::filesystem::remove(keptAs, alreadyGone);
    throw;
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (exists(_path + suffix)) std::filesystem::rename(_path + suffix, keptAs + suffix);
  }
  std::filesystem::rename(sound, _path);
  _isForeign = false;
  return keptAs;
}

std::string PreferenceFile::scratchName() const {
  // What a carry-over cut short left is ours to remove; anything else in the way, such as a folder, is left alone, and
  // the next name taken, so that it cannot keep the progress of a session from reaching the disk.
  std::string name = _path + ".new";
  for (int number = 2;; ++number) {
    std::error_code notOurs;
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) std::filesystem::remove(name + suffix, notOurs);
    if (!exists(name)) return name;
    name = fmt::format("{}.new-{}", _path, number);
  }
}

std::string PreferenceFile::freeNameBeside(std::string_view kind) const {
  std::string name = fmt::format("{}.{}", _path, kind);
  for (int number = 2; exists(name); ++number) name = fmt::format("{}.{}-{}", _path, kind, number);
  return name;
}

std::string PreferenceFile::setAside() {
  const std::string newPath = freeNameBeside("damaged");
  for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
    if (exists(_path + suffix)) std::filesystem::rename(_path + suffix, newPath + suffix);
  }
  _holdsUnreadSave = false;
  return newPath;
}

Database& PreferenceFile::connect() {
  if (_database) return *_database;
  if (_holdsUnreadSave) throw std::runtime_error("the file could not be read at the start, so it is left as it is");
  std::filesystem::create_directories(std::filesystem::absolute(_path).parent_path());
  Database& database = _database.emplace(_path, Database::Access::ReadWrite);
  database.execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  return database;
}

void PreferenceFile::write(const Preferences& values, const std::set<std::string, std::less<>>& changedKeys,
                           bool clearFirst) {
  try {
    Database& database = connect();
    database.execute("BEGIN IMMEDIATE");
    if (clearFirst) database.execute("DELETE FROM prefs");
    insert(database, values, changedKeys);
    database.execute("COMMIT");
  } catch (const std::runtime_error&) {
    _database.reset();
    throw;
  }
}

}  // namespace brisk
