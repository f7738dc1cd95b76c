#pragma once

#include <string>

#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

/// Keeps `label` on `text` until `tracker` ends.
inline void bindText(Handle<TextLabel> label, const IRxVal<std::string>& text, const ITracker& tracker) {
  text.subscribe(tracker, [label](const std::string& words) { label->setText(words); });
}

}  // namespace brisk
