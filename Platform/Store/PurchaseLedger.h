#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Store/Product.h"

namespace brisk {

/// The payments that the game has not acknowledged. Every change is in the file before the call returns. Any thread
/// may use it.
class PurchaseLedger {
 public:
  /// A larger file is refused unread, as a remote configuration is: reading it would hold up the start.
  static constexpr uintmax_t largestFile = uintmax_t{1} << 20U;

  /// A file that is missing or damaged holds no payments. One larger than `largestFile` holds none either, and is
  /// moved aside unread, so that the next change does not write over it.
  explicit PurchaseLedger(std::optional<std::string> path);

  Purchase recordPayment(const std::string& productId);
  /// In one rewrite of the file, however many there are.
  void acknowledge(const std::vector<std::string>& transactionIds);
  std::vector<Purchase> unacknowledged() const;

 private:
  void load(const std::string& text);
  void save() const;

  std::optional<std::string> _path;
  mutable std::mutex _mutex;
  uint32_t _paymentCount = 0;
  std::vector<Purchase> _unacknowledged;
};

}  // namespace brisk
