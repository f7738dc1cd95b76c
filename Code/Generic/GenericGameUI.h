#pragma once

#include "Code/Generic/GenericGame.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class CommonUI;
}

namespace brisk::runner {

/// The runner has no screens of its own: this tells the common ones about it.
class GenericGameUI final : public Component {
 public:
  Handle<CommonUI> commonUI() const { return _commonUI; }

  /// Wires the screens for as long as the scene lasts. The first level starts before this returns.
  void init(GenericGame::Init& live) const;

 private:
  Handle<CommonUI> _commonUI;
  AUTHORED_FIELDS(_commonUI);
};

}  // namespace brisk::runner
