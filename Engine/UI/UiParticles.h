#pragma once

#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/UI/UiDrawable.h"

namespace brisk {

/// A particle system under a canvas. It measures in points, moves with its object and is drawn in hierarchy order.
class UiParticles final : public ParticleSystem, public UiDrawable {
 public:
  void drawInUi(DrawList& list, const UiDrawContext& context) override;

 private:
  bool isFlat() const override { return true; }
};

}  // namespace brisk
