#include "Platform/Ads/LocalAdClient.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Instantiate.h"
#include "Platform/Ads/AdScreen.h"

namespace brisk {

class LocalAdClient::Ad final : public IRewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalAdClient& client, Handle<AdScreen> screen, std::string adUnitId)
      : _client(client), _screen(screen), _adUnitId(std::move(adUnitId)) {}

  bool canShow() const override { return !_isSpent && !_client.isFailing(); }
  void destroy() override { _isSpent = true; }
  std::string responseInfo() const override { return "placeholder for " + _adUnitId; }

  void show(std::function<void(const AdReward&)> onReward, std::function<void()> onDismissed) override {
    if (!canShow() || _isShowing) return answer(std::move(onDismissed));
    _isShowing = true;
    instantiate(_screen)->setOnDecided([self = shared_from_this(), onReward, onDismissed](bool earned) {
      self->_isShowing = false;
      if (earned) {
        self->_isSpent = true;
        self->answer([onReward] { onReward({"Reward", 1}); });
      }
      self->answer(onDismissed);
    });
  }

 private:
  void answer(std::function<void()> callback) {
    _client.after(0, [client = &_client, callback = std::move(callback)] { client->deliver(callback); });
  }

  LocalAdClient& _client;
  Handle<AdScreen> _screen;
  std::string _adUnitId;
  bool _isShowing = false;
  bool _isSpent = false;
};

void LocalAdClient::initialize(std::function<void(const std::vector<AdapterStatus>&)> onInitialized) {
  after(latency, [this, onInitialized = std::move(onInitialized)] {
    const AdapterStatus status{"Local", isFailing() ? AdapterState::NotReady : AdapterState::Ready, "Placeholder ads"};
    deliver([onInitialized, status] { onInitialized({status}); });
  });
}

void LocalAdClient::loadRewardedAd(const std::string& adUnitId, std::function<void(const AdLoadResult&)> onLoaded) {
  after(latency, [this, adUnitId, onLoaded = std::move(onLoaded)] {
    deliver([onLoaded, result = load(adUnitId)] { onLoaded(result); });
  });
}

AdLoadResult LocalAdClient::load(const std::string& adUnitId) {
  if (isFailing() || !Content::contains(screenId)) return {nullptr, "No fill."};
  return {std::make_shared<Ad>(*this, Content::load<AdScreen>(screenId), adUnitId), std::nullopt};
}

}  // namespace brisk
