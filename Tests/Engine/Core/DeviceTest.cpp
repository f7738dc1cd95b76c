/*
 * Connects a recording opener and checks which addresses Device passes on to it.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Device.h"

namespace brisk {
namespace {

TEST(DeviceTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  Device::connect({.openUrl = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  }});

  for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "app://run/1", "https://a.example/x y",
                          "https://a.example/\nreboot"}) {
    EXPECT_FALSE(Device::openUrl(url)) << url;
  }
  EXPECT_TRUE(Device::openUrl("https://a.example/privacy?x=1&y=2"));
  // Exactly one entry also proves that the rejected addresses never reached the opener.
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/privacy?x=1&y=2"));
  // Drops the callback that refers to the local list.
  Device::connect({});
}

}  // namespace
}  // namespace brisk
