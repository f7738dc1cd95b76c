#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brisk {

class ContentValue;
class StateToggleBase;

/// One state of a toggle. Its index is the position of its entry in every element's list of values.
struct ToggleState {
  std::string_view displayName;
  int serializedIndex = 0;
};

using ToggleStates = std::span<const ToggleState>;

namespace StateToggleElement {

// Kept as is: logs' stack traces are matched on these PascalCase method names.
/// One scene property that follows a toggle. The kinds that content can name are listed in ElementKinds.cpp.
class IElementBase {
 public:
  virtual ~IElementBase() = default;

  /// Fits the list of values to `states`, keeping the values whose index stays in range.
  virtual void SetValuesCount(ToggleStates states) = 0;
  /// Shows the way from the registered start to a state. At 1 that is the state's own value, whatever the start.
  virtual void Update(float percentage, int toIndex) = 0;
  virtual void RegisterTransitionStart() = 0;
  // Kept as is: the tools and tests that list elements call `label2` by this name, its 2 included.
  /// What a tool lists the element as.
  virtual std::string label2() const = 0;

  /// Ends the loading of `content`: only the toggle knows which states its keys name.
  virtual void loadStates(ToggleStates states, const ContentValue& content) = 0;
  /// The toggle that this element passes its updates on to, if any.
  virtual const StateToggleBase* delegate() const { return nullptr; }
};

}  // namespace StateToggleElement
}  // namespace brisk
