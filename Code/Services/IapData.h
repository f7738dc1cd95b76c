#pragma once

#include <string>

#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Scene/Handle.h"
#include "Platform/Store/Product.h"

namespace brisk {

class IReward;
class Sprite;

/// Something that the player can buy for money. A field holds one as an `AnyKind<IapData>`.
class IapData {
 public:
  virtual ~IapData() = default;

  /// Unique among a game's items.
  const std::string& id() const { return _id; }
  const std::string& googlePlayId() const { return _googlePlayId; }

  /// Grants the item.
  virtual void apply() const = 0;
  virtual ProductType productType() const = 0;

 private:
  std::string _id;
  std::string _googlePlayId;
  AUTHORED_FIELDS(nonEmpty(_id), nonEmpty(_googlePlayId));
};

/// A pack of rewards, which can be bought again and again.
class IapDataConsumable final : public IapData {
 public:
  /// The look of its row in the store popup.
  enum class Style { Regular, RegularBestValueLabel, Promotional };

  /// Without one, the popup shows the reward's icon.
  const Option<Handle<Sprite>>& icon() const { return _icon; }
  Style style() const { return _style; }
  const ReadOnlyList<IReward>& rewards() const { return _rewards; }

  void apply() const override;
  ProductType productType() const override { return ProductType::Consumable; }

 private:
  Option<Handle<Sprite>> _icon;
  Style _style = Style::Regular;
  ReadOnlyList<IReward> _rewards;
  AUTHORED_FIELDS_AFTER(IapData, _icon, _style, _rewards);
};

}  // namespace brisk
