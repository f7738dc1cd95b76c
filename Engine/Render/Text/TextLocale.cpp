/*
 * Holds one language for the whole program and counts its changes, so that cached layouts can tell
 * they are stale by comparing numbers.
 */
#include "Engine/Render/Text/TextLocale.h"

#include "Engine/Core/LoadTimeReset.h"

namespace brisk {
namespace {

std::string currentLanguage = "en";
unsigned currentRevision = 0;

// Uses the setter, so the count rises if the language was another.
const LoadTimeReset reset{"TextLocale", [] { TextLocale::setLanguage("en"); }, ResetOrder::Engine};

}  // namespace

void TextLocale::setLanguage(std::string_view tag) {
  if (tag == currentLanguage) return;
  currentLanguage = tag;
  ++currentRevision;
}

const std::string& TextLocale::language() { return currentLanguage; }

unsigned TextLocale::revision() { return currentRevision; }

}  // namespace brisk
