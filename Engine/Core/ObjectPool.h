#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace brisk {

/// Keeps released items for reuse, newest first. `T` is usually a handle.
template <class T>
class ObjectPool {
 public:
  using Callback = std::function<void(T&)>;

  /// `onGet` also runs for an item that has just been created.
  explicit ObjectPool(std::function<T()> create, Callback onGet = {}, Callback onRelease = {})
      : _create(std::move(create)), _onGet(std::move(onGet)), _onRelease(std::move(onRelease)) {}

  T get() {
    T item = _idle.empty() ? _create() : takeIdle();
    if (_onGet) _onGet(item);
    return item;
  }

  void release(T item) {
    if (_onRelease) _onRelease(item);
    _idle.push_back(std::move(item));
  }

  size_t idleCount() const { return _idle.size(); }

  /// Forgets the idle items, handing each to `destroy`.
  void clear(const Callback& destroy = {}) {
    for (T& item : std::exchange(_idle, {})) {
      if (destroy) destroy(item);
    }
  }

 private:
  T takeIdle() {
    T item = std::move(_idle.back());
    _idle.pop_back();
    return item;
  }

  std::function<T()> _create;
  Callback _onGet;
  Callback _onRelease;
  std::vector<T> _idle;
};

/// An empty list, borrowed for a scope, that keeps its capacity between uses. Main thread only.
template <class T>
class ScratchList {
 public:
  ScratchList() : _items(pool().get()) {}
  ~ScratchList() {
    _items.clear();
    pool().release(std::move(_items));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return _items; }
  std::vector<T>* operator->() { return &_items; }
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }

 private:
  static ObjectPool<std::vector<T>>& pool() {
    static ObjectPool<std::vector<T>> lists([] { return std::vector<T>(); });
    return lists;
  }

  std::vector<T> _items;
};

}  // namespace brisk
