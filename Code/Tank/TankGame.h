#pragma once

#include "Code/Frame/IGameControlData.h"
#include "Code/Tank/TankSettings.h"

namespace brisk::tank {

/// The tank game: a tank that fires by itself is steered through rows of numbered blocks and upgrade gates to a boss.
class TankGame final : public IGameControlData, public TankSettings {
 public:
  class Init;

  AnyKind<ILevelSelection> levelSelection() const override { return _levelSelection; }
  std::unique_ptr<IGameControlData::Init> createInit(const DataFromGameData& dfg) const override;
  Option<Handle<Sprite>> roadTexture() const override { return _roadTexture; }
  ReadOnlyList<Handle<IMainUnitData>> allUnitTemplates() const override;
  ReadOnlyList<Handle<TrailItem>> trailItems() const override { return _trailItems; }

  void check(ContentCheck& check) const;
};

}  // namespace brisk::tank
