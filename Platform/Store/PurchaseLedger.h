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
  /// A file that is missing or damaged holds no payments.
  explicit PurchaseLedger(std::optional<std::string> path);

  Purchase recordPayment(const std::string& productId);
  void acknowledge(const std::string& transactionId);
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
