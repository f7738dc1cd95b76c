/*
 * Lays a trail between two authored points, whose positions are read anew at each call.
 */
#include "Code/Frame/TrailTester.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

REGISTER_KIND(Component, TrailTester);

void TrailTester::test() { _trailRenderer->setPositions({_pt1->position(), _pt2->position()}); }

}  // namespace brisk
