// The engine's point: a pair of numbers, for map nodes, paths and character offsets.
#pragma once

namespace coord {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The engine's point constructor.
constexpr Point makePoint(double x, double y) { return Point{x, y}; }

}  // namespace coord
