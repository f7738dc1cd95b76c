#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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
  /// Whether the file that `read` read is laid out otherwise than ours, so that it may refuse or change our writes, or
  /// is reached through a link, so that our writes would land wherever it leads. Nothing is written into such a file
  /// until `replaceWith` has put one of our own in its place.
  bool isForeign() const { return _isForeign; }
  /// Whether the name of the file is a link, which `replaceWith` replaces rather than follows.
  bool isLink() const { return _isLink; }
  /// After `read` found the file foreign, or `salvage` found rows in it: puts a file of our own that holds `values` in
  /// its place, and keeps a copy of the old one, with its write-ahead log folded in, under a free name
  /// (`prefs.db.KIND`, `prefs.db.KIND-2`, ...), which it returns. The old file and its logs are only read.
  std::string replaceWith(const Preferences& values, std::string_view kind);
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

  std::string _path;
  /// Opened by the first write, and again after each failure.
  std::optional<Database> _database;
  /// A file that could not be read may hold a good save, which a game begun without it must not write into.
  bool _holdsUnreadSave = false;
  bool _isForeign = false;
  bool _isLink = false;
  /// What `replaceWith` keeps of the old file: the file as read, its write-ahead log folded in.
  std::optional<std::string> _image;
  /// Where a carry-over that failed after it had copied the old file keeps that copy, for the next try to finish.
  std::optional<std::string> _keptAs;
};

}  // namespace brisk
