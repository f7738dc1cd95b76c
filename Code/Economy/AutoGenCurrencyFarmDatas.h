#pragma once

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Core/Vector2.h"

namespace brisk {

class AutoGenCurrencyFarmData;
class CurrencyData;
class SceneObject;

/// A game's currency farms, and the camera of the scene that shows them.
class AutoGenCurrencyFarmDatas {
 public:
  /// The templates of the farms that produce soft currency.
  const ReadOnlyList<Handle<AutoGenCurrencyFarmData>>& farms() const { return _farms; }
  /// The template of the farm that produces each extra currency.
  ReadOnlyDict<Handle<CurrencyData>, Handle<AutoGenCurrencyFarmData>> craftingFarms() const {
    return _craftingFarms.dictionary();
  }
  const ReadOnlyList<Vector2>& craftingPlotPlacements() const { return _craftingPlotPlacements; }
  Handle<SceneObject> groundTemplate() const { return _groundTemplate; }
  Handle<SceneObject> cameraPos() const { return _cameraPos; }
  const TranslationsEntry& menuButtonText() const { return _menuButtonText; }

  /// Lets the pointer drag `camTr` over the ground. Call it in every frame, always on the same copy of this record.
  void update(Handle<SceneObject> camTr);

 private:
  ReadOnlyList<Handle<AutoGenCurrencyFarmData>> _farms;
  SerializedDictionary<Handle<CurrencyData>, Handle<AutoGenCurrencyFarmData>> _craftingFarms;
  ReadOnlyList<Vector2> _craftingPlotPlacements;
  Handle<SceneObject> _groundTemplate;
  Handle<SceneObject> _cameraPos;
  TranslationsEntry _menuButtonText;
  float _dragSpeed = 1;
  bool _invertDrag = false;
  bool _useBoundaries = false;
  float _minX = -50;
  float _maxX = 50;
  float _minZ = -50;
  float _maxZ = 50;
  AUTHORED_FIELDS(_farms, _craftingFarms, _craftingPlotPlacements, _groundTemplate, _cameraPos, _menuButtonText,
                  nonZero(_dragSpeed), _invertDrag, _useBoundaries, _minX, _maxX, _minZ, _maxZ);

  /// Where the pointer was at the previous step of the drag in progress.
  Option<Vector2> _dragOrigin;
};

}  // namespace brisk
