/*
 * Keeps one collider's Bullet body in step with the scene. Before a simulation step or a query,
 * followScene compares the collider's revision, pose, scale and body with those last seen, and
 * rebuilds the solid, moves it or leaves it alone. After the step, moveSceneObject writes a
 * falling body's speed and pose back and notes the new pose version, so that the next followScene
 * does not take the simulation's own motion for a change in the scene. Solids that do not fall
 * have no mass and go wherever their object goes.
 */
#include "Engine/Physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

// The least half-size of a box, so that a flat or zero-scaled collider still has some thickness.
constexpr float leastExtent = 0.001f;
constexpr float friction = 0.8f;
constexpr float linearDamping = 0.05f;
constexpr float angularDamping = 0.3f;
// Solids with a body accept both groups and those without accept only the first, so Bullet never
// pairs two colliders that both lack a body.
constexpr int withBodyGroup = 1;
constexpr int withoutBodyGroup = 2;

}  // namespace

/// A shape and its place in Bullet's world, for as long as neither its size nor its kind changes.
class ColliderProxy::Solid {
 public:
  Solid(ColliderProxy& proxy, btDiscreteDynamicsWorld& world) : _world(world), _owner(proxy._collider.owner()) {
    if (const Mesh* mesh = proxy._collider.shapeMesh()) {
      shapeAsMesh(*mesh, proxy._scale);
    } else {
      shapeAsBox(proxy._collider.localBounds(), proxy._scale);
    }
    _object = std::make_unique<btRigidBody>(0.f, nullptr, _shape.get());
    // Simulation finds its way back from a Bullet object to the proxy through this pointer, so a
    // proxy must not change its address.
    _object->setUserPointer(&proxy);
    _object->setWorldTransform(scenePose());
    _object->setFriction(friction);
    // Bullet multiplies the two sides' values, so what stands still leaves the bounce to what falls.
    _object->setRestitution(1);
    // Has to come before addRigidBody, which looks at the mass and the gravity flag to decide
    // whether the body is simulated and pulled down.
    if (proxy._falls) letFall(*proxy._body);
    if (proxy._collider.isTrigger()) {
      _object->setCollisionFlags(_object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (proxy._body) {
      _world.addRigidBody(_object.get(), withBodyGroup, withBodyGroup | withoutBodyGroup);
    } else {
      _world.addRigidBody(_object.get(), withoutBodyGroup, withBodyGroup);
    }
  }
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;
  ~Solid() { _world.removeRigidBody(_object.get()); }

  btRigidBody& object() const { return *_object; }

  void takePose() {
    _object->setCenterOfMassTransform(scenePose());
    _object->activate();
    // Bullet does not refresh the box of a solid without mass by itself, so pairs and rays would
    // go on using the old place.
    _world.updateSingleAabb(_object.get());
  }

  void takeSpeed(const RigidBody& body) {
    // Waking the body on every step, even with equal speeds, would keep it from ever coming to
    // rest.
    if (fromBullet(_object->getLinearVelocity()) == body.velocity() &&
        fromBullet(_object->getAngularVelocity()) == body.angularVelocity()) {
      return;
    }
    _object->setLinearVelocity(toBullet(body.velocity()));
    _object->setAngularVelocity(toBullet(body.angularVelocity()));
    _object->activate();
  }

  void givePose() {
    const btQuaternion turn = _object->getOrientation();
    const Quaternion rotation{turn.x(), turn.y(), turn.z(), turn.w()};
    _owner.setRotation(rotation);
    // Undoes scenePose: with no turn, a body centre at (0, 3, 0) and a _center of (0, 1, 0) put
    // the object at (0, 2, 0).
    _owner.setPosition(fromBullet(_object->getCenterOfMassPosition()) - rotation * _center);
    // The step computed the boxes before it moved the bodies, so this one is brought up to date
    // for the search for pairs.
    _world.updateSingleAabb(_object.get());
  }

 private:
  void shapeAsBox(const Bounds& box, Vector3 worldScale) {
    // A mirrored scale gives negative values, while Bullet wants positive half-sizes.
    btVector3 extents = toBullet(scale(box.extents(), worldScale)).absolute();
    extents.setMax({leastExtent, leastExtent, leastExtent});
    _shape = std::make_unique<btBoxShape>(extents);
    _center = scale(box.center, worldScale);
    _innerRadius = extents[extents.minAxis()];
  }

  void shapeAsMesh(const Mesh& mesh, Vector3 worldScale) {
    // Bullet's pose holds only turn and place, so the scale goes into the corners. _center stays
    // zero for a mesh.
    const auto corner = [&](std::size_t index) {
      return toBullet(scale(mesh.positions()[static_cast<std::size_t>(mesh.triangles()[index])], worldScale));
    };
    _triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < mesh.triangles().size(); i += 3) {
      _triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), false);
  }

