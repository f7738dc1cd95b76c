/*
 * Keeps the pointer to the installed style tables, and answers each getter with its own table laid
 * over that of the base. The getters differ only in the field they pass to merged(), which climbs
 * the chain of bases by recursion on every call. That recursion needs a chain that ends, which is
 * what check() tests.
 */
#include "Code/Lib/UI/Styles/StyleSupplier.h"

#include <algorithm>
#include <vector>

#include "Code/Lib/UI/Styles/StyleTables.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/LoadTimeReset.h"

namespace brisk {
namespace {

const StyleSupplier* installed = nullptr;
const LoadTimeReset reset{"StyleSupplier", [] { installed = nullptr; }};

}  // namespace

REGISTER_KIND(Asset, StyleTables);

const StyleSupplier* StyleSupplier::instance() { return installed; }

void StyleSupplier::setInstance(const StyleSupplier* supplier) { installed = supplier; }

template <class Value>
StyleSupplier::Table<Value> StyleSupplier::merged(
    SerializedDictionary<std::string, Value> StyleSupplier::*table) const {
  const Table<Value> own = (this->*table).dictionary();
  if (!base()) return own;
  const Table<Value> inherited = base()->merged(table);
  if (own.empty()) return inherited;
  typename Table<Value>::Entries entries = inherited.entries();
  // Own entries are set last and so win. A base with a = 1 and b = 2 under own entries b = 3 and c
  // = 4 gives a = 1, b = 3, c = 4.
  for (const auto& [id, value] : own) entries.set(id, value);
  return entries;
}

StyleSupplier::Table<Color> StyleSupplier::colors() const { return merged(&StyleSupplier::_colors); }

StyleSupplier::Table<Handle<Sprite>> StyleSupplier::sprites() const { return merged(&StyleSupplier::_sprites); }

StyleSupplier::Table<Handle<Material>> StyleSupplier::materials() const { return merged(&StyleSupplier::_materials); }

StyleSupplier::Table<FontAssetAndMaterial> StyleSupplier::fontAsset() const {
  return merged(&StyleSupplier::_fontAsset);
}

// Null both for no base and for an asset of another kind, so merged() treats a wrong `_base` like
// none, and check() is what reports it.
const StyleSupplier* StyleSupplier::base() const { return _base.as<StyleTables>().get(); }

void StyleSupplier::loadShorthand(const ContentValue& content) { content.loadInto(_base); }

void StyleSupplier::check(ContentCheck& check) const {
  if (_base && !base()) check.failField("_base", "is no StyleTables", "a StyleTables, or none");
  std::vector<const StyleSupplier*> chain;
  for (const StyleSupplier* tables = this; tables; tables = tables->base()) {
    // Compares with all tables seen so far and not just with this one, since a cycle may start
    // further up. If the first leads to the second, the second to the third and the third back to
    // the second, the walk stops there; a test against the first alone would go on forever.
    if (std::find(chain.begin(), chain.end(), tables) != chain.end()) {
      return check.failField("_base", "leads in a cycle", "a chain of StyleTables that ends");
    }
    chain.push_back(tables);
  }
}

}  // namespace brisk
