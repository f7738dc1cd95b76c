#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace brisk {

/// An English text as an asset of its own.
class LocalizedTextAsset final : public Asset {
 public:
  const std::string& english() const { return _english; }

 private:
  std::string _english;
  AUTHORED_FIELDS(_english);
};

}  // namespace brisk
