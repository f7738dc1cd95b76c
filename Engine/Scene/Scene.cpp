#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Destruction.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

std::function<void()> populateScene;
bool reloadRequested = false;
/// Between the frame that unloads and the call that builds the next scene.
bool unloaded = false;
int loads = 0;
bool populating = false;

void unload() {
  Destruction::destroyRoots([](const SceneObject& root) { return !root.survivesLoads(); });
  Destruction::finishUnload();
}

void populate() {
  unloaded = false;
  ++loads;
  if (!populateScene) return;
  const struct Populating {
    Populating() { populating = true; }
    ~Populating() { populating = false; }
  } during;
  populateScene();
}

void reload() {
  unload();
  reloadRequested = false;
  populate();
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

// Ending the old scene and building the new one each took 2 to 7 ms, too much for one frame together.
void Scene::unloadIfRequested() {
  if (!reloadRequested) return;
  guarded({}, [] {
    unload();
    reloadRequested = false;
    unloaded = true;
  });
}

bool Scene::awaitsBuilding() { return unloaded; }

void Scene::build() { guarded({}, populate); }

void Scene::shutDown() {
  // The scene goes first, because its callbacks may still need the services that outlive it.
  unload();
  Destruction::destroyRoots([](const SceneObject&) { return true; });
  Destruction::freeAll();
  populateScene = nullptr;
  reloadRequested = false;
  unloaded = false;
  loads = 0;
}

}  // namespace brisk
