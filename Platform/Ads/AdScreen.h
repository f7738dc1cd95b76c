#pragma once

#include <vector>

#include "Platform/Local/Sheet.h"

namespace brisk {

class Image;
class TextLabel;

/// The placeholder for a rewarded ad. It can be declined while it counts down, and accepted afterwards.
class AdScreen final : public Sheet {
 public:
  void onCreated() override;
  void onFrame() override;

 private:
  void showProgress();

  float _seconds = 3;
  Handle<TextLabel> _countdown;
  Handle<Image> _progress;
  std::vector<Handle<SceneObject>> _whileCounting;
  std::vector<Handle<SceneObject>> _whenEarned;
  AUTHORED_FIELDS_AFTER(Sheet, nonZero(_seconds), _countdown, _progress, _whileCounting, _whenEarned);

  float _secondsWatched = 0;
};

}  // namespace brisk
