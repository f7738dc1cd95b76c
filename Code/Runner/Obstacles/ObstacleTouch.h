/*
 * Ties the touch of an obstacle to the run's pace, health and results, with one entry point for
 * obstacles that vanish and one for those that stay.
 */
#pragma once

namespace brisk::runner {

class GenericObstacle;
class Pace;
class PlayerUnit;
class Referee;
class RunResults;
struct ObstacleData;

/// What an obstacle does to the run when the unit touches it.
class ObstacleTouch {
 public:
  ObstacleTouch(Pace& pace, const PlayerUnit& unit, const Referee& referee, const RunResults& results)
      : _pace(pace), _unit(unit), _referee(referee), _results(results) {}

  void vanishing(const GenericObstacle& obstacle, const ObstacleData& data) const;
  void staying(const GenericObstacle& obstacle, const ObstacleData& data) const;

 private:
  void changeRun(const ObstacleData& data) const;
  void push(const GenericObstacle& obstacle) const;

  // Held by reference, so copies act on the same run, and all four must outlive them.
  Pace& _pace;
  const PlayerUnit& _unit;
  const Referee& _referee;
  const RunResults& _results;
};

}  // namespace brisk::runner
