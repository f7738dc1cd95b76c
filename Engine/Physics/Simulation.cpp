/*
 * Owns Bullet's world and turns its answers back into proxies, contacts and hits. The proxies put
 * their solids into the world themselves; advance moves those that fall, forEachNearPair lists
 * overlapping boxes, and touch and raycast test the exact shapes. The dispatcher keeps triggers
 * and colliders of one body away from the solver. Since touch does not ask the dispatcher,
 * overlaps that push nothing are still found.
 */
#include "Engine/Physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/ColliderProxy.h"

namespace brisk {
namespace {

constexpr float gravity = 9.81f;
constexpr int pooledContacts = 256;

ColliderProxy& proxyOf(const btCollisionObject* object) {
  return *static_cast<ColliderProxy*>(object->getUserPointer());
}

ColliderProxy& proxyOf(const btBroadphaseProxy* entry) {
  return proxyOf(static_cast<const btCollisionObject*>(entry->m_clientObject));
}

// Bullet sets these pools aside up front and goes to the heap once they are full, so small ones
// save memory without limiting the contacts.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
  return info;
}

/// Lets the solver see only the pairs that push each other.
class SolidDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  // Pairs without a response are refused here already, which spares the step from working out
  // their contacts.
  bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
    return needsResponse(first, second) && btCollisionDispatcher::needsCollision(first, second);
  }

  // The base class refuses triggers and pairs in which nothing can move. Bullet also asks this
  // when it sweeps fast bodies, so a body is not stopped by its own colliders.
  bool needsResponse(const btCollisionObject* first, const btCollisionObject* second) override {
    return btCollisionDispatcher::needsResponse(first, second) && proxyOf(first).body() != proxyOf(second).body();
  }
};

// Keeps the point with the smallest distance, which is negative where shapes sink into each other:
// of -0.01, -0.03 and -0.02 the second stays.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
 public:
  DeepestContact(const ColliderProxy& self, const ColliderProxy& other) : _self(self), _other(other) {
    // A falling body is stopped just short of what it hits.
    if (self.falls() || other.falls()) m_closestDistanceThreshold = gContactBreakingThreshold;
    // The limit is 0 unless one side falls, so other shapes have to meet, and a gap between them
    // is no contact.
    _distance = m_closestDistanceThreshold;
  }

  const std::optional<Contact>& contact() const { return _contact; }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                           const btCollisionObjectWrapper* /*second*/, int /*part*/, int /*index*/) override {
    if (point.getDistance() > _distance) return 0;
    _distance = point.getDistance();
    // Bullet's normal points from its second object to its first, and either may be _self. It is
    // turned where needed to point away from _other.
    const Vector3 towardFirst = fromBullet(point.m_normalWorldOnB);
    const bool selfIsFirst = &proxyOf(first->getCollisionObject()) == &_self;
    _contact = {&_other.collider(), fromBullet(point.getPositionWorldOnB()), selfIsFirst ? towardFirst : -towardFirst};
    return 0;
  }

 private:
  const ColliderProxy& _self;
  const ColliderProxy& _other;
  float _distance = 0;
  std::optional<Contact> _contact;
};

}  // namespace

struct Simulation::Parts {
  btDefaultCollisionConfiguration configuration{smallPools()};
  SolidDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Refers to the four members above, so it comes last, to be built after them and destroyed
  // before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : _parts(std::make_unique<Parts>()) {
  world().setGravity({0, -gravity, 0});
  // Spares each step the boxes of solids that stand still. In return, whoever moves a solid has to
  // refresh its box.
  world().setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() = default;

btDiscreteDynamicsWorld& Simulation::world() { return _parts->world; }

// With 0 substeps Bullet takes the whole time as one step, rather than cutting it into steps of
// its own length and carrying over a rest.
void Simulation::advance(float seconds) { world().stepSimulation(seconds, 0); }

void Simulation::forEachNearPair(const std::function<void(ColliderProxy&, ColliderProxy&)>& visit) {
  // The list may date from before the last moves, or there may have been no step at all.
  world().computeOverlappingPairs();
  // This is Bullet's own array, so visit must not add or remove solids.
  const btBroadphasePairArray& pairs = world().getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) visit(proxyOf(pairs[i].m_pProxy0), proxyOf(pairs[i].m_pProxy1));
}

std::optional<Contact> Simulation::touch(ColliderProxy& first, ColliderProxy& second) {
  DeepestContact deepest(first, second);
  // Both need a solid, as any pair from forEachNearPair has.
  world().contactPairTest(first.object(), second.object(), deepest);
  return deepest.contact();
}

std::optional<RayHit> Simulation::raycast(const Ray& ray, float maxDistance) {
  const btVector3 from = toBullet(ray.origin);
  const btVector3 to = toBullet(ray.pointAt(maxDistance));
  btCollisionWorld::ClosestRayResultCallback nearest(from, to);
  // Bullet also checks the ray's group against each solid's mask, and with all bits set the ray
  // passes whichever mask it meets.
  nearest.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
  world().rayTest(from, to, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  // The fraction is the part of the ray covered before the hit: 0.25 of 1000 is a distance of 250.
  return RayHit{&proxyOf(nearest.m_collisionObject).collider(), fromBullet(nearest.m_hitPointWorld),
                fromBullet(nearest.m_hitNormalWorld).normalized(), nearest.m_closestHitFraction * maxDistance};
}

}  // namespace brisk
