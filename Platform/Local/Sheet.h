#pragma once

#include <functional>

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Input.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class SheetButton;
class SoundSource;
class UiGroup;
class UiRect;

/// A screen that a service lays over the game. It takes all input from its creation on, outlives scene loads, and is
/// left through one of two buttons.
class Sheet : public Component {
 public:
  using Decision = std::function<void(bool accepted)>;

  /// Called once, when the player leaves.
  void setOnDecided(Decision onDecided) { _onDecided = std::move(onDecided); }

  void onCreated() override;
  void onFrame() override;

 protected:
  bool isLeaving() const { return _isLeaving; }

  Handle<UiGroup> _group;
  /// Slides in from below.
  Handle<UiRect> _panel;
  Handle<SoundSource> _clickSound;
  Handle<SheetButton> _accept;
  Handle<SheetButton> _decline;
  AUTHORED_FIELDS(_group, _panel, _clickSound, _accept, _decline);

 private:
  void decide(bool accepted);
  void applyPresence();

  Decision _onDecided;
  Input::Reservation _input;
  Vector2 _restingPosition;
  /// From 0, hidden, to 1.
  float _presence = 0;
  bool _isLeaving = false;
};

}  // namespace brisk
