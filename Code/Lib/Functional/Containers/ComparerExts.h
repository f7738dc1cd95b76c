#pragma once

#include <functional>
#include <utility>

namespace brisk::ComparerExts {

/// A three-way comparison that also serves as the "less" of sorts and ordered containers.
template <class A>
class Comp {
 public:
  explicit Comp(std::function<int(const A&, const A&)> compare) : _compare(std::move(compare)) {}

  int compare(const A& x, const A& y) const { return _compare(x, y); }
  bool operator()(const A& x, const A& y) const { return compare(x, y) < 0; }

 private:
  std::function<int(const A&, const A&)> _compare;
};

template <class A, class F>
Comp<A> a(F compare) {
  return Comp<A>(std::move(compare));
}

}  // namespace brisk::ComparerExts
