#pragma once

#include <optional>

#include "Code/Lib/Reactive/Core/Disposable.h"
#include "Code/Lib/Reactive/Core/SlotTable.h"

namespace brisk::rx {

/// The table behind a `DisposableTracker`.
class Tracker final : public Disposable {
 public:
  Tracker();

  void track(Disposable& entry);
  void untrack(Disposable& entry);
  bool end() override;

  const SlotTable<Rc<Disposable>>& entries() const { return _entries; }

 private:
  ~Tracker() override;

  std::optional<std::size_t> slotOf(const Disposable& entry) const;
  void unlink(Disposable& entry);
  void forgetAll();

  SlotTable<Rc<Disposable>> _entries;
  bool _currentlyDisposing = false;
};

}  // namespace brisk::rx
