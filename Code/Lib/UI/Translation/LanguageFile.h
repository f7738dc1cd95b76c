#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Functional/Option.h"
#include "Code/Lib/UI/Translation/Language.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"

namespace brisk {

/// All texts of one language: `Common/Languages/German.yaml`, a flat map of key to text. A file is read when its
/// language is first asked for.
class LanguageFile final : public Asset {
 public:
  struct Line {
    std::string text;
    int number = 0;
  };

  static bool existsFor(Language language);
  /// The languages that have a file, in their order.
  static std::vector<Language> authoredLanguages();
  /// An empty handle when the language has no file. Throws `ContentError` for a broken one.
  static Handle<LanguageFile> of(Language language);
  static Option<std::string> textOf(const std::string& key, Language language);
  /// The English file says which keys there are.
  static bool isKey(const std::string& key);

  explicit LanguageFile(std::string path);

  const std::string& path() const { return _path; }
  const OrderedMap<std::string, Line>& lines() const { return _lines; }

  void check(ContentCheck& check) const;

 private:
  std::string _path;
  OrderedMap<std::string, Line> _lines;
};

}  // namespace brisk
