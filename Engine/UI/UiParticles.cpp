/*
 * Draws the particle system flat into the canvas's list at its scale and opacity.
 */
#include "Engine/UI/UiParticles.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Component, UiParticles);

void UiParticles::drawInUi(DrawList& list, const UiDrawContext& context) {
  drawFlat(list, context.pixelsPerUnit, context.alpha);
}

}  // namespace brisk
