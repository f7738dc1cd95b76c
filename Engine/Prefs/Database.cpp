/*
 * Wraps an SQLite connection and its prepared statements, and turns failed results into
 * exceptions. A database is opened from a file, with the access written into a URI, or in memory.
 * Statements from prepare have their parameters bound and are then stepped until step returns
 * false, which also readies them for the next run. bind and column must agree on how each kind of
 * preference is stored, above all on NaN, which travels as a blob. The type of the exception tells
 * a damaged file from other trouble.
 */
#include "Engine/Prefs/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Engine/Core/Math.h"

namespace brisk {
namespace {

// A locked file or a full disk ends as a plain runtime_error, so that only trouble with the
// content counts as damage.
[[noreturn]] void fail(int result, const char* problem) {
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedDatabase(problem);
  throw std::runtime_error(problem);
}

/// Where the system refused for want of a permission, it says so, rather than SQLite's "disk I/O error".
std::string problemOf(int result, sqlite3* connection) {
  // The low byte is the primary code: 266, a failed read, becomes 10, which is SQLITE_IOERR.
  const int primary = result & 0xff;
  const bool isSystems = primary == SQLITE_IOERR || primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN ||
                         primary == SQLITE_PERM || primary == SQLITE_AUTH;
  // This may be left over from an earlier failure, so it counts only when the result itself points
  // to the system.
  const int error = sqlite3_system_errno(connection);
  if (isSystems && (error == EACCES || error == EPERM || error == EROFS)) {
    return fmt::format("{} ({})", std::generic_category().message(error), sqlite3_errmsg(connection));
  }
  return sqlite3_errmsg(connection);
}

void check(int result, sqlite3* connection) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  fail(result, problemOf(result, connection).c_str());
}

// Escapes each byte except the slashes, so that a question mark, hash or percent sign in a path is
// not read as part of the URI's syntax: "/a b" becomes "/%61%20%62". The path is made absolute
// because what follows the two slashes would otherwise be taken for a host.
std::string uriOf(const std::string& path, Database::Access access) {
  std::string uri = "file://";
  for (const char letter : std::filesystem::absolute(path).string()) {
    uri += letter == '/' ? "/" : fmt::format("%{:02x}", static_cast<unsigned char>(letter));
  }
  switch (access) {
    case Database::Access::ReadWrite:
      return uri + "?mode=rwc";
    case Database::Access::PrivateRead:
      // This variant of SQLite's file layer takes no locks, so it can read while another
      // connection holds the file exclusively.
      return uri + "?mode=ro&vfs=unix-none";
    case Database::Access::FileOnlyRead:
      break;
  }
  // Tells SQLite that the file cannot change, so it takes no locks and leaves a journal or log
  // beside the file unread.
  return uri + "?mode=ro&immutable=1";
}

int bindValue(sqlite3_stmt* statement, int parameter, int value) {
  return sqlite3_bind_int(statement, parameter, value);
}

int bindValue(sqlite3_stmt* statement, int parameter, float value) {
  // SQLite would turn NaN into NULL, so its bits go in as a blob.
  if (std::isnan(value)) return sqlite3_bind_blob(statement, parameter, &value, sizeof value, SQLITE_TRANSIENT);
  return sqlite3_bind_double(statement, parameter, value);
}

int bindValue(sqlite3_stmt* statement, int parameter, const std::string& value) {
  // SQLite makes its own copy, as the string may be gone by the time the statement runs. The
  // explicit size keeps any zero bytes inside it.
  return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// In UTF-8, whatever the file's encoding.
std::string_view textOf(sqlite3_stmt* statement, int column) {
  // Fetched before the size, because this call may convert the text and so change its length. The
  // view lasts only until the statement is stepped or reset.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

std::string_view bytesOf(sqlite3_stmt* statement, int column) {
  // An empty blob comes back as null with a size of 0, which still makes a valid view.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

Database::Database(const std::string& path, Access access) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  // These flags are the most that is allowed. The mode in the URI takes their place, and could not
  // ask for more.
  const int result = sqlite3_open_v2(uriOf(path, access).c_str(), &connection,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check gets
  // it closed on a throw, after its message has been read.
  _connection.reset(connection);
  check(result, connection);
  // Set before the first read, so that SQLite never maps the shared-memory file at all. Only one copy of the game
  // owns a save folder, and its own reads beside this connection take no locks.
  if (access != Access::FileOnlyRead) execute("PRAGMA locking_mode = EXCLUSIVE");
}

// A private database in memory, which is gone once the connection closes.
Database::Database() : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  check(result, connection);
}

// Runs all the statements in `sql` and drops any rows they return.
void Database::execute(const char* sql) {
  check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr), _connection.get());
}

// Compiles only the first statement in `sql`. A Statement must go before its Database, since
// sqlite3_close refuses a connection that still has one.
Database::Statement Database::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr), _connection.get());
  return Statement(statement);
}

std::string Database::image() {
  sqlite3_int64 size = 0;
  // Without flags SQLite returns a copy from its own allocator, so sqlite3_free has to release it.
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                              sqlite3_free);
  if (!bytes) throw std::runtime_error("the saved game could not be copied into memory");
  return {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

Database::Statement::Statement(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

// Parameters count from 1, while columns count from 0. Binding is allowed before the first step or
// after step has returned false, and values stay bound for later runs until they are replaced.
void Database::Statement::bind(int parameter, const Preference& value) {
  sqlite3_stmt* statement = _statement.get();
  check(std::visit([&](const auto& held) { return bindValue(statement, parameter, held); }, value),
        sqlite3_db_handle(statement));
}

void Database::Statement::bindWhole(int parameter, int64_t value) {
  check(sqlite3_bind_int64(_statement.get(), parameter, value), sqlite3_db_handle(_statement.get()));
}

// A caller that stops before false leaves the query open, and SQLite then refuses new values for
// its parameters.
bool Database::Statement::step() {
  sqlite3_stmt* statement = _statement.get();
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  // The message is taken while the failure is still the connection's latest, and the reset comes
  // before the throw, so a failed statement can be run again too.
  const std::string problem = problemOf(result, sqlite3_db_handle(statement));
  sqlite3_reset(statement);
  if (result != SQLITE_DONE) fail(result, problem.c_str());
  return false;
}

int64_t Database::Statement::wholeColumn(int index) const { return sqlite3_column_int64(_statement.get(), index); }

std::optional<Preference> Database::Statement::column(int index) const {
  sqlite3_stmt* statement = _statement.get();
  // Goes by the type stored in this row, which in SQLite can differ from the column's declared
  // type.
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: {
      // Beyond an int it keeps its digits, which the preference store still reads as a number.
      const int64_t number = sqlite3_column_int64(statement, index);
      // So 7 comes back as an int, and 3000000000 as the text "3000000000".
      if (!std::in_range<int>(number)) return std::to_string(number);
      return static_cast<int>(number);
    }
    case SQLITE_FLOAT:
      return math::toFloat(sqlite3_column_double(statement, index));
    case SQLITE_TEXT:
      return std::string(textOf(statement, index));
    // A blob or NULL. Only a blob of exactly a float's size is taken for a float's bits; NULL has
    // no bytes and gives nothing.
    default: {
      const std::string_view bits = bytesOf(statement, index);
      float number = 0;
      if (bits.size() != sizeof number) return std::nullopt;
      // Copied byte by byte, because a blob's address need not be aligned for a float.
      std::memcpy(&number, bits.data(), sizeof number);
      return number;
    }
  }
}

}  // namespace brisk
