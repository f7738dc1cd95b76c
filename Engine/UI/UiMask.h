#pragma once

#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Clips the drawing and the hits of its object's descendants to the upright box around its rectangle.
class UiMask final : public UiComponent {};

}  // namespace brisk
