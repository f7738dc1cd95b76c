/*
 * Stores each key and value that it is handed as a pair of texts, and builds the map from them,
 * where the later of two equal keys wins.
 */
#include "Platform/RemoteConfig/ServedConfig.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Asset, ServedConfig);

ConfigValues ServedConfig::values() const {
  ConfigValues values;
  for (const Entry& entry : _entries) values.insert_or_assign(entry._key, ConfigValue(entry._value));
  return values;
}

bool ServedConfig::loadExtraKey(const ContentValue& key, const ContentValue& value) {
  _entries.push_back({key.text(), value.text()});
  return true;
}

}  // namespace brisk
