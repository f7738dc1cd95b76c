#pragma once

// All that `REGISTER_KIND` needs to see of a `UnitBody`.

#include "Engine/Assets/Register.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Render/Sprites/WorldBar.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/SceneObject.h"
