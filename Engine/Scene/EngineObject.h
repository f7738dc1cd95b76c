#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brisk {

/// A slot of the object table and the generation of its tenant. The default names nothing.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// Whatever a `Handle` can point at: a scene object, a component or an asset. Main thread only.
class EngineObject {
 public:
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  virtual ~EngineObject();

  virtual const std::string& name() const = 0;
  ObjectId id() const { return _id; }

  /// False once destroyed. The memory stays until the end of the frame, so a call in progress may still ask.
  bool exists() const { return find(_id) != nullptr; }

  static EngineObject* find(ObjectId id) {
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 protected:
  EngineObject();

  /// Kills every handle to this object.
  void retire();

 private:
  friend class Remap;

  struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
  };

  static Slot vacantSlot;
  static Slot* slots;

  ObjectId _id;
  mutable EngineObject* _copyInProgress = nullptr;
};

}  // namespace brisk
