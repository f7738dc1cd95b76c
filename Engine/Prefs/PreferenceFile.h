#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Prefs/Database.h"

namespace brisk {

/// The preference store's table on disk. Failures throw as those of `Database` do.
class PreferenceFile {
 public:
  /// What could still be read of a damaged file.
  struct Salvage {
    Preferences values;
    /// Rows that the file shows it held but that could not be read.
    int64_t lost = 0;
  };

  explicit PreferenceFile(std::string path);

  const std::string& path() const { return _path; }

  /// Empty when there is no file yet. Changes nothing on disk but to undo a write of another version that was cut
  /// short, and to move aside what is not a file at the name of one of the file's logs.
  Preferences read();
  /// After `read` found the file damaged: every row that can still be read through the table itself, row by row.
  /// Never throws; a file that cannot even be opened yields nothing.
  Salvage salvage();
  /// Renames a damaged file, with its logs, to a free name (`prefs.db.damaged`, `prefs.db.damaged-2`, ...),
  /// and returns that name.
  std::string setAside();

  /// Why the file must be replaced by one of our own before anything is written: our writes would land wherever a link
  /// leads, or in a file that another name, user or program keeps, or another version's layout could refuse or change
  /// them, or the file is damaged and `salvage` found rows in it. Nothing is written into such a file.
  enum class Replacement { Link, OtherVersion, NotOwn, Damaged };
  std::optional<Replacement> replacementDue() const { return _replacement; }
  /// For `NotOwn`: which name is not the game's own to write, and why.
  const std::string& whyNotOwn() const { return _whyNotOwn; }
  /// While a replacement is due: puts a file of our own that holds `values` in its place, and keeps a copy of the old
  /// one, with its write-ahead log folded in, under a free name (`prefs.db.linked`, `prefs.db.other-version`,
  /// `prefs.db.not-ours` or `prefs.db.damaged`, numbered when taken), which it returns. The old file and its logs are
  /// only read.
  std::string replaceWith(const Preferences& values);
  /// One transaction. The table is emptied first when `clearFirst` is set.
  void write(const Preferences& values, const std::set<std::string, std::less<>>& changedKeys, bool clearFirst);

 private:
  Database& connect();
  Database::Access readAccess() const;
  /// SQLite would wait for good on a pipe where a log of the file should be, fail on a folder, and write through a
  /// link: anything there but a regular file is renamed out of the way. Throws when it cannot be.
  void moveAsideWhatIsNoLog() const;
  /// Where a new file is written before it is put in place: `prefs.db.new`, or `prefs.db.new-2`, ... when something
  /// that the game did not leave there stands in the way.
  std::string scratchName() const;
  /// The first of `name`, `name-2`, ... that is not taken, nor the name of a log beside it.
  static std::string freeName(const std::string& name);
  std::optional<Replacement> replacementFor(Database& database);
  /// SQLite undoes a cut write that a rollback journal shows by writing the journal back into the file as it reads, so
  /// the file and its logs are first made the game's own (`RegularFile::makeOwn`); what they held is kept by
  /// `keepWhatWasBeforeTheLog`, and another name of one keeps it as it was. Throws when one cannot be.
  void makeOwnBeforeTheJournalGoesBack() const;
  /// A log found at the start may be another save's, copied in over ours, which SQLite cannot tell from the one that a
  /// crash of our own leaves. Before it is applied, the file as it was without it and the log are kept apart: the
  /// latest such set as `prefs.db.before-log` and `prefs.db.before-log.wal` and `.journal` (those found), names that
  /// SQLite never pairs. A log without a file, whose pages belong to none that the game could make, is kept so and
  /// removed, not applied. Only what stood there before the first connection is such a log; what a connection of our
  /// own leaves behind holds our commits. Nothing when they are kept, or when there was nothing to keep; otherwise what
  /// went wrong, and the pair waits in memory for the next try.
  std::optional<std::string> keepWhatWasBeforeTheLog();
  std::string _path;
  /// Opened by the first write, and again after each failure.
  std::optional<Database> _database;
  /// A file that could not be read may hold a good save, which a game begun without it must not write into.
  bool _holdsUnreadSave = false;
  std::optional<Replacement> _replacement;
  std::string _whyNotOwn;
  /// A link at the name, whose logs SQLite looks for beside what it leads to.
  bool _isLink = false;
  /// What `keepWhatWasBeforeTheLog` has yet to write: the file's bytes, and each log's suffix and bytes.
  struct BeforeTheLog {
    std::string file;
    std::vector<std::pair<std::string, std::string>> logs;
    bool hasJournal() const {
      return std::any_of(logs.begin(), logs.end(), [](const auto& log) { return log.first == "-journal"; });
    }
    /// Whether no file stood beside the log, which is then only kept.
    bool isAlone = false;
  };
  std::optional<BeforeTheLog> _beforeTheLog;
  /// Whether the logs found at the start have been looked for.
  bool _hasLookedForALog = false;
  /// What `replaceWith` keeps of the old file: the file as read, its write-ahead log folded in.
  std::optional<std::string> _image;
  /// Where a carry-over that failed after it had copied the old file keeps that copy, for the next try to finish.
  std::optional<std::string> _keptAs;
};

}  // namespace brisk
