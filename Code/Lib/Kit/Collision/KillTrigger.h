#pragma once

#include "Engine/Scene/Component.h"

namespace brisk {

/// A marker for content; it does nothing itself.
class KillTrigger final : public Component {};

}  // namespace brisk
