#pragma once

#include <string>

#include "Engine/UI/UiComponent.h"

namespace brisk {

class TextLabel;

/// Sets the labels of one name below it in one size: the largest at which each of them fits its own box. So a row of
/// tabs or a list of names reads as one, and a long word does not shrink alone beside short ones. Numbers share their
/// size with numbers and words with words, so that a long name leaves the digits beside it as they are.
class TextSizeGroup final : public UiComponent {
 public:
  /// The size of an em that `label` shares with the group's active labels of its kind; 0 while it is none of them.
  float sharedSize(const TextLabel& label) const;

 private:
  /// The name of the labels' objects.
  std::string _labels;
  AUTHORED_FIELDS(_labels);
};

}  // namespace brisk
