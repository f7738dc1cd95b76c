#include "Apps/Shared/Playtest/StateHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// Eight bytes a step, each step a multiply and a shift that lose nothing, so that a change to any one word always
/// gives another hash, and a look at thousands of objects costs little more than walking them. Unlike `std::hash` it is
/// the same with every standard library.
class Hasher {
 public:
  explicit Hasher(uint64_t start = empty) : _hash(start) {}

  template <class Plain>
  void add(const Plain& value) {
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    addBytes(bytes.data(), bytes.size());
  }

  void add(const std::string& text) {
    add(uint64_t{text.size()});
    addBytes(text.data(), text.size());
  }

  uint64_t hash() const { return _hash; }

 private:
  void addBytes(const char* bytes, size_t size) {
    for (size_t done = 0; done < size; done += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + done, std::min(sizeof word, size - done));
      _hash = (_hash ^ word) * multiplier;
      _hash ^= _hash >> 32;
    }
  }

  static constexpr uint64_t empty = 0xcbf29ce484222325;
  /// Odd, so that multiplying is undone by its inverse; the golden ratio's bits spread a word over the whole hash.
  static constexpr uint64_t multiplier = 0x9e3779b97f4a7c15;
  uint64_t _hash;
};

uint64_t folded(uint64_t looks, uint64_t state) {
  Hasher hasher(looks);
  hasher.add(state);
  return hasher.hash();
}

/// Depth first, as `Scene::allObjects` lists them, without the handles that a walk needs only when the objects change.
void addObjects(Hasher& hasher, std::span<SceneObject* const> objects) {
  for (const SceneObject* object : objects) {
    hasher.add(object->name());
    hasher.add(object->active());
    hasher.add(object->localPosition());
    hasher.add(object->localRotation());
    hasher.add(object->localScale());
    addObjects(hasher, object->children());
  }
}

}  // namespace

uint64_t hashGameState() {
  Hasher hasher;
  addObjects(hasher, Scene::roots());
  for (const auto& [key, preference] : PreferenceStore::instance().entries()) {
    hasher.add(key);
    std::visit([&hasher](const auto& value) { hasher.add(value); }, preference);
  }
  return hasher.hash();
}

void RunHash::afterFrame(int frame) {
  if (frame % interval == 0) _looks = folded(_looks, hashGameState());
}

uint64_t RunHash::hash() const { return folded(_looks, hashGameState()); }

}  // namespace brisk
