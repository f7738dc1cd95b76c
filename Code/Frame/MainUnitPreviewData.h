#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Code/Economy/EditorBoxType.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class AccessoryItem;
class BackgroundSprite;
class PaintSlot;
class TrailItem;

/// Which unit to show, and what it wears. Equal only to its own copies, so that a shop item can tell whether the
/// preview is still the one that it set.
class MainUnitPreviewData {
 public:
  struct Fields {
    std::string unitId;
    Option<Handle<PaintSlot>> paint{};
    ReadOnlyDict<EditorBoxType, Handle<AccessoryItem>> accessory{};
    Option<Handle<TrailItem>> trail{};
    Option<Handle<BackgroundSprite>> background{};
  };

  explicit MainUnitPreviewData(Fields fields) : _fields(std::make_shared<const Fields>(std::move(fields))) {}

  const Fields* operator->() const { return _fields.get(); }
  bool operator==(const MainUnitPreviewData&) const = default;

 private:
  std::shared_ptr<const Fields> _fields;
};

}  // namespace brisk
