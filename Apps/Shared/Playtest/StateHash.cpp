#include "Apps/Shared/Playtest/StateHash.h"

#include <array>
#include <bit>

#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// FNV-1a, which unlike `std::hash` is the same with every standard library.
class Hasher {
 public:
  template <class Plain>
  void add(const Plain& value) {
    for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof value>>(value)) _hash = (_hash ^ byte) * prime;
  }

  void add(const std::string& text) {
    add(uint64_t{text.size()});
    for (const char character : text) add(character);
  }

  uint64_t hash() const { return _hash; }

 private:
  static constexpr uint64_t prime = 0x100000001b3;
  uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace

uint64_t hashGameState() {
  Hasher hasher;
  for (const Handle<SceneObject> object : Scene::allObjects()) {
    hasher.add(object->name());
    hasher.add(object->active());
    hasher.add(object->localPosition());
    hasher.add(object->localRotation());
    hasher.add(object->localScale());
  }
  for (const auto& [key, preference] : PreferenceStore::instance().entries()) {
    hasher.add(key);
    std::visit([&hasher](const auto& value) { hasher.add(value); }, preference);
  }
  return hasher.hash();
}

}  // namespace brisk
