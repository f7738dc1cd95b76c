/*
 * Appends text to a file of bounded size through a raw descriptor, and collects it in _heldBack
 * while there is none. A write without a descriptor first tries to open the file again; open
 * checks the path, takes up the file's present size and flushes what was held back. append moves a
 * full file aside before it writes. A negative _descriptor means closed, and _bytes is compared
 * with the bound.
 */
#include "Engine/Host/LogFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/RegularFile.h"

namespace brisk {

LogFile::LogFile(std::filesystem::path path, size_t maxBytes, Opening opening)
    : _path(std::move(path)), _maxBytes(maxBytes), _mayOpen(opening == Opening::AtOnce) {
  open();
}

LogFile::~LogFile() {
  if (_descriptor >= 0) close(_descriptor);
}

void LogFile::write(std::string_view text) {
  // A text longer than the whole bound keeps only its start, so that it fits into an empty file.
  text = text.substr(0, _maxBytes);
  if (_descriptor < 0 && !open()) return holdBack(text);
  append(text);
}

void LogFile::allowOpening() {
  _mayOpen = true;
  open();
}

bool LogFile::open() {
  if (!_mayOpen) return false;
  const RegularFile::Owning own = RegularFile::makeOwn(_path);
  if (own.problem) {
    if (!std::exchange(_hasNamedRefusal, true)) {
      EngineLog::warning(fmt::format("Nothing is written to {} yet: {}.", _path.string(), *own.problem));
    }
    return false;
  }
  if (own.replaced) {
    EngineLog::warning(
        fmt::format("{}: {}, so what it held goes on in a file of the game's own, and the old file is "
                    "left as it was.",
                    _path.string(), *own.replaced));
  }
  // With O_APPEND each write goes to the current end, also after startAfresh has cut the file to
  // nothing.
  const RegularFile::Opening file = RegularFile::open(_path, O_WRONLY | O_APPEND | O_CREAT);
  if (!file.isOpen()) {
    if (file.outcome == RegularFile::Opening::Outcome::Refused && !std::exchange(_hasNamedRefusal, true)) {
      EngineLog::warning("Nothing is written to " + _path.string() + ": " + file.problem + ".");
    }
    return false;
  }
  _descriptor = file.descriptor;
  struct stat status {};
  _bytes = fstat(_descriptor, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
  // _heldBack is emptied before append runs, as append may start a new file and come back here,
  // which would write the same text twice.
  append(std::exchange(_heldBack, {}));
  return true;
}

void LogFile::append(std::string_view text) {
  // With a bound of 100 and 90 bytes in the file, 10 more still fit, while 11 start a new file.
  if (_bytes + text.size() > _maxBytes) startAfresh();
  if (_descriptor < 0) return holdBack(text);
  // One write to a full disk must not silence the rest of the run.
  RegularFile::writeAll(_descriptor, text);
  _bytes += text.size();
}

void LogFile::holdBack(std::string_view text) {
  _heldBack += text;
  if (_heldBack.size() <= _maxBytes) return;
  // Whole lines go, the oldest first.
  const size_t lineEnd = _heldBack.find('\n', _heldBack.size() - _maxBytes - 1);
  // The search starts at the last byte that has to go: with a bound of 10 and 15 bytes held it
  // starts at index 4, and the rest of that line goes too. Without a line end from there on,
  // everything goes.
  _heldBack.erase(0, lineEnd == std::string::npos ? _heldBack.size() : lineEnd + 1);
}

void LogFile::startAfresh() {
  std::error_code kept;
  std::filesystem::rename(_path, _path.string() + ".1", kept);
  // A file that cannot be renamed is emptied in place, at the price of its old text; the count
  // restarts only if that worked.
  if (kept) {
    if (ftruncate(_descriptor, 0) == 0) _bytes = 0;
    return;
  }
  // The descriptor follows the renamed file, so it has to be closed for the next text to reach a
  // new one.
  close(std::exchange(_descriptor, -1));
  _bytes = 0;
  open();
}

}  // namespace brisk