  void letFall(const RigidBody& body) {
    btVector3 inertia;
    _shape->calculateLocalInertia(body.mass(), inertia);
    _object->setMassProps(body.mass(), inertia);
    _object->updateInertiaTensor();
    _object->setDamping(linearDamping, angularDamping);
    _object->setRestitution(body.bounciness());
    if (!body.useGravity()) _object->setFlags(_object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Thrown debris covers more than its own size in a step, and would pass through a road.
    _object->setCcdMotionThreshold(_innerRadius / 2);
    // The swept sphere fits inside the box: an inner radius of 0.5 gives a sphere of 0.4, swept
    // once a step covers more than 0.25.
    _object->setCcdSweptSphereRadius(_innerRadius * 0.8f);
  }

  btTransform scenePose() const {
    const Quaternion turn = _owner.rotation();
    return btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(_owner.position() + turn * _center));
  }

  btDiscreteDynamicsWorld& _world;
  SceneObject& _owner;
  Vector3 _center;
  float _innerRadius = 0;
  // Members go in reverse order, so the body goes before the shape it uses, and the shape before
  // the triangles it reads.
  std::unique_ptr<btTriangleMesh> _triangles;
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btRigidBody> _object;
};

ColliderProxy::ColliderProxy(Collider& collider, std::uint64_t serial) : _collider(collider), _serial(serial) {}

ColliderProxy::~ColliderProxy() = default;

btCollisionObject* ColliderProxy::object() const { return _solid ? &_solid->object() : nullptr; }

void ColliderProxy::followScene(Simulation& simulation) {
  const SceneObject& owner = _collider.owner();
  // A new proxy holds revision -1 while a collider counts up from 0, so the first call always
  // builds.
  if (_revision != _collider.revision() || _poseVersion != owner.poseVersion()) {
    // The scale is baked into the shape, and the body decides mass and groups, so a change of
    // either needs a new solid. Looking for the body walks up the parents and is left to the last.
    if (_revision != _collider.revision() || _scale != owner.worldScale() || _body != bodyOf(_collider)) {
      rebuild(simulation);
    } else if (_solid) {
      _solid->takePose();
    }
    _poseVersion = owner.poseVersion();
    ++_moves;
  }
  if (_falls) _solid->takeSpeed(*_body);
}

void ColliderProxy::moveSceneObject() {
  if (!_falls) return;
  // Speeds are copied even from a body that has gone to sleep. With the old ones left in the
  // scene, takeSpeed would see a difference and wake it again.
  _body->setVelocity(fromBullet(_solid->object().getLinearVelocity()));
  _body->setAngularVelocity(fromBullet(_solid->object().getAngularVelocity()));
  // A sleeping body has not moved, so its pose and _moves stay, and with them the touches already
  // worked out.
  if (!_solid->object().isActive()) return;
  _solid->givePose();
  _poseVersion = _collider.owner().poseVersion();
  ++_moves;
}

// The new Solid reads _scale, _body and _falls from the proxy, so they are set before it is made.
void ColliderProxy::rebuild(Simulation& simulation) {
  const Mesh* mesh = _collider.shapeMesh();
  _solid.reset();
  _revision = _collider.revision();
  _scale = _collider.owner().worldScale();
  _body = bodyOf(_collider);
  // Only the first collider on the body's own object falls. Those on its children have no mass and
  // are carried along by the scene.
  _falls = !mesh && _body && !_body->isKinematic() && _body->owner().findComponent<Collider>() == &_collider;
  // What falls has no mesh and so always gets a solid, which is why the other methods use it
  // without a test when _falls is set.
  if (!mesh || !mesh->triangles().empty()) _solid = std::make_unique<Solid>(*this, simulation.world());
}

Handle<RigidBody> bodyOf(const Collider& collider) {
  for (const SceneObject* object = &collider.owner(); object; object = object->parent().get()) {
    auto* body = object->findComponent<RigidBody>();
    // A disabled body is passed over, so one further up can take its place.
    if (body && body->isActiveAndEnabled()) return body;
  }
  return {};
}

}  // namespace brisk
