#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Prefs/Preference.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brisk {

/// The file's contents are at fault, rather than the disk or the permissions.
class DamagedDatabase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An SQLite connection. Failures throw `DamagedDatabase` or `std::runtime_error`.
/// Closing it rolls back an unfinished transaction.
class Database {
 public:
  enum class Access {
    /// Holds the file for itself until it closes, and keeps the write-ahead log's index in its own memory rather than
    /// in a shared-memory file, which anyone who can write the folder could shrink under it or keep from growing.
    ReadWrite,
    /// Needs no shared-memory file, so it works on a full disk, and reads the write-ahead log.
    PrivateRead,
    /// Touches nothing beside the file, so it works in a read-only folder, but sees no write-ahead log.
    FileOnlyRead,
  };

  class Statement {
   public:
    /// Parameters count from 1 and columns from 0.
    void bind(int parameter, const Preference& value);
    /// A rowid, or any other whole number beyond an int.
    void bindWhole(int parameter, int64_t value);
    /// Whether a row is ready. After the last one, or a failure, the statement can run again.
    bool step();
    /// Nothing for a value that no preference is stored as.
    std::optional<Preference> column(int index) const;
    int64_t wholeColumn(int index) const;

   private:
    friend Database;
    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  };

  Database(const std::string& path, Access access);
  /// Empty, and in memory only.
  Database();

  void execute(const char* sql);
  Statement prepare(const char* sql);
  /// The bytes of a file that holds all that this one holds, its write-ahead log included.
  std::string image();

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace brisk
