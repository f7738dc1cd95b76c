#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "Engine/Core/Guarded.h"

namespace brisk {

/// Ties a function of an engine service to a moment, for the life of the process. Define one at namespace scope:
///
///     const FrameHook hook{FramePhase::Layout, "Canvas", &Canvas::layOutAll};
///
/// The hooks of one moment run in the order of their names, never in the linker's.
template <class Moment>
class Hook {
 public:
  Hook(Moment moment, std::string_view name, void (*function)()) {
    auto& all = entries();
    const auto later = std::find_if(all.begin(), all.end(), [name](const Entry& entry) { return entry.name > name; });
    all.insert(later, {moment, name, function});
  }

  static void run(Moment moment) {
    for (const Entry& entry : entries()) {
      if (entry.moment == moment) guarded({}, entry.function);
    }
  }

 private:
  struct Entry {
    Moment moment;
    std::string_view name;
    void (*function)();
  };

  static std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
  }
};

}  // namespace brisk
