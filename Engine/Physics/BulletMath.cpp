/*
 * Copies vectors component by component between the engine's type and Bullet's, leaving axes and
 * units alone.
 */
#include "Engine/Physics/BulletMath.h"

#include <LinearMath/btVector3.h>

namespace brisk {

btVector3 toBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

Vector3 fromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

}  // namespace brisk
