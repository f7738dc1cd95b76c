#pragma once

namespace brisk {

/// The places on a unit that can each hold one accessory. The numbers are stored.
enum class EditorBoxType {
  HeadTop = 0,
  BodyTop = 1,
  EyesStretchToSides = 2,
  BodyBack = 3,
  BodyRightSide = 4,
  ForeheadStretchToSides = 5,
};

}  // namespace brisk
