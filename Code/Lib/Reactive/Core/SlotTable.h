#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace brisk::rx {

/// Entries that keep their slot; a new one takes the slot freed last. A free slot holds `Entry()`.
template <class Entry>
class SlotTable {
 public:
  std::size_t add(Entry entry) {
    if (_free.empty()) {
      _slots.push_back(std::move(entry));
      return _slots.size() - 1;
    }
    const std::size_t slot = _free.back();
    _free.pop_back();
    _slots[slot] = std::move(entry);
    return slot;
  }

  Entry take(std::size_t slot) {
    _free.push_back(slot);
    return std::exchange(_slots[slot], Entry());
  }

  void clear() {
    _slots.clear();
    _free.clear();
  }

  Entry& operator[](std::size_t slot) { return _slots[slot]; }
  const std::vector<Entry>& slots() const { return _slots; }
  std::size_t count() const { return _slots.size() - _free.size(); }

 private:
  std::vector<Entry> _slots;
  std::vector<std::size_t> _free;
};

}  // namespace brisk::rx
