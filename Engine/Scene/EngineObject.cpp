#include "Engine/Scene/EngineObject.h"

#include <vector>

namespace brisk {

namespace {
constinit std::uint32_t firstFreeSlot = 0;
}

// Slot 0 is never let, so an empty handle needs no test of its own.
constinit EngineObject::Slot EngineObject::vacantSlot;
constinit EngineObject::Slot* EngineObject::slots = &vacantSlot;

EngineObject::EngineObject() {
  // Never freed: objects held by statics may outlive any static table.
  static auto& table = *new std::vector<Slot>(1);
  if (firstFreeSlot == 0) {
    firstFreeSlot = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
    slots = table.data();
  }
  Slot& slot = slots[firstFreeSlot];
  slot.object = this;
  _id = {firstFreeSlot, ++slot.generation};
  firstFreeSlot = slot.nextFree;
}

EngineObject::~EngineObject() { retire(); }

void EngineObject::retire() {
  if (!exists()) return;
  Slot& slot = slots[_id.index];
  slot.object = nullptr;
  slot.nextFree = firstFreeSlot;
  firstFreeSlot = _id.index;
}

}  // namespace brisk
