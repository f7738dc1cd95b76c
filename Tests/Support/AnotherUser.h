#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace brisk {

/// Root ignores permissions, so a test run by root acts as another user while this exists.
class AnotherUser {
 public:
  AnotherUser() {
    if (getuid() == 0) {
      EXPECT_EQ(seteuid(nobody), 0);
    }
  }
  ~AnotherUser() { EXPECT_EQ(seteuid(getuid()), 0); }
  /// Whom the test runs as while one exists.
  static uid_t id() { return getuid() == 0 ? nobody : getuid(); }
  AnotherUser(const AnotherUser&) = delete;
  AnotherUser& operator=(const AnotherUser&) = delete;

 private:
  static constexpr uid_t nobody = 65534;
};

}  // namespace brisk
