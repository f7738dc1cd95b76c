/*
 * Times two scenes frame by frame: a car driven through trigger boxes, and a particle system that
 * is advanced and drawn. Both build their objects from small YAML templates through `templateOf`,
 * and close the content only after the application has quit.
 */
#include <benchmark/benchmark.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/CollisionListener.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

struct Listening : Component, CollisionListener {};

Handle<SceneObject> templateOf(const std::string& id, const std::string& yaml) {
  Content::define(id, yaml);
  return Content::load<SceneObject>(id);
}

void driveThroughTriggers(benchmark::State& state) {
  Application::start();
  const auto coin = templateOf("Coin", "BoxCollider: {_isTrigger: true}");
  for (int i = 0; i < state.range(); ++i) {
    const auto placed = instantiate(coin);
    placed->setPosition({0, 0, static_cast<float>(i) * 2});
    placed->addComponent<Listening>();
  }
  const auto car = instantiate(templateOf("Car", "{RigidBody: {_isKinematic: true}, BoxCollider: {}}"));
  for ([[maybe_unused]] auto _ : state) {
    // Moves 0.3 units an iteration and returns to the start at 100, so the car passes about 50 of
    // the coins, which lie 2 units apart.
    car->setPosition({0, 0, math::repeat(car->position().z + 0.3f, 100)});
    FrameLoop::step(Clock::fixedDeltaTime);
  }
  Application::quit();
  Content::close();
}
BENCHMARK(driveThroughTriggers)->Name("physics/triggers")->Arg(500);

void moveAndDrawParticles(benchmark::State& state) {
  Application::start();
  // 1000 particles a second that live for 1 second settle at about a thousand alive.
  const auto fountain =
      instantiate(templateOf("Fountain", "ParticleSystem: {_looping: true, _rate: 1000, _lifetime: 1}"))
          ->component<ParticleSystem>();
  DrawList list;
  for ([[maybe_unused]] auto _ : state) {
    FrameLoop::step(1.f / 60);
    // Emptied so that each iteration draws into a fresh list.
    list.clear();
    fountain->draw(list, {});
  }
  Application::quit();
  Content::close();
}
BENCHMARK(moveAndDrawParticles)->Name("particles/thousand");

}  // namespace
}  // namespace brisk
