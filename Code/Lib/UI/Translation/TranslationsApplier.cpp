/*
 * Applies the key to the label when the component starts, with the component itself as the tracker
 * of the subscription. The label is `_text` or else the one on the same object, resolved anew at
 * each use.
 */
#include "Code/Lib/UI/Translation/TranslationsApplier.h"

#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, TranslationsApplier);

// Needs installed translations, because `getEnglish` does.
void TranslationsApplier::editorApply() const { label()->setText(_key.getEnglish()); }

void TranslationsApplier::onEditorReset() { _text = owner().component<TextLabel>(); }

void TranslationsApplier::onStarted() { _key.apply(label(), asDisposableTracker(*this)); }

Handle<TextLabel> TranslationsApplier::label() const { return _text ? _text : owner().component<TextLabel>(); }

void TranslationsApplier::loadShorthand(const ContentValue& content) { content.loadInto(_key); }

void TranslationsApplier::check(ContentCheck& check) const {
  check.require(label().exists(), "a TranslationsApplier needs _text, or a TextLabel beside it");
}

}  // namespace brisk
