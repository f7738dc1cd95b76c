#pragma once

#include <string>

#include "Engine/UI/UiComponent.h"

namespace brisk {

/// Sets the labels of one name below it in one size: the largest at which each of them fits its own box. So a row of
/// tabs or a list of names reads as one, and a long word does not shrink alone beside short ones.
class TextSizeGroup final : public UiComponent {
 public:
  /// The size of an em that the group's active labels share; 0 while it has none.
  float sharedSize() const;

 private:
  /// The name of the labels' objects.
  std::string _labels;
  AUTHORED_FIELDS(_labels);
};

}  // namespace brisk
