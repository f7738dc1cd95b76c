/*
 * Keeps unacknowledged payments in memory and, when there is a path, mirrors them in a JSON file.
 * The constructor reads that file once; afterwards each change rewrites it whole. `load` and
 * `save` take no lock themselves: the first runs only during construction, the second only while
 * its caller holds the mutex, which keeps the rewrites in the order of the changes.
 */
#include "Platform/Store/PurchaseLedger.h"

#include <filesystem>
#include <set>

#include "Engine/Core/Calendar.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Core/TextFile.h"

namespace brisk {
namespace {

std::string textOf(const StandardJson& object, std::string_view member) {
  const StandardJson* value = object.find(member);
  return value && value->asString() ? *value->asString() : std::string();
}

/// Whether a regular file larger than the ledger may be stands at `path`, which it then moves aside.
bool setAsideIfTooLarge(const std::string& path) {
  std::error_code unreadable;
  // The status is that of a link itself, so a link is never moved aside, whatever it points to.
  // When the size cannot be read, `file_size` answers the largest value there is, which would pass
  // for too large; the last check catches that.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, unreadable)) ||
      std::filesystem::file_size(path, unreadable) <= PurchaseLedger::largestFile || unreadable) {
    return false;
  }
  std::string aside = path + ".too-large";
  // Looks for a free name, so that an earlier file set aside is not overwritten. If
  // "ledger.too-large" is taken, "ledger.too-large-2" is tried next, then "ledger.too-large-3".
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, unreadable)); ++number) {
    aside = format("{0}.too-large-{1}", path, number);
  }
  std::filesystem::rename(path, aside, unreadable);
  EngineLog::error(format("{0} is larger than {1} bytes and is not read; {2}", path, PurchaseLedger::largestFile,
                          unreadable ? "it stays as it is, and no payment can be kept meanwhile"
                                     : "it is kept as " + aside + ", and the payments start afresh"));
  return true;
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::optional<std::string> path) : _path(std::move(path)) {
  if (_path && setAsideIfTooLarge(*_path)) return;
  if (const auto text = _path ? TextFile::readRegular(*_path) : std::nullopt) load(*text);
}

Purchase PurchaseLedger::recordPayment(const std::string& productId) {
  const std::scoped_lock lock(_mutex);
  // The time keeps ids apart when the file is lost, and the count when the clock is turned back.
  const std::string transactionId = format("{0}-{1}", Calendar::utcTicks(), ++_paymentCount);
  _unacknowledged.push_back({productId, transactionId, "No money was charged."});
  save();
  return _unacknowledged.back();
}

void PurchaseLedger::acknowledge(const std::vector<std::string>& transactionIds) {
  // Built before the lock is taken, to hold it for less time. Ids that the ledger does not hold
  // are ignored.
  const std::set<std::string, std::less<>> settled(transactionIds.begin(), transactionIds.end());
  const std::scoped_lock lock(_mutex);
  std::erase_if(_unacknowledged, [&](const Purchase& each) { return settled.contains(each.transactionId); });
  save();
}

std::vector<Purchase> PurchaseLedger::unacknowledged() const {
  const std::scoped_lock lock(_mutex);
  return _unacknowledged;
}

void PurchaseLedger::load(const std::string& text) {
  const StandardJson json = StandardJson::parse(text).value_or(StandardJson());
  if (const StandardJson* count = json.find("payments")) {
    _paymentCount = static_cast<uint32_t>(count->asInteger().value_or(0));
  }
  const StandardJson* list = json.find("unacknowledged");
  if (!list || !list->asArray()) return;
  for (const StandardJson& entry : *list->asArray()) {
    Purchase purchase{textOf(entry, "product"), textOf(entry, "transaction"), textOf(entry, "receipt")};
    // A payment is acknowledged by its transaction id, so an entry without one is dropped. A
    // missing product or receipt is kept as empty text.
    if (!purchase.transactionId.empty()) _unacknowledged.push_back(std::move(purchase));
  }
}

void PurchaseLedger::save() const {
  if (!_path) return;
  StandardJson::Array list;
  for (const Purchase& each : _unacknowledged) {
    list.emplace_back(StandardJson::Object{
        {"product", each.productId}, {"transaction", each.transactionId}, {"receipt", each.receipt}});
  }
  const StandardJson json(StandardJson::Object{{"payments", _paymentCount}, {"unacknowledged", std::move(list)}});
  // A failed write is only logged. The change stays in memory, and the next save tries the whole
  // list again.
  if (!TextFile::replace(*_path, json.toString())) EngineLog::warning("Cannot write " + *_path);
}

}  // namespace brisk
