#pragma once

// All that `REGISTER_KIND` needs to see of the fields that a unit inherits.

#include "Code/Economy/IMainUnitData.h"
#include "Code/Economy/PaintSlot.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Scene/SceneObject.h"
