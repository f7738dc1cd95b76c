#pragma once

#include <string>

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class ContentCheck;
class IMainUnitData;
class SceneObject;

using UnitTemplates = ReadOnlyList<Handle<IMainUnitData>>;

/// The first of several at one price.
Handle<IMainUnitData> cheapestUnit(const UnitTemplates& templates);

/// A stored id may outlive its unit: then this logs an error and answers the first template.
Handle<IMainUnitData> unitTemplateOrFirst(const UnitTemplates& templates, const std::string& id);

/// The id stored under `key`; by default one of the player's units at random, or else the cheapest. Also unlocks that
/// unit and the selected background.
IRxRef<std::string> loadSelectedUnit(const std::string& key, const UnitTemplates& templates);

void unlockSelectedBackground();

/// For a mode's `check`: there is a unit, and no two share an id.
void checkUnitTemplates(const UnitTemplates& templates, ContentCheck& check);

/// Destroys `object` when `tracker` ends, unless it is gone by then.
void destroyWith(const ITracker& tracker, Handle<SceneObject> object);

}  // namespace brisk
