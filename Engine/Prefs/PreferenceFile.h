#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Prefs/Database.h"

namespace brisk {

/// The preference store's table on disk. Failures throw as those of `Database` do.
class PreferenceFile {
 public:
  explicit PreferenceFile(std::string path);

  const std::string& path() const { return _path; }

  /// Empty when there is no file yet. Changes nothing on disk but to undo a write of another version that was cut
  /// short.
  Preferences read();
  /// Renames a damaged file, with its logs, to a free name (`prefs.db.damaged`, `prefs.db.damaged-2`, ...),
  /// and returns that name.
  std::string setAside();
  /// Whether the file that `read` read is laid out otherwise than ours, so that it may refuse or change our writes.
  /// Nothing is written into such a file until `replaceWith` has put one of our own in its place.
  bool isForeign() const { return _isForeign; }
  /// Writes `values` into a new file of our own, keeps a copy of the old one, with its write-ahead log folded in, under
  /// a free name (`prefs.db.other-version`, `prefs.db.other-version-2`, ...), and puts the new one in its place.
  /// Returns the copy's name.
  std::string replaceWith(const Preferences& values);
  /// One transaction. The table is emptied first when `clearFirst` is set.
  void write(const Preferences& values, const std::set<std::string, std::less<>>& changedKeys, bool clearFirst);

 private:
  Database& connect();
  /// Where a carry-over writes the new file before it puts it in place: `prefs.db.new`, or `prefs.db.new-2`, ... when
  /// something that is not a file stands there.
  std::string scratchName() const;
  /// The first name of the file's own followed by `.kind`, `.kind-2`, ... that is not taken.
  std::string freeNameBeside(std::string_view kind) const;

  std::string _path;
  /// Opened by the first write, and again after each failure.
  std::optional<Database> _database;
  /// A file that could not be read may hold a good save, which a game begun without it must not write into.
  bool _holdsUnreadSave = false;
  bool _isForeign = false;
};

}  // namespace brisk
