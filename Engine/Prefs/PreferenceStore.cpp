/*
 * Keeps the player's values in memory and brings changes to the save file in batches. Setters
 * alter `_values` and mark the key in `_changedKeys`; `commitFrame` leads to `commit`, which
 * writes what is marked or, when the file is due for replacement, carries all the values into a
 * new one. The marks are cleared after a success alone, so a failed write is tried again after a
 * wait counted in frames. Opening another folder swaps the contents of the one instance, while its
 * failure listeners stay and hear of a changed state.
 */
#include "Engine/Prefs/PreferenceStore.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Math.h"
#include "Engine/Prefs/PreferenceFile.h"

namespace brisk {
namespace {

constexpr int framesBetweenRetries = 60;
/// Up to half a minute between the tries of a carry-over.
constexpr int carryOverDoublings = 5;

// Null when the key is absent. The pointer leads into `values`, so use it before they change
// again.
const Preference* find(const Preferences& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

/// A number written as text, with nothing but blanks around it.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  while (!text.empty() && blanks.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
  while (!text.empty() && blanks.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
  // One sign: "+-1" says no number.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  Number number{};
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so the end is compared too: "12abc"
  // yields 12 but stops at the "a", and is refused.
  if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Floats compare by their bits: -0 is a change from 0, and NaN is none from NaN.
bool identical(const Preference& a, const Preference& b) {
  const float* floatA = std::get_if<float>(&a);
  const float* floatB = std::get_if<float>(&b);
  // Values of different kinds are unequal even when the numbers match, so setting the int 1 over
  // the float 1 counts as a change and is stored.
  if (floatA == nullptr || floatB == nullptr) return a == b;
  return std::bit_cast<uint32_t>(*floatA) == std::bit_cast<uint32_t>(*floatB);
}

}  // namespace

template <class Whole>
std::optional<Whole> wholeNumberIn(std::string_view text) {
  // Whole numbers beyond the precision of a double keep their digits.
  if (const auto whole = numberIn<Whole>(text)) return whole;
  // Reached by text such as "3.9" or "1e3", where the whole-number parse stops early, and by
  // digits too many for `Whole`. As an int, "3.9" gives 3 and "99999999999" gives 2147483647.
  const auto number = realNumberIn(text);
  if (!number || std::isnan(*number)) return std::nullopt;
  return math::saturate<Whole>(*number);
}

// The template's body is in this file, so another type needs its own line here to link.
template std::optional<int> wholeNumberIn(std::string_view text);
template std::optional<int64_t> wholeNumberIn(std::string_view text);

std::optional<double> realNumberIn(std::string_view text) { return numberIn<double>(text); }

PreferenceStore& PreferenceStore::instance() {
  static PreferenceStore store;
  return store;
}

void PreferenceStore::open(const std::string& saveDir) {
  // The old store must let its folder go first: opening the same folder again would otherwise meet
  // our own lock and be refused. It also means that when the new folder is in use and the
  // constructor throws, the instance is left empty and in memory.
  openInMemory();
  instance().takeOver(PreferenceStore(saveDir));
}

void PreferenceStore::openInMemory() {
  instance().commit();
  instance().takeOver(PreferenceStore());
}

void PreferenceStore::takeOver(PreferenceStore&& next) {
  // The listeners travel through `next`, because the assignment below overwrites every member.
  // `lastHeard` goes with them, so `announceFailing` compares the new store's state with what they
  // were told about the old one. Holds on the old store are dropped and do not delay the new one.
  next._failing = std::move(_failing);
  _file.reset();  // Closed before the folder is let go, which the assignment does first.
  *this = std::move(next);
  announceFailing();
}

// Defaulted here and not in the header, where `PreferenceFile` is only declared: the `unique_ptr`
// needs the complete type to destroy it.
PreferenceStore::PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& saveDir)
    : _folder(SaveFolder(saveDir)), _file(std::make_unique<PreferenceFile>(saveDir + "/prefs.db")) {
  // Only loading is caught. `SaveFolderInUse` is a `runtime_error` too, but it comes from the
  // initializers above, so it reaches the caller before prefs.db is touched.
  try {
    load();
  } catch (const std::runtime_error& error) {
    noteFailure(error.what());
  }
}

void PreferenceStore::load() {
  try {
    _values = _file->read();
  } catch (const DamagedDatabase& damage) {
    rescue(damage.what());
    return;
  }
  // Comes after the read, since it writes `_values` into the new file. If it throws, the values
  // are already in memory and a later `commit` tries again.
  if (_file->replacementDue()) carryOver();
}

void PreferenceStore::rescue(std::string_view damage) {
  auto [values, lost] = _file->salvage();
  if (values.empty()) {
    const std::string keptAs = _file->setAside();
    EngineLog::error(fmt::format("The saved game {} is damaged ({}). It is kept as {}, and the game starts fresh.",
                                 _file->path(), damage, keptAs));
    return;
  }
  _values = std::move(values);
  if (!_file->replacementDue()) {
    // No copy of it could be made: it is set aside as it is, and what could be read waits in memory as any change does.
    const std::string keptAs = _file->setAside();
    // The new file will hold none of these, and a write is told just the marked keys, so each
    // salvaged value has to count as changed.
    for (const auto& entry : _values) _changedKeys.insert(entry.first);
    EngineLog::error(fmt::format(
        "The saved game {} is damaged ({}). It is kept as {}; {} of its values could still be read and are kept in "
        "memory until a new file can hold them, {} could not.",
        _file->path(), damage, keptAs, _values.size(), lost));
    return;
  }
  try {
    const std::string keptAs = _file->replaceWith(_values);
    EngineLog::error(
        fmt::format("The saved game {} is damaged ({}). It is kept as {}; {} of its values could still be read and are "
                    "kept in a new file, {} could not.",
                    _file->path(), damage, keptAs, _values.size(), lost));
  } catch (const std::runtime_error& error) {
    // Until a file of our own holds them, the damaged file stays where a start after a quit salvages it again.
    EngineLog::error(fmt::format(
        "The saved game {} is damaged ({}). {} of its values could still be read and are kept in memory until a new "
        "file can hold them ({}), {} could not; the damaged file stays where it is until then.",
        _file->path(), damage, _values.size(), error.what(), lost));
  }
}

void PreferenceStore::carryOver() {
  // The caller must have checked that a replacement is due. Both facts are taken before
  // `replaceWith` settles the matter; if that throws, nothing is logged here and the caller deals
  // with the failure.
  const PreferenceFile::Replacement replacement = *_file->replacementDue();
  const std::string whyNotOwn = _file->whyNotOwn();
  const std::string keptAs = _file->replaceWith(_values);
  switch (replacement) {
    case PreferenceFile::Replacement::Link:
      EngineLog::info(
          fmt::format("The saved game {} is a link, or another name of a file that is kept elsewhere too, and what it "
                      "holds is only read. A copy is kept as {}, and what it holds is saved anew in a file of the "
                      "game's own.",
                      _file->path(), keptAs));
      return;
    case PreferenceFile::Replacement::OtherVersion:
      EngineLog::info(
          fmt::format("The saved game {} is laid out as another version lays it out. It is kept as {}, and "
                      "what it holds is saved anew.",
                      _file->path(), keptAs));
      return;
    case PreferenceFile::Replacement::NotOwn:
      EngineLog::info(
          fmt::format("The saved game {} is not the game's own to write ({}), and is only read. It is kept as {}, and "
                      "what it holds is saved anew in a file of the game's own.",
                      _file->path(), whyNotOwn, keptAs));
      return;
    case PreferenceFile::Replacement::Damaged:
      EngineLog::info(fmt::format(
          "What could still be read of the damaged save {} is now kept in a new file, and the damaged file as {}.",
          _file->path(), keptAs));
      return;
  }
}

// Another version, or a hand, may have stored a value as another kind: it is read by what it says.

int PreferenceStore::getInt(std::string_view key, int fallback) const {
  const Preference* value = find(_values, key);
  if (value == nullptr) return fallback;
  if (const int* number = std::get_if<int>(value)) return *number;
  if (const float* number = std::get_if<float>(value)) return math::toInt(*number);
  return wholeNumberIn<int>(std::get<std::string>(*value)).value_or(fallback);
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
  const Preference* value = find(_values, key);
  if (value == nullptr) return fallback;
  if (const float* number = std::get_if<float>(value)) return *number;
  // A float holds whole numbers exactly up to 16777216; beyond that they may round, so 16777217
  // reads as 16777216.
  if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
  const auto number = numberIn<double>(std::get<std::string>(*value));
  return number ? math::toFloat(*number) : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
  const Preference* value = find(_values, key);
  if (value == nullptr) return std::string(fallback);
  if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
  // The shortest text that reads back as the same float: 0.1f gives "0.1".
  if (const float* number = std::get_if<float>(value)) return fmt::format("{}", *number);
  return std::get<std::string>(*value);
}

void PreferenceStore::setInt(std::string_view key, int value) { set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }
void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, Preference value) {
  const auto existing = _values.find(key);
  // Setting a value that is already there marks nothing, so code may set the same value each frame
  // without causing a write.
  if (existing != _values.end() && identical(existing->second, value)) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changedKeys.emplace(key);
}

void PreferenceStore::deleteAll() {
  _values.clear();
  // The marks belong to values that are gone. Keys set after this are marked anew and are written
  // along with the clearing.
  _changedKeys.clear();
  _wasCleared = true;
}

bool PreferenceStore::hasUnsavedChanges() const {
  return _wasCleared || !_changedKeys.empty() || (_file && _file->replacementDue());
}

bool PreferenceStore::commit() {
  // Comes before the check for changes, since a `finish` may set values that belong in this very
  // write.
  finishHolds();
  if (!hasUnsavedChanges()) return true;
  try {
    if (_file && _file->replacementDue()) {
      carryOver();
    } else if (_file) {
      _file->write(_values, _changedKeys, _wasCleared);
    }
  } catch (const std::runtime_error& error) {
    noteFailure(error.what());
    return false;
  }
  // In memory there is no file to write, and the marks are cleared all the same. A failure returns
  // before this point and keeps them for the next try.
  _changedKeys.clear();
  _wasCleared = false;
  _framesUntilRetry = 0;
  _failedCarryOvers = 0;
  if (_isFailing) EngineLog::info("Saving works again.");
  setFailing(false);
  return true;
}

void PreferenceStore::commitFrame() {
  // A hold let go during this frame no longer counts, so its changes are written now. The wait
  // after a failure runs down during holds as well.
  std::erase_if(_holds, [](const auto& hold) { return hold.expired(); });
  if (_framesUntilRetry > 0) {
    --_framesUntilRetry;
  } else if (_holds.empty()) {
    commit();
  }
}

PreferenceStore::Hold PreferenceStore::hold(std::function<void()> finish) {
  auto hold = std::make_shared<const std::function<void()>>(std::move(finish));
  // The store keeps a weak reference, so the hold ends with the caller's last copy. Letting it go
  // does not call `finish`.
  _holds.push_back(hold);
  return hold;
}

void PreferenceStore::finishHolds() const {
  const auto holds = _holds;  // Finishing one may begin another.
  for (const auto& hold : holds) {
    // A hold stays listed after its `finish` has run, so each further `commit` calls it again
    // while the hold lives: it must bear repeating, and must not call `commit` itself.
    if (const auto finish = hold.lock(); finish && *finish) (*finish)();
  }
}

void PreferenceStore::noteFailure(std::string_view problem) {
  // A carry-over writes whole files, so a disk that keeps refusing one is asked less and less often.
  _framesUntilRetry = framesBetweenRetries;
  // Successive failed carry-overs wait 60, 120, 240, 480, 960 and then 1920 frames, which is 32
  // seconds at 60 frames a second. The wait is set before the return below, so that repeated
  // failures are spaced out too, though only the first is logged.
  if (_file && _file->replacementDue()) _framesUntilRetry <<= std::min(_failedCarryOvers++, carryOverDoublings);
  if (_isFailing) return;
  EngineLog::error(
      fmt::format("Progress cannot be saved to {}: {}. The game plays on and keeps trying.", _file->path(), problem));
  setFailing(true);
}

void PreferenceStore::setFailing(bool isFailing) {
  _isFailing = isFailing;
  announceFailing();
}

PreferenceStore::ListenerToken PreferenceStore::addFailingListener(std::function<void(bool isFailing)> listener) {
  // Counting starts at 1, so no listener is given `None`, which is 0.
  const auto token = static_cast<ListenerToken>(++_failing.lastToken);
  _failing.listeners.emplace_back(token, std::move(listener));
  return token;
}

void PreferenceStore::removeFailingListener(ListenerToken token) {
  std::erase_if(_failing.listeners, [token](const auto& entry) { return entry.first == token; });
}

void PreferenceStore::announceFailing() {
  // `lastHeard` is updated before anyone is called, so a listener that leads back here with the
  // same state causes no second round. As the round goes over a copy, a listener removed during it
  // is still called once more.
  if (std::exchange(_failing.lastHeard, _isFailing) == _isFailing) return;
  const auto listeners = _failing.listeners;  // A listener may remove itself, or another.
  for (const auto& [token, listener] : listeners) listener(_isFailing);
}

}  // namespace brisk
