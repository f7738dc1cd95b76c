#include "Platform/Ads/AdScreen.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Format.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiRect.h"
#include "Platform/Local/SheetButton.h"

namespace brisk {

REGISTER_KIND(Component, AdScreen);

void AdScreen::onCreated() {
  Sheet::onCreated();
  showProgress();
}

void AdScreen::onFrame() {
  Sheet::onFrame();
  if (isLeaving()) return;
  _secondsWatched += Clock::unscaledDeltaTime();
  showProgress();
}

void AdScreen::showProgress() {
  const bool isEarned = _secondsWatched >= _seconds;
  _progress->setFillAmount(_secondsWatched / _seconds);
  if (!isEarned) _countdown->setText(format("{0}", std::ceil(_seconds - _secondsWatched)));
  for (const auto object : _whileCounting) object->setActive(!isEarned);
  for (const auto object : _whenEarned) object->setActive(isEarned);
}

}  // namespace brisk
