#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace brisk {

/// The enabled components of one class, oldest first. Each joins in `onEnabled` and leaves in `onDisabled`.
template <class T>
class EnabledList {
 public:
  static void join(T* component) { members().push_back(component); }
  static void leave(T* component) {
    std::vector<T*>& list = members();
    // The young die first: projectiles, debris.
    const auto found = std::find(list.rbegin(), list.rend(), component);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  static std::span<T* const> all() { return members(); }
  /// Null when there is none.
  static T* newest() { return members().empty() ? nullptr : members().back(); }

 private:
  /// Never destroyed, since a scene may still be torn down while the program exits.
  static std::vector<T*>& members() {
    static auto* const list = new std::vector<T*>();
    return *list;
  }
};

}  // namespace brisk
