#pragma once

namespace brisk {

class IAdClient;
class IAnalytics;
class IRemoteConfig;
class IServiceLayer;
class IStore;

/// Everything that a shipped game reaches over the network. The game talks to the set that was made last.
class OnlineServices {
 public:
  /// While the program holds no set, this is one that never answers. Main thread only.
  static OnlineServices& current();

  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  virtual IAnalytics& analytics() = 0;
  virtual IRemoteConfig& remoteConfig() = 0;
  virtual IServiceLayer& serviceLayer() = 0;
  virtual IAdClient& ads() = 0;
  virtual IStore& store() = 0;

  /// Called at the beginning of every frame.
  virtual void onFrame() = 0;

 protected:
  OnlineServices();
  ~OnlineServices();
};

}  // namespace brisk
