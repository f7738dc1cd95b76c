#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

/// The numbers that the game takes from the remote configuration, key by key: a server's mistake must not make units
/// free or a fortune. A key without a range takes any number of its kind.
class RemoteValueRanges final : public Asset {
 public:
  static constexpr const char* contentId = "Common/Services/RemoteValueRanges";

  /// Nothing when `number` may be used for `key`; otherwise the range that it is outside, as text.
  static Option<std::string> refusal(const std::string& key, double number);

 private:
  struct Range {
    std::string _key;
    double _min = 0;
    double _max = 0;
    AUTHORED_FIELDS(_key, _min, _max);
  };

  void check(ContentCheck& check) const;

  std::vector<Range> _ranges;
  AUTHORED_FIELDS(_ranges);
};

}  // namespace brisk
