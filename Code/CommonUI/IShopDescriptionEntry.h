#pragma once

#include <string>
#include <variant>

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Sprite;

/// One piece of what the shop says about an item.
struct IShopDescriptionEntry {
  struct Sprite {
    Handle<brisk::Sprite> sprite;
  };
  struct Text {
    IRxVal<std::string> text;
  };
  struct NewLine {};

  std::variant<Sprite, Text, NewLine> kind;
};

using ShopDescription = ReadOnlyList<IShopDescriptionEntry>;

}  // namespace brisk
