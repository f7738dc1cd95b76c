/*
 * Evaluates Bezier curves in two or three dimensions by weighting each control point with its
 * Bernstein polynomial. The public functions forward to shared templates, which cut an overlong
 * list before blending. A factorial table built at compile time bounds the degree.
 */
#include "Code/Lib/Kit/BezierCurve.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/EngineLog.h"

namespace brisk::BezierCurve {
namespace {

constexpr std::size_t highestDegree = 16;

constexpr auto factorials = [] {
  std::array<float, highestDegree + 1> table{1};
  double product = 1;
  // The running product stays in double, which holds 16! exactly, so each entry is rounded just
  // once.
  for (std::size_t n = 1; n < table.size(); ++n) table[n] = static_cast<float>(product *= static_cast<double>(n));
  return table;
}();

// The cast turns a negative n into a huge index, so `at` throws for it too.
float factorial(int n) { return factorials.at(static_cast<std::size_t>(n)); }

template <class Point>
void limit(std::vector<Point>& controlPoints) {
  if (controlPoints.size() <= highestDegree + 1) return;
  EngineLog::info("You have used more than 16 control points. The maximum control points allowed is 16.");
  controlPoints.resize(highestDegree);
}

template <class Point>
Point blend(const std::vector<Point>& controlPoints, float t) {
  // An empty list gives degree -1, but the loop then never calls `bernstein`.
  const int degree = static_cast<int>(controlPoints.size()) - 1;
  Point sum;
  int i = 0;
  for (const Point& point : controlPoints) sum += point * bernstein(degree, i++, t);
  return sum;
}

template <class Point>
Point pointAt(std::vector<Point>& controlPoints, float t) {
  limit(controlPoints);
  return blend(controlPoints, math::clamp01(t));
}

template <class Point>
std::vector<Point> sample(std::vector<Point>& controlPoints, float interval) {
  constexpr float tolerance = 0.0001f;
  // The sum also rejects a positive step too small to change 1, with which t would stall.
  if (!std::isfinite(interval) || 1 + interval <= 1) throw std::invalid_argument("The interval must be above 0");
  limit(controlPoints);
  std::vector<Point> samples;
  float t = 0;
  // An interval of 0.25 gives five samples, 0 to 1; 0.4 gives 0, 0.4, 0.8 and 1.2. The tolerance
  // keeps rounding from adding one more.
  while (t <= interval + 1 - tolerance) {
    samples.push_back(blend(controlPoints, t));
    t += interval;
  }
  return samples;
}

}  // namespace

float binomial(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

float bernstein(int n, int i, float t) {
  // `std::pow(0, 0)` is 1, so at t = 0 the first point has full weight, and at t = 1 the last.
  return std::pow(1 - t, static_cast<float>(n - i)) * std::pow(t, static_cast<float>(i)) * binomial(n, i);
}

Vector2 point2(std::vector<Vector2>& controlPoints, float t) { return pointAt(controlPoints, t); }
Vector3 point3(std::vector<Vector3>& controlPoints, float t) { return pointAt(controlPoints, t); }

std::vector<Vector2> pointList2(std::vector<Vector2>& controlPoints, float interval) {
  return sample(controlPoints, interval);
}

std::vector<Vector3> pointList3(std::vector<Vector3>& controlPoints, float interval) {
  return sample(controlPoints, interval);
}

}  // namespace brisk::BezierCurve
