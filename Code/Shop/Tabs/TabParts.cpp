/*
 * Derives live values for the shop tabs by mapping reactive sources, so that a result follows its
 * source instead of being a snapshot.
 */
#include "Code/Shop/Tabs/TabParts.h"

namespace brisk::TabParts {

IRxVal<bool> holdsId(const IRxVal<IdList>& ids, const std::string& id) {
  return ids.map([id](const IdList& now) { return now.contains(id); });
}

IRxVal<float> oneWhileChosen(const IRxVal<std::string>& chosenId, const std::string& id) {
  return chosenId.map([id](const std::string& chosen) { return chosen == id ? 1.0F : 0.0F; });
}

IRxVal<bool> chosenUnitPasses(const InitData& data, std::function<bool(Unit)> test) {
  // The emitted id is ignored: it only prompts a fresh lookup through `chosenUnit`. Having no unit
  // counts as failing.
  return data.chosenMainUnitRx.map([chosenUnit = chosenUnitOf(data), test = std::move(test)](const std::string&) {
    return chosenUnit().map(test).getOrElse(false);
  });
}

ShopDescription describeWith(const TranslationKey& word, std::function<std::string(const std::string&)> compose) {
  return {IShopDescriptionEntry{IShopDescriptionEntry::Text{word.getRx().map(std::move(compose))}}};
}

}  // namespace brisk::TabParts
