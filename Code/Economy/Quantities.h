#pragma once

#include "Engine/Assets/AuthoredFields.h"

namespace brisk::quantities {

// The most that content may give a quantity of the shell's own kinds; `Count` and `Seconds` stand beside `quantity`.
// Each lies far beyond what the games use, and far below what would overflow where the rules add, multiply or convert
// it. A kind is a type, as `quantity<Kind>` takes it.

/// A price, or an amount of a currency.
struct Currency {
  static constexpr double most = 1e9;
};
/// The weight of a choice among others.
struct Weight {
  static constexpr double most = 1e6;
};
/// A length in world units, such as along the road. A float this large still moves by a step of a frame.
struct Distance {
  static constexpr double most = 1e5;
  static constexpr const char* unit = "units";
};
/// How far ahead along the road a mode looks, and lays out what comes into sight; also how far back a restart from a
/// checkpoint steps.
struct Sight {
  static constexpr double most = 60;
  static constexpr const char* unit = "units";
};
/// The width of a road. Below a unit the steering, which keeps the unit a quarter of a unit inside each edge, has no
/// room left, and the tank's rows of blocks no column; at the most it is as wide as the road in sight is long.
struct RoadWidth {
  static constexpr double least = 1;
  static constexpr double most = Sight::most;
  static constexpr const char* unit = "units";
};
/// The distance between things that are laid out one after another as the road comes into sight, such as rows of
/// blocks. The road in sight, `Sight::most` at most, then holds 15 of them at most, which the first frame of a run lays
/// out at once: the tank's play-test at this spacing stays within the frame budget of 8 ms.
struct Spacing {
  static constexpr double least = 4;
  static constexpr double most = Distance::most;
  static constexpr const char* unit = "units";
};
/// A speed in world units per second, such as of the camera along the road, of a unit or of a shot. Near 0 a run
/// never reaches its end, nor a shot its target; at the most a frame of 0.1 s moves a unit less than the road in sight.
struct Speed {
  static constexpr double least = 0.5;
  static constexpr double most = 300;
  static constexpr const char* unit = "units per second";
};
/// A speed added or taken away, such as by touching an obstacle. What it is added to is kept within `Speed` in play.
struct SpeedChange {
  static constexpr bool eitherSign = true;
  static constexpr double most = Speed::most;
  static constexpr const char* unit = Speed::unit;
};
/// The speed of what may also stand still, such as an enemy that waits for the hero to come to it.
struct SpeedOrStill {
  static constexpr double most = Speed::most;
  static constexpr const char* unit = Speed::unit;
};
/// The radius of what one act searches around a point, such as a blast, which goes through every unit cell within it.
/// At the most it reaches across the top-down field, 13 cells wide, from one side to the other.
struct Reach {
  static constexpr double most = 13;
  static constexpr const char* unit = "units";
};
/// A share of a whole, such as of a road's length, from 0 to 1.
struct Fraction {
  static constexpr double most = 1;
};
/// A number of things that one act spawns in one frame, such as the shots of a volley, bound by what a frame can draw.
/// How often the act repeats is bound beside it, by the type that knows both, such as a gun's shots a second.
struct SpawnedAtOnce {
  static constexpr double most = 24;
};

}  // namespace brisk::quantities
