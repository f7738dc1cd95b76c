#pragma once

#include "Code/Runner/GenericGame.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class CommonUI;
class TextLabel;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::runner {

/// The runner has no screens of its own: this tells the common ones about it, and counts a level's coins.
class GenericGameUI final : public Component {
 public:
  Handle<CommonUI> commonUI() const { return _commonUI; }

  /// Wires the screens for as long as the scene lasts. The first level starts before this returns.
  void init(GenericGame::Init& live) const;

 private:
  void showCollectedCoins(const GenericGame::Init& live) const;

  Handle<CommonUI> _commonUI;
  /// In a level it takes the place where an endless run shows its score.
  Handle<SceneObject> _coinCounter;
  Handle<TextLabel> _coinCountText;
  /// Plays whenever the count rises.
  Handle<VornetManagerV2> _coinCountedTween;
  AUTHORED_FIELDS(_commonUI, _coinCounter, _coinCountText, _coinCountedTween);
};

}  // namespace brisk::runner
