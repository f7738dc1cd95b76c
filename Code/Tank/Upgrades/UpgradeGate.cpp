/*
 * Sets up a gate for play: its look, its label and its collider. The label follows the translated
 * name until the row's tracker is disposed.
 */
#include "Code/Tank/Upgrades/UpgradeGate.h"

#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Text/WorldText.h"

namespace brisk::tank {

REGISTER_KIND(Component, UpgradeGate);

UpgradeGate::Init::Init(Handle<UpgradeGate> gate, UpgradeType type, const Physics2DInstance& physics,
                        IDisposableTracker rowTracker, const IRxVal<std::string>& name)
    : backing(gate), upgradeType(type), tracker(std::move(rowTracker)) {
  // The parameter `rowTracker` has been moved from by now, so the body uses the member.
  gate->_upgradeTypeStates.SetInstant(type);
  name.subscribe(tracker, [label = gate->_text](const std::string& text) { label->setText(text); });
  // The type and tracker are already set, so a query that finds this gate can read both.
  physics.registerCollider(gate->_collider->init(*this));
}

void UpgradeGate::prepareSprites() const {
  _upgradeTypeStates.forEachStateValue<Handle<Sprite>>([](const Handle<Sprite>& sprite) {
    // A state may have no sprite.
    if (sprite) sprite->prepareForAnyDistance();
  });
}

}  // namespace brisk::tank
