#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Platform/RemoteConfig/ConfigValue.h"

namespace brisk {

/// What the local remote configuration serves. In content every key is a remote key.
class ServedConfig final : public Asset {
 public:
  ConfigValues values() const;

 private:
  struct Entry {
    std::string _key;
    std::string _value;
    AUTHORED_FIELDS(_key, _value);
  };

  bool loadExtraKey(const ContentValue& key, const ContentValue& value);

  std::vector<Entry> _entries;
  AUTHORED_FIELDS(_entries);
};

}  // namespace brisk
