/*
 * Converts vectors with btVector3 only declared, which keeps Bullet's headers out of whatever
 * includes this.
 */
#pragma once

#include "Engine/Core/Vector3.h"

class btVector3;

namespace brisk {

btVector3 toBullet(Vector3 vector);
Vector3 fromBullet(const btVector3& vector);

}  // namespace brisk
