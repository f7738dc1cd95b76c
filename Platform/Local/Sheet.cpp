#include "Platform/Local/Sheet.h"

#include <algorithm>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiRect.h"
#include "Platform/Local/SheetButton.h"

namespace brisk {
namespace {

constexpr float transitionSeconds = 0.2f;
constexpr float slideDistance = 80;
/// A group that is not there at all would let the pointer through.
constexpr float leastAlpha = 0.01f;

}  // namespace

void Sheet::onCreated() {
  owner().keepAcrossLoads();
  _input = Input::reserveForUi();
  _restingPosition = _panel->anchoredPosition();
  _accept->setOnClick([this] { decide(true); });
  _decline->setOnClick([this] { decide(false); });
  applyPresence();
}

void Sheet::onFrame() {
  const float step = Clock::unscaledDeltaTime() / transitionSeconds;
  _presence = math::clamp01(_presence + (_isLeaving ? -step : step));
  applyPresence();
  if (_isLeaving && _presence == 0) owner().destroy();
}

void Sheet::decide(bool accepted) {
  if (std::exchange(_isLeaving, true)) return;
  _clickSound->play();
  _group->setBlocksPointer(false);
  _input.reset();
  if (_onDecided) _onDecided(accepted);
}

void Sheet::applyPresence() {
  const float absence = 1 - _presence;
  _group->setAlpha(std::max(_presence, leastAlpha));
  _panel->setAnchoredPosition(_restingPosition - Vector2(0, slideDistance * absence * absence));
}

}  // namespace brisk
