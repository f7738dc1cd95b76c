#include "Engine/Prefs/PreferenceStore.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Prefs/PreferenceFile.h"
#include "Engine/Prefs/SaveFolder.h"

namespace brisk {
namespace {

constexpr int framesBetweenRetries = 60;

template <class T>
const T* findAs(const Preferences& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

/// Floats compare by their bits: -0 is a change from 0, and NaN is none from NaN.
bool identical(const Preference& a, const Preference& b) {
  const float* floatA = std::get_if<float>(&a);
  const float* floatB = std::get_if<float>(&b);
  if (floatA == nullptr || floatB == nullptr) return a == b;
  return std::bit_cast<uint32_t>(*floatA) == std::bit_cast<uint32_t>(*floatB);
}

}  // namespace

PreferenceStore& PreferenceStore::instance() {
  static PreferenceStore store;
  return store;
}

void PreferenceStore::open(const std::string& saveDir) {
  openInMemory();
  SaveFolder::claim(saveDir);
  instance() = PreferenceStore(saveDir + "/prefs.db");
}

void PreferenceStore::openInMemory() {
  instance().commit();
  instance() = PreferenceStore();
  SaveFolder::release();
}

PreferenceStore::PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::string& databasePath)
    : _file(std::make_unique<PreferenceFile>(databasePath)) {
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
    const std::string keptAs = _file->setAside();
    EngineLog::error(fmt::format("The saved game {} is damaged ({}). It is kept as {}, and the game starts fresh.",
                                 _file->path(), damage.what(), keptAs));
  }
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
  const auto* value = findAs<int>(_values, key);
  return value != nullptr ? *value : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
  const auto* value = findAs<float>(_values, key);
  return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
  const auto* value = findAs<std::string>(_values, key);
  return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::setInt(std::string_view key, int value) { set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }
void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, Preference value) {
  const auto existing = _values.find(key);
  if (existing != _values.end() && identical(existing->second, value)) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changedKeys.emplace(key);
}

void PreferenceStore::deleteAll() {
  _values.clear();
  _changedKeys.clear();
  _wasCleared = true;
}

bool PreferenceStore::commit() {
  finishHolds();
  if (!hasUnsavedChanges()) return true;
  try {
    if (_file) _file->write(_values, _changedKeys, _wasCleared);
  } catch (const std::runtime_error& error) {
    noteFailure(error.what());
    return false;
  }
  _changedKeys.clear();
  _wasCleared = false;
  _framesUntilRetry = 0;
  if (std::exchange(_isFailing, false)) EngineLog::info("Saving works again.");
  return true;
}

void PreferenceStore::commitFrame() {
  std::erase_if(_holds, [](const auto& hold) { return hold.expired(); });
  if (_framesUntilRetry > 0) {
    --_framesUntilRetry;
  } else if (_holds.empty()) {
    commit();
  }
}

PreferenceStore::Hold PreferenceStore::hold(std::function<void()> finish) {
  auto hold = std::make_shared<const std::function<void()>>(std::move(finish));
  _holds.push_back(hold);
  return hold;
}

void PreferenceStore::finishHolds() const {
  const auto holds = _holds;  // Finishing one may begin another.
  for (const auto& hold : holds) {
    if (const auto finish = hold.lock(); finish && *finish) (*finish)();
  }
}

void PreferenceStore::noteFailure(std::string_view problem) {
  _framesUntilRetry = framesBetweenRetries;
  if (std::exchange(_isFailing, true)) return;
  EngineLog::error(
      fmt::format("Progress cannot be saved to {}: {}. The game plays on and keeps trying.", _file->path(), problem));
}

}  // namespace brisk
