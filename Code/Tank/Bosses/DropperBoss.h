#pragma once

#include "Code/Tank/Bosses/Boss.h"

namespace brisk::tank {

/// Rains blocks. A shadow rides along ahead of the tank for two seconds; then its block falls, and stays where it
/// lands.
class DropperBoss final : public Boss {
 public:
  explicit DropperBoss(const Arena& arena);

  bool isBeaten() const override { return _drops.empty(); }
  void update() override;

 private:
  enum class Stage { Scheduled, Shadow, Falling, Landed, Over };

  struct Drop {
    float number;
    /// On the run's clock.
    float start;
    /// Across the road, and ahead of the tank.
    Vector2 spot;
    Stage stage = Stage::Scheduled;
    Handle<SceneObject> shadow{};
    Block block{};
  };

  bool isTaken(Vector2 spot, float start) const;
  void advance(Drop& drop) const;
  void place(const Drop& drop) const;

  Arena _arena;
  std::vector<Drop> _drops;
};

}  // namespace brisk::tank
