#pragma once

#include "Code/Tank/TankGame.h"

namespace brisk::tank {

/// Builds the run's interface. In the very first level that also starts the play.
void showScreens(TankGame::Init& live);

}  // namespace brisk::tank
