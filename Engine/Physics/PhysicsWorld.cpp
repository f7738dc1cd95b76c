/*
 * Finds out which enabled colliders touch and tells their listeners. A step brings the simulation
 * up to date with the scene, advances it if anything falls, writes the falling bodies back, and
 * only then looks for touching pairs and announces them. Pairs are carried over from step to step,
 * which tells a new touch from a lasting one and saves testing what has not moved. Rays update the
 * simulation first as well, so they see changes made since the last step. The simulation is made
 * on first need and dropped with the last collider.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

const FrameHook stepHook{FramePhase::PhysicsStep, "Physics", [] { PhysicsWorld::instance().step(); }};

bool isListenedTo(const ColliderProxy& proxy) {
  return proxy.collider().owner().findComponent<CollisionListener>() != nullptr ||
         (proxy.body() && proxy.body()->owner().findComponent<CollisionListener>() != nullptr);
}

bool isEnabled(Handle<Collider> collider) { return collider && collider->isActiveAndEnabled(); }

/// Tells the collider's object, then its body's. A handler that destroys either collider ends the message.
template <class Message>
void tell(Handle<Collider> self, Handle<Collider> other, Message message) {
  if (!self) return;
  // Looked up before any handler runs, since afterwards the collider may be gone.
  const Handle<SceneObject> object = self->sceneObject();
  const Handle<RigidBody> body = bodyOf(*self);
  const auto deliver = [&](CollisionListener& listener) {
    if (self && other) message(listener);
  };
  object->send<CollisionListener>(deliver);
  // A body on the collider's own object was reached by the first send and is not told twice. A
  // handler may have destroyed it, so it is tested only now.
  if (body && body->sceneObject() != object) body->owner().send<CollisionListener>(deliver);
}

void tellBoth(Handle<Collider> first, Handle<Collider> second, void (CollisionListener::*handler)(Handle<Collider>)) {
  tell(first, second, [&](CollisionListener& listener) { (listener.*handler)(second); });
  tell(second, first, [&](CollisionListener& listener) { (listener.*handler)(first); });
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::instance() {
  // Never destroyed: colliders may still be disabled while the process ends.
  static auto* const world = new PhysicsWorld;
  return *world;
}

void PhysicsWorld::add(Collider& collider) {
  // Serials are never reused, so a collider that is enabled again counts as a new one, and its
  // touches begin afresh.
  _proxies.push_back(std::make_unique<ColliderProxy>(collider, ++_lastSerial));
}

void PhysicsWorld::remove(const Collider& collider) {
  std::erase_if(_proxies, [&](const auto& proxy) { return &proxy->collider() == &collider; });
  // The next scene gets a fresh one, so that how its debris falls does not depend on this one.
  if (_proxies.empty()) _simulation.reset();
}

void PhysicsWorld::step() {
  if (_bodyCount == 0 || _proxies.empty()) {
    // Forgotten pairs count as new once a body is back, so an overlap that lasted all the while is
    // entered again.
    _pairs.clear();
    return;
  }
  followScene();
  // Kinematic bodies alone need no solver, as findTouches does its own tests.
  if (std::any_of(_proxies.begin(), _proxies.end(), [](const auto& proxy) { return proxy->falls(); })) {
    _simulation->advance(Clock::fixedDeltaTime);
    for (const auto& proxy : _proxies) proxy->moveSceneObject();
  }
  findTouches();
  // Handlers may enable and disable colliders here, because that changes _proxies and not the map
  // being walked.
  for (const auto& [serials, pair] : _pairs) announce(pair);
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance) {
  // A ray without length hits nothing, and returning here keeps a ray in an empty world from
  // creating a simulation.
  if (_proxies.empty() || ray.direction == Vector3::zero() || maxDistance <= 0) return std::nullopt;
  followScene();
  return _simulation->raycast(ray, maxDistance);
}

void PhysicsWorld::followScene() {
  if (!_simulation) _simulation = std::make_unique<Simulation>();
  for (const auto& proxy : _proxies) proxy->followScene(*_simulation);
}

void PhysicsWorld::findTouches() {
  Pairs previous = std::exchange(_pairs, {});
  _simulation->forEachNearPair([&](ColliderProxy& one, ColliderProxy& another) {
    // Drops pairs that nobody hears about before the exact test. The first listener to appear
    // during a touch therefore hears of it as new.
    if (one.body() == another.body() || !(isListenedTo(one) || isListenedTo(another))) return;
    // Bullet may name the two in either order. Sorting by serial gives each pair one key and
    // settles which side the contact is seen from.
    ColliderProxy& first = one.serial() < another.serial() ? one : another;
    ColliderProxy& second = &first == &one ? another : one;
    const Pairs::key_type serials{first.serial(), second.serial()};
    // Brings the pair over with its last result. If there was none, the extracted node is empty,
    // insert does nothing and try_emplace makes a new pair.
    _pairs.insert(previous.extract(serials));
    Pair& pair = _pairs.try_emplace(serials, Pair{&first.collider(), &second.collider()}).first->second;

    const bool touched = pair.touch.has_value();
    // Both counts only rise, so an equal sum means that neither has moved: 3 + 5 turning into 3 +
    // 6 is tested again. A new pair starts at 0 and each proxy has at least 1 by now, so it is
    // always tested.
    const std::uint64_t moves = first.moves() + second.moves();
    if (std::exchange(pair.moves, moves) != moves) pair.touch = _simulation->touch(first, second);
    // Also true while the two have yet to meet, so it means something only together with touch.
    pair.began = !touched;
  });
}

void PhysicsWorld::announce(const Pair& pair) {
  // Asked again before the stay message, since a handler for this pair or an earlier one may have
  // disabled either collider.
  const auto bothEnabled = [&] { return isEnabled(pair.first) && isEnabled(pair.second); };
  if (!pair.touch || !bothEnabled()) return;
  if (pair.first->isTrigger() || pair.second->isTrigger()) {
    if (pair.began) tellBoth(pair.first, pair.second, &CollisionListener::onOverlapEnter);
    if (bothEnabled()) tellBoth(pair.first, pair.second, &CollisionListener::onOverlapStay);
  } else if (pair.began) {
    const Contact contact = *pair.touch;
    // The same point seen from the other side, so the normal turns round.
    const Contact mirrored{pair.first, contact.point, -contact.normal};
    tell(pair.first, pair.second, [&](CollisionListener& listener) { listener.onContactEnter(contact); });
    tell(pair.second, pair.first, [&](CollisionListener& listener) { listener.onContactEnter(mirrored); });
  }
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance) {
  return PhysicsWorld::instance().raycast(ray, maxDistance);
}

}  // namespace brisk
