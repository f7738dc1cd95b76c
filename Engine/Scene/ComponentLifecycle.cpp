/*
 * Turns a component's flags into callbacks. `refresh` compares whether the component should run
 * with `_running` and calls only on a difference. One that has not started yet waits in
 * `newcomers` until `startNewcomers` enlists it and calls `onStarted`; from then on `run` reaches
 * it through the list of its pass and frame order. The lists hold handles, so a destroyed
 * component is skipped and later dropped.
 */
#include "Engine/Scene/ComponentLifecycle.h"

#include <array>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

using ComponentList = std::vector<Handle<Component>>;

constexpr std::size_t passCount = 3;
// Counts on `Particles` being the last `FrameOrder`; a value after it would index past the lists.
constexpr std::size_t orderCount = static_cast<std::size_t>(FrameOrder::Particles) + 1;

/// A component that stops running stays listed until the next pass, so that a list never shifts under its walk.
std::array<std::array<ComponentList, orderCount>, passCount> listed;
ComponentList newcomers;

void call(Component& component, void (Component::*callback)()) {
  guarded(Handle<Component>(&component), [&] { (component.*callback)(); });
}

}  // namespace

void ComponentLifecycle::createIfDue(Component& component) {
  if (component._created || component._ending || !component._owner->isActiveInScene()) return;
  // Set before the call, so that an `onCreated` that leads back here does not run a second time.
  component._created = true;
  call(component, &Component::onCreated);
}

void ComponentLifecycle::refresh(Component& component) {
  if (!component._owner) return;
  createIfDue(component);

  // Worked out after `onCreated`, which may itself have disabled or destroyed the component.
  const bool running = component._enabled && !component._ending && component._owner->isActiveInScene();
  if (running == component._running) return;
  component._running = running;
  if (running && component._started) enlist(component);
  if (running && !component._started) newcomers.emplace_back(&component);
  call(component, running ? &Component::onEnabled : &Component::onDisabled);
}

void ComponentLifecycle::refresh(std::span<const Handle<Component>> components) {
  for (const Handle<Component> component : components) {
    if (component) createIfDue(*component);
  }
  for (const Handle<Component> component : components) {
    if (component) refresh(*component);
  }
}

void ComponentLifecycle::enlist(Component& component) {
  const FrameCallbacks& callbacks = component._callbacks;
  const std::array<bool, passCount> wanted{callbacks.physicsStep, callbacks.frame, callbacks.lateFrame};
  for (std::size_t pass = 0; pass < passCount; ++pass) {
    const unsigned bit = 1U << pass;
    // A component disabled and enabled again between two passes is still listed with its bit set.
    // Without this test it would be listed twice and called twice a frame.
    if (!wanted[pass] || (component._listedIn & bit) != 0) continue;
    component._listedIn |= bit;
    listed[pass][static_cast<std::size_t>(callbacks.order)].emplace_back(&component);
  }
}

void ComponentLifecycle::startNewcomers() {
  // Those that an `onStarted` brings to life are appended, and start in this same walk.
  for (std::size_t next = 0; next != newcomers.size();) {
    Component* component = newcomers[next++].get();
    // Disabling and enabling before the start leaves two entries; the first sets `_started` and
    // the second is passed over.
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    enlist(*component);
    call(*component, &Component::onStarted);
  }
  newcomers.clear();
}

void ComponentLifecycle::run(Pass pass, void (Component::*callback)()) {
  const unsigned bit = 1U << static_cast<unsigned>(pass);
  for (ComponentList& list : listed[static_cast<std::size_t>(pass)]) {
    std::erase_if(list, [bit](Handle<Component> handle) {
      Component* component = handle.get();
      if (component && !component->_running) component->_listedIn &= ~bit;
      return !component || !component->_running;
    });
    // The count is fixed up front, so what is enlisted during the walk waits for the next pass.
    // Indexing survives the list growing.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
      Component* component = list[i].get();
      if (component && component->_running) call(*component, callback);
    }
  }
}

void ComponentLifecycle::runPhysicsStep() { run(Pass::PhysicsStep, &Component::onPhysicsStep); }
void ComponentLifecycle::runFrame() { run(Pass::Frame, &Component::onFrame); }
void ComponentLifecycle::runLateFrame() { run(Pass::LateFrame, &Component::onLateFrame); }

}  // namespace brisk
