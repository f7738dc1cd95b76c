/*
 * Each late frame this measures the box around the active cards, then eases the object's scale and
 * position toward the fit.
 */
#include "Code/Economy/RewardsFraming.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/UiRect.h"

namespace brisk {

REGISTER_KIND(Component, RewardsFraming);

void RewardsFraming::onLateFrame() {
  // The inverted box marks emptiness: without an active card, low.x stays above high.x.
  Vector2 low = Vector2::one() * math::infinity;
  Vector2 high = -low;
  for (SceneObject* child : owner().children()) {
    if (!child->active()) continue;
    const UiRect& card = UiRect::of(*child);
    low = componentMin(low, card.anchoredPosition() - card.size() / 2);
    high = componentMax(high, card.anchoredPosition() + card.size() / 2);
  }
  const bool isEmpty = low.x > high.x;
  // The first cards after an empty frame get a share of 1 and so snap into place.
  const bool isFirstCard = std::exchange(_wasEmpty, isEmpty);
  if (isEmpty) return;

  UiRect& frame = UiRect::of(owner());
  const Vector2 room = frame.size() - Vector2::one() * (2 * _margin);
  // Cards are never enlarged: 400 of room for 800 of cards gives 0.5, but for 200 gives 1.
  const float zoom = math::clamp01(std::min(room.x / (high.x - low.x), room.y / (high.y - low.y)));
  // The power makes the easing independent of the frame rate.
  const float share = isFirstCard ? 1 : 1 - std::pow(_lag, Clock::deltaTime());
  owner().setLocalScale(lerp(owner().localScale(), Vector3::one() * zoom, share));
  // Cards from 0 to 200 at zoom 0.5 have their middle at 50, so the object goes to -50.
  frame.setAnchoredPosition(lerp(frame.anchoredPosition(), (low + high) * (-zoom / 2), share));
}

}  // namespace brisk
