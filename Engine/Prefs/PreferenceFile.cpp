#include "Engine/Prefs/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/RegularFile.h"

namespace brisk {
namespace {

namespace fs = std::filesystem;

/// What SQLite keeps beside a file, under the file's name and these.
constexpr std::array<const char*, 3> logSuffixes{"-journal", "-wal", "-shm"};

bool exists(const std::string& path) {
  std::error_code unreachableCountsAsAbsent;
  return fs::exists(path, unreachableCountsAsAbsent);
}

fs::file_type typeAt(const std::string& path) {
  std::error_code unreachableIsNone;
  return fs::symlink_status(path, unreachableIsNone).type();
}

/// Anything, a dangling link too, but what cannot be reached.
bool isTaken(const std::string& path) {
  const fs::file_type type = typeAt(path);
  return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool isPlainFile(const std::string& path) { return typeAt(path) == fs::file_type::regular; }

std::string numbered(const std::string& name, int number) {
  return number == 1 ? name : fmt::format("{}-{}", name, number);
}

/// Throws what went wrong.
void placeWhole(const std::string& target, std::string_view bytes, const std::string& scratch) {
  if (const auto problem = RegularFile::placeWhole(target, bytes, scratch)) throw std::runtime_error(*problem);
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

/// The bytes of a file of our own that holds `values`.
std::string imageHolding(const Preferences& values) {
  Database database;
  database.execute(tableSql);
  std::set<std::string, std::less<>> keys;
  for (const auto& entry : values) keys.insert(entry.first);
  insert(database, values, keys);
  return database.image();
}

/// Keeps a row unless its key or value is of a kind that no preference is stored as.
void keep(Database::Statement& row, Preferences& values) {
  const auto key = row.column(0);
  auto value = row.column(1);
  if (key && value) values.emplace(std::get<std::string>(*key), std::move(*value));
}

Preferences readTable(Database& database) {
  Preferences values;
  const bool diedBeforeFirstCommit = !database.prepare("SELECT 1 FROM sqlite_schema").step();
  if (diedBeforeFirstCommit) return values;
  for (auto rows = database.prepare("SELECT CAST(key AS TEXT), value FROM prefs WHERE key IS NOT NULL"); rows.step();) {
    keep(rows, values);
  }
  return values;
}

/// Walks a damaged table in rowid order, through the table itself, so that a damaged index is no obstacle, and one row
/// at a time, so that a damaged page costs the rows on it and no more.
class TableSalvage {
 public:
  explicit TableSalvage(Database& database)
      : _database(database),
        _next(database.prepare("SELECT rowid FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 1")),
        _row(database.prepare("SELECT CAST(key AS TEXT), value FROM prefs NOT INDEXED WHERE rowid = ?1")) {}

  PreferenceFile::Salvage run() {
    PreferenceFile::Salvage salvage;
    int64_t skipped = 0;
    std::optional<int64_t> previous;
    for (std::optional<int64_t> from = INT64_MIN; from;) {
      std::optional<int64_t> found;
      try {
        found = firstFrom(*from);
      } catch (const DamagedDatabase&) {
        if (const auto resumed = firstReadableAfter(*from)) found = firstFrom(*resumed);
        // Our table numbers its rows from 1 without gaps, so the rowids jumped over are rows lost.
        if (found) {
          const uint64_t total = static_cast<uint64_t>(skipped) + gap(previous.value_or(0), *found);
          skipped = static_cast<int64_t>(std::min<uint64_t>(total, INT64_MAX));
        }
      }
      if (!found) break;
      try {
        _row.bindWhole(1, *found);
        if (_row.step()) {
          keep(_row, salvage.values);
          _row.step();
        }
      } catch (const DamagedDatabase&) {
        ++skipped;
      }
      previous = found;
      from = *found == INT64_MAX ? std::nullopt : std::optional(*found + 1);
    }
    // The index, where it can still be read, counts the rows exactly.
    const auto counted = rowsCounted();
    salvage.lost = counted ? std::max<int64_t>(0, *counted - std::ssize(salvage.values)) : skipped;
    return salvage;
  }

 private:
  static uint64_t distance(int64_t from, int64_t to) { return static_cast<uint64_t>(to) - static_cast<uint64_t>(from); }
  /// The rowids strictly between the two, as many as an int64 holds.
  static int64_t gap(int64_t before, int64_t after) {
    if (after <= before) return 0;
    return static_cast<int64_t>(std::min<uint64_t>(distance(before, after) - 1, INT64_MAX));
  }

  /// The first rowid at `from` or after it; nothing after the last. Throws where the table is damaged.
  std::optional<int64_t> firstFrom(int64_t from) {
    _next.bindWhole(1, from);
    if (!_next.step()) return std::nullopt;
    const int64_t rowid = _next.wholeColumn(0);
    _next.step();
    return rowid;
  }

  bool canWalkFrom(int64_t from) {
    try {
      firstFrom(from);
      return true;
    } catch (const DamagedDatabase&) {
      return false;
    }
  }

  /// The first start after `failed` from which the table can be walked: steps that double until one clears the damaged
  /// page, then ones that halve back to where that page ends.
  std::optional<int64_t> firstReadableAfter(int64_t failed) {
    std::optional<int64_t> readable;
    for (uint64_t step = 1; !readable && step <= distance(failed, INT64_MAX);
         step = step > UINT64_MAX / 2 ? UINT64_MAX : 2 * step) {
      const auto probe = static_cast<int64_t>(static_cast<uint64_t>(failed) + step);
      if (canWalkFrom(probe)) {
        readable = probe;
      } else {
        failed = probe;
      }
    }
    while (readable && distance(failed, *readable) > 1) {
      const auto middle = static_cast<int64_t>(static_cast<uint64_t>(failed) + distance(failed, *readable) / 2);
      if (canWalkFrom(middle)) {
        readable = middle;
      } else {
        failed = middle;
      }
    }
    return readable;
  }

  std::optional<int64_t> rowsCounted() {
    try {
      auto count = _database.prepare("SELECT count(*) FROM prefs");
      if (count.step()) return count.wholeColumn(0);
      return std::nullopt;
    } catch (const std::runtime_error&) {
      return std::nullopt;  // Then the gaps in the rowids tell.
    }
  }

  Database& _database;
  Database::Statement _next;
  Database::Statement _row;
};

}  // namespace

PreferenceFile::PreferenceFile(std::string path) : _path(std::move(path)) {}

Database::Access PreferenceFile::readAccess() const {
  // Only a run that was cut short leaves a log behind. A write-ahead log holds commits, and is read from memory. A
  // rollback journal, which another version may write, holds what a write cut short overwrote: it must go back into
  // the file before the file says what was committed, and must never be left beside a file of ours, which it would
  // overwrite in turn. Behind a link, SQLite looks for the logs beside what the link leads to, and nothing there is
  // the game's to write.
  // A journal goes back first, a write-ahead log beside it or not; an empty one holds nothing to undo.
  std::error_code unreachable;
  if (!_isLink && isPlainFile(_path + "-journal") && fs::file_size(_path + "-journal", unreachable) > 0 &&
      !unreachable) {
    return Database::Access::ReadWrite;
  }
  const std::string file = _isLink ? fs::canonical(_path, unreachable).string() : _path;
  if (!unreachable && exists(file + "-wal")) return Database::Access::PrivateRead;
  return Database::Access::FileOnlyRead;
}

Preferences PreferenceFile::read() {
  _holdsUnreadSave = isTaken(_path);
  moveAsideWhatIsNoLog();
  if (!isTaken(_path)) return {};
  // SQLite would wait for good on a pipe, and make the file a link leads to, wherever that is.
  std::error_code unreachable;
  if (!fs::is_regular_file(_path, unreachable)) throw DamagedDatabase("it is not a regular file");
  _isLink = typeAt(_path) == fs::file_type::symlink;
  // SQLite undoes a cut write that a rollback journal shows as it reads, and so only once a copy is kept.
  if (const auto problem = keepWhatWasBeforeTheLog(); problem && _beforeTheLog->hasJournal()) {
    throw std::runtime_error(
        fmt::format("its journal is not applied until a copy of the save can be kept ({})", *problem));
  }
  if (readAccess() == Database::Access::ReadWrite) makeOwnBeforeTheJournalGoesBack();
  Database database(_path, readAccess());
  verify(database);
  Preferences values = readTable(database);
  _replacement = replacementFor(database);
  if (_replacement) _image = database.image();
  _holdsUnreadSave = false;
  return values;
}

void PreferenceFile::makeOwnBeforeTheJournalGoesBack() const {
  for (const std::string& name : {_path, _path + "-journal", _path + "-wal"}) {
    const RegularFile::Owning own = RegularFile::makeOwn(name);
    if (own.problem) {
      throw std::runtime_error(
          fmt::format("its journal is not applied until {} is a file of the game's own ({})", name, *own.problem));
    }
    if (own.replaced) {
      EngineLog::info(fmt::format(
          "{}: {}, so a file of the game's own that holds the same takes its place before the journal goes back.", name,
          *own.replaced));
    }
  }
}

std::optional<PreferenceFile::Replacement> PreferenceFile::replacementFor(Database& database) {
  if (_isLink) return Replacement::Link;
  if (!isOurs(database)) return Replacement::OtherVersion;
  // The shared-memory file is never read or written, so only the file and the logs that SQLite writes count.
  for (const std::string& name : {_path, _path + "-wal", _path + "-journal"}) {
    const auto why = RegularFile::whyNotOwn(name);
    if (!why) continue;
    std::error_code unreachable;
    if (name == _path && fs::hard_link_count(name, unreachable) > 1) return Replacement::Link;
    _whyNotOwn = fmt::format("{}: {}", name, *why);
    return Replacement::NotOwn;
  }
  return std::nullopt;
}

std::optional<std::string> PreferenceFile::keepWhatWasBeforeTheLog() {
  // Behind a link the logs lie beside what it leads to, and the copy of it that is kept holds them.
  const bool isTheStart = !std::exchange(_hasLookedForALog, true);
  if (!_beforeTheLog && !_isLink && isTheStart) {
    BeforeTheLog found{.isAlone = !isTaken(_path)};
    for (const char* suffix : {"-wal", "-journal"}) {
      std::error_code unreachable;
      if (!isPlainFile(_path + suffix) || fs::file_size(_path + suffix, unreachable) == 0 || unreachable) continue;
      auto log = RegularFile::readWhole(_path + suffix);
      if (!log) throw std::runtime_error(fmt::format("{}{} cannot be read", _path, suffix));
      found.logs.emplace_back(suffix, std::move(*log));
    }
    // A log without a file beside it, where the file was deleted, had nothing before it.
    auto file = found.isAlone ? std::string() : RegularFile::readWhole(_path);
    if (!file) throw std::runtime_error(fmt::format("{} cannot be read", _path));
    found.file = std::move(*file);
    if (!found.logs.empty()) _beforeTheLog = std::move(found);
  }
  if (!_beforeTheLog) return std::nullopt;
  const std::string copy = _path + ".before-log";
  const auto copyOf = [&](std::string_view suffix) { return copy + (suffix == "-wal" ? ".wal" : ".journal"); };
  // Of a log alone only the log is kept, and the copy of a save kept before stays.
  auto problem =
      _beforeTheLog->isAlone ? std::nullopt : RegularFile::placeWhole(copy, _beforeTheLog->file, copy + ".new");
  std::vector<std::string> logCopies;
  for (const auto& [suffix, bytes] : _beforeTheLog->logs) {
    logCopies.push_back(copyOf(suffix));
    if (!problem) problem = RegularFile::placeWhole(logCopies.back(), bytes, copy + ".new");
  }
  if (problem) return problem;
  // One set, the latest.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string logCopy = copyOf(suffix);
    if (std::find(logCopies.begin(), logCopies.end(), logCopy) == logCopies.end() && isPlainFile(logCopy)) {
      fs::remove(logCopy);
    }
  }
  const std::string logsKept = fmt::format("{}", fmt::join(logCopies, " and "));
  if (_beforeTheLog->isAlone) {
    // Its pages would be laid over a file made anew, which they do not belong to.
    for (const auto& [suffix, bytes] : _beforeTheLog->logs) fs::remove(_path + suffix);
    EngineLog::warning(
        fmt::format("A log of a saved game was found without the saved game {}. It is not applied, and is kept as {}.",
                    _path, logsKept));
  } else {
    EngineLog::warning(fmt::format(
        "The saved game {} had a log beside it, as a crash leaves one, or a save copied in over another. Its log is "
        "applied; the save as it was before it is kept as {}, and the log as {}.",
        _path, copy, logsKept));
  }
  _beforeTheLog.reset();
  return std::nullopt;
}

PreferenceFile::Salvage PreferenceFile::salvage() {
  std::error_code unreachable;
  if (!fs::is_regular_file(_path, unreachable)) return {};
  try {
    Database database(_path, readAccess());
    Salvage salvage = TableSalvage(database).run();
    try {
      if (!salvage.values.empty()) {
        _image = database.image();
        _replacement = Replacement::Damaged;
      }
    } catch (const std::runtime_error&) {
      _image.reset();  // Then `replaceWith` refuses, and the file is set aside with nothing copied.
    }
    return salvage;
  } catch (const std::runtime_error&) {
    return {};
  }
}

std::string PreferenceFile::replaceWith(const Preferences& values) {
  if (!_image || !_replacement) throw std::runtime_error("the saved game could not be copied");
  const auto kind = [&] {
    switch (*_replacement) {
      case Replacement::Link:
        return "linked";
      case Replacement::OtherVersion:
        return "other-version";
      case Replacement::NotOwn:
        return "not-ours";
      case Replacement::Damaged:
        break;
    }
    return "damaged";
  }();
  const std::string ours = imageHolding(values);
  if (!_keptAs) {
    const std::string name = freeName(fmt::format("{}.{}", _path, kind));
    placeWhole(name, *_image, scratchName());
    _keptAs = name;
  }
  const std::string& keptAs = *_keptAs;
  // Whatever log is left must be gone before our file takes the old one's place, since SQLite would read it as our
  // file's own. A file that holds all that its logs held takes that place first, so that a quit at any moment leaves
  // a whole save to start from; the logs, which that file repeats, go beside the kept copy.
  bool hasLogs = false;
  for (const char* suffix : logSuffixes) hasLogs |= isTaken(_path + suffix);
  if (hasLogs) {
    placeWhole(_path, *_image, scratchName());
    for (const char* suffix : logSuffixes) {
      if (isTaken(_path + suffix)) fs::rename(_path + suffix, keptAs + suffix);
    }
  }
  placeWhole(_path, ours, scratchName());
  _replacement.reset();
  _isLink = false;
  _holdsUnreadSave = false;
  _image.reset();
  return *std::exchange(_keptAs, std::nullopt);
}

std::string PreferenceFile::scratchName() const { return _path + ".new"; }

std::string PreferenceFile::freeName(const std::string& name) {
  for (int number = 1;; ++number) {
    const std::string candidate = numbered(name, number);
    bool isFree = !isTaken(candidate);
    for (const char* suffix : logSuffixes) isFree = isFree && !isTaken(candidate + suffix);
    if (isFree) return candidate;
  }
}

std::string PreferenceFile::setAside() {
  const std::string newPath = freeName(_path + ".damaged");
  for (const char* suffix : logSuffixes) {
    if (isTaken(_path + suffix)) fs::rename(_path + suffix, newPath + suffix);
  }
  if (isTaken(_path)) fs::rename(_path, newPath);
  _holdsUnreadSave = false;
  return newPath;
}

void PreferenceFile::moveAsideWhatIsNoLog() const {
  for (const char* suffix : logSuffixes) {
    const std::string name = _path + suffix;
    if (!isTaken(name) || isPlainFile(name)) continue;
    const std::string aside = freeName(name + ".not-a-file");
    std::error_code failure;
    fs::rename(name, aside, failure);
    if (failure) {
      throw std::runtime_error(
          fmt::format("{} is not a file and cannot be moved out of the way ({})", name, failure.message()));
    }
    EngineLog::warning(
        fmt::format("{} was not a file, and is moved to {} so that the saved game can be kept.", name, aside));
  }
}

Database& PreferenceFile::connect() {
  if (_database) return *_database;
  if (_holdsUnreadSave) throw std::runtime_error("the file could not be read at the start, so it is left as it is");
  if (const auto problem = keepWhatWasBeforeTheLog()) {
    throw std::runtime_error(
        fmt::format("the log found beside it is not applied until a copy of the save as it was "
                    "before can be kept ({})",
                    *problem));
  }
  fs::create_directories(fs::absolute(_path).parent_path());
  moveAsideWhatIsNoLog();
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
  } catch (const std::runtime_error& error) {
    _database.reset();
    // SQLite calls a file whose folder takes no log a read-only database.
    const std::string folder = fs::absolute(_path).parent_path().string();
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
      throw std::runtime_error(fmt::format("the folder {} may not be written to: {} ({})", folder,
                                           std::generic_category().message(errno), error.what()));
    }
    throw;
  }
}

}  // namespace brisk
