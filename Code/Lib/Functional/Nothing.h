#pragma once

namespace brisk {

/// Fills a type slot that carries no data: `Future<Nothing>` happens once, `Either<string, Nothing>` succeeds or not.
struct Nothing {
  friend constexpr bool operator==(Nothing, Nothing) = default;
};

inline constexpr Nothing nothing;

}  // namespace brisk
