#pragma once

namespace brisk {

class ITracker;
class ShopItem;

/// Gives `item` the buy, equip and watch buttons, the description and the preview, until `tracker` ends.
///
/// The next item may be bound before this one's tracker ends, so only what is still this item's own is taken back.
void bindSelection(const ShopItem& item, const ITracker& tracker);

}  // namespace brisk
