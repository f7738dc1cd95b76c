#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Prefs/Preference.h"
#include "Engine/Prefs/SaveFolder.h"

namespace brisk {

class PreferenceFile;

/// The one rule for a whole number stored as text, which another version or a hand may have written in any notation:
/// what `text` says, with blanks around it, in digits or as a real number truncated toward zero. A number beyond the
/// range of `Whole`, an infinity included, says more or less than any that it holds and saturates at that end. Nothing
/// when it says no number, NaN included, so that it reads as an absent value does. For `int` and `int64_t`.
template <class Whole>
std::optional<Whole> wholeNumberIn(std::string_view text);
/// The real number that `text` says, with blanks around it, in any notation, NaN and infinities included.
std::optional<double> realNumberIn(std::string_view text);

/// The player's saved values. Reads come from memory; a frame's writes reach the disk as one transaction,
/// so a price and the item it bought land together or not at all. Main thread only.
class PreferenceStore {
 public:
  /// While one exists, frames end without a commit, so that two steps land together.
  /// Copies share the hold.
  using Hold = std::shared_ptr<const void>;

  /// The game's store; in memory until `open`.
  static PreferenceStore& instance();
  /// Claims `saveDir` and loads its prefs.db into `instance()`, which keeps its listeners. Throws `SaveFolderInUse`.
  static void open(const std::string& saveDir);
  /// Commits and closes what was open, lets the folder go, and leaves `instance()` empty.
  static void openInMemory();

  /// In memory only.
  PreferenceStore();
  /// Holds `saveDir` as its `SaveFolder` while it lives, so that no other store or copy of the game writes there,
  /// and starts with what its prefs.db holds. A damaged file is renamed and kept, and the store starts with what could
  /// still be read of it. Throws `SaveFolderInUse`.
  explicit PreferenceStore(const std::string& saveDir);
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  ~PreferenceStore();

  /// A key that is absent reads as `fallback`, and so does one of another kind that does not say a value of this one.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const { return _values.contains(key); }
  /// Sorted by key.
  const Preferences& entries() const { return _values; }

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteAll();

  /// Writes now. After a failure, which is logged once, the writes are kept for the next try. A file laid out by
  /// another version is never written into: the first commit that can carries all the values into a file of our own.
  bool commit();
  /// The commit at the end of a frame: skipped during a hold, and tried only now and then while the disk fails.
  void commitFrame();
  /// Pause, quit and `commit` cannot wait for a hold: they call its `finish`, to take the second step now, and write.
  [[nodiscard]] Hold hold(std::function<void()> finish = {});
  bool hasUnsavedChanges() const;
  /// Whether the last try to save failed, so that what changed since lives only in memory.
  bool isFailing() const { return _isFailing; }

  enum class ListenerToken : uint64_t { None };
  /// Hears each change of `isFailing()`, also when `open` or `openInMemory` load another file into this store. Main
  /// thread only.
  ListenerToken addFailingListener(std::function<void(bool isFailing)> listener);
  void removeFailingListener(ListenerToken token);

 private:
  struct FailingListeners {
    std::vector<std::pair<ListenerToken, std::function<void(bool)>>> listeners;
    uint64_t lastToken = 0;
    bool lastHeard = false;
  };

  void set(std::string_view key, Preference value);
  void load();
  void finishHolds() const;
  /// Keeps what can still be read of a damaged file.
  void rescue(std::string_view damage);
  void carryOver();
  void noteFailure(std::string_view problem);
  void setFailing(bool isFailing);
  /// Tells the listeners when `isFailing` is not what they heard last.
  void announceFailing();
  /// Becomes `next`, but for the listeners, which stay.
  void takeOver(PreferenceStore&& next);

  /// Nothing in memory.
  std::optional<SaveFolder> _folder;
  Preferences _values;
  std::set<std::string, std::less<>> _changedKeys;
  bool _wasCleared = false;
  /// Null in memory.
  std::unique_ptr<PreferenceFile> _file;
  std::vector<std::weak_ptr<const std::function<void()>>> _holds;
  bool _isFailing = false;
  int _framesUntilRetry = 0;
  int _failedCarryOvers = 0;
  FailingListeners _failing;
};

}  // namespace brisk
