#pragma once

#include "Code/Lib/UI/Translation/TranslationKey.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Keeps a label on one translated text: `TranslationsApplier: {_key: shared.play}`.
class TranslationsApplier final : public Component {
 public:
  /// Shows the English text, for tools.
  void editorApply() const;
  /// Takes the label on the same object, for tools.
  void onEditorReset();

  void onStarted() override;

 private:
  Handle<TextLabel> label() const;
  /// Content may give just the key.
  void loadShorthand(const ContentValue& content);
  void check(ContentCheck& check) const;

  /// When unset, the label on the same object.
  Handle<TextLabel> _text;
  TranslationKey _key;
  AUTHORED_FIELDS(mayBeUnset(_text), _key);
};

}  // namespace brisk
