#pragma once

#include <string_view>

namespace brisk {

enum class ResetOrder { Engine, Library, Services, Game, Last };

/// Puts a piece of static state back to its beginning at each start of the game (not at scene reloads).
/// Declare one at namespace scope: `const LoadTimeReset reset{"ASync", &ASync::reset};`
class LoadTimeReset {
 public:
  /// `name` must outlive the object.
  LoadTimeReset(std::string_view name, void (*reset)(), ResetOrder order = ResetOrder::Library);
  ~LoadTimeReset();
  LoadTimeReset(const LoadTimeReset&) = delete;
  LoadTimeReset& operator=(const LoadTimeReset&) = delete;

  /// Runs by order, then by name, so that the link order never matters. An exception is logged and the rest run.
  static void runAll();

 private:
  std::string_view _name;
  void (*_reset)();
  ResetOrder _order;
};

}  // namespace brisk
