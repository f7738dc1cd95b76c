#pragma once

#include <string>

#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/Render/Text/FontAsset.h"

namespace brisk {

class FontAssetAndMaterial {
 public:
  Handle<FontAsset> fontAsset() const { return _fontAsset; }
  Handle<Material> material() const { return _material; }

 private:
  Handle<FontAsset> _fontAsset;
  Handle<Material> _material;
  AUTHORED_FIELDS(_fontAsset, _material);
};

/// The tables that dress one game, by id. Each `StyleApplier` copies from the installed one on its first frame.
class StyleSupplier {
 public:
  template <class Value>
  using Table = ReadOnlyDict<std::string, Value>;

  /// Null until the game installs its tables, which it must keep alive.
  static const StyleSupplier* instance();
  static void setInstance(const StyleSupplier* supplier);

  Table<Color> colors() const;
  Table<Handle<Sprite>> sprites() const;
  Table<Handle<Material>> materials() const;
  Table<FontAssetAndMaterial> fontAsset() const;

 private:
  /// Content may name a `StyleTables` asset, in place of the tables or as `_base` under them.
  void loadShorthand(const ContentValue& content);
  void check(ContentCheck& check) const;
  const StyleSupplier* base() const;
  template <class Value>
  Table<Value> merged(SerializedDictionary<std::string, Value> StyleSupplier::*table) const;

  /// A `StyleTables`; its entries count where this has none of the same id.
  Handle<Asset> _base;
  SerializedDictionary<std::string, Color> _colors;
  SerializedDictionary<std::string, Handle<Sprite>> _sprites;
  SerializedDictionary<std::string, Handle<Material>> _materials;
  SerializedDictionary<std::string, FontAssetAndMaterial> _fontAsset;
  AUTHORED_FIELDS(mayBeUnset(_base), _colors, _sprites, _materials, _fontAsset);
};

}  // namespace brisk
