#pragma once

#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Merge/MergeMainUnit.h"

namespace brisk {
class Image;
class TextLabel;
}  // namespace brisk

namespace brisk::merge {

/// What every popup says about a unit: its picture, name, health and damage.
class UnitCard : public Component {
 protected:
  /// The name follows the language until `tracker` ends.
  void describe(const MergeMainUnit& unit, const ITracker& tracker) const;

 private:
  Handle<Image> _icon;
  Handle<TextLabel> _nameText;
  Handle<TextLabel> _hp;
  Handle<TextLabel> _attack;
  AUTHORED_FIELDS(_icon, _nameText, _hp, _attack);
};

}  // namespace brisk::merge
