#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Destruction.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

std::function<void()> populateScene;
bool reloadRequested = false;
int loads = 0;
bool populating = false;

void unload() {
  Destruction::destroyRoots([](const SceneObject& root) { return !root.survivesLoads(); });
  Destruction::finishUnload();
}

void reload() {
  unload();
  reloadRequested = false;
  ++loads;
  if (!populateScene) return;
  const struct Populating {
    Populating() { populating = true; }
    ~Populating() { populating = false; }
  } during;
  populateScene();
}

void collect(std::span<SceneObject* const> objects, std::vector<Handle<SceneObject>>& into) {
  for (SceneObject* object : objects) {
    into.emplace_back(object);
    collect(object->children(), into);
  }
}

}  // namespace

void Scene::load(std::function<void()> populate) {
  populateScene = std::move(populate);
  reload();
}

void Scene::requestReload() { reloadRequested = true; }

int Scene::loadCount() { return loads; }

bool Scene::isLoading() { return populating; }

std::vector<Handle<SceneObject>> Scene::allObjects() {
  std::vector<Handle<SceneObject>> all;
  collect(roots(), all);
  return all;
}

Handle<SceneObject> Scene::find(std::string_view name) {
  for (const Handle<SceneObject> object : allObjects()) {
    if (object->name() == name) return object;
  }
  return {};
}

std::vector<SceneObject*>& Scene::rootList() {
  static std::vector<SceneObject*> roots;
  return roots;
}

void Scene::reloadIfRequested() {
  if (reloadRequested) guarded({}, reload);
}

void Scene::shutDown() {
  // The scene goes first, because its callbacks may still need the services that outlive it.
  unload();
  Destruction::destroyRoots([](const SceneObject&) { return true; });
  Destruction::freeAll();
  populateScene = nullptr;
  reloadRequested = false;
  loads = 0;
}

}  // namespace brisk
