#pragma once

namespace brisk {

class ShopItem;

/// Marks an item that the player got elsewhere and has not tapped yet or, on a counting tab, one that wants attention.
/// The tab and the shop count the badges that are on.
void bindNotificationBadge(const ShopItem& item);

}  // namespace brisk
