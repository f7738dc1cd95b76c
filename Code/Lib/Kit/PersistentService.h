#pragma once

#include <string>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {

/// The one `Service` of the game. It is made on first use, and again after it was destroyed, on an object of its name
/// that outlives scene loads.
template <class Service>
Service& persistentService() {
  static Handle<Service> current;
  if (!current) {
    const Handle<SceneObject> object = SceneObject::create(std::string(shortTypeName<Service>()));
    object->keepAcrossLoads();
    current = object->addComponent<Service>();
    EngineLog::info("Creating " + object->name(), object);
  }
  return *current;
}

}  // namespace brisk
