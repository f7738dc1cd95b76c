#include "Platform/Analytics/LocalAnalytics.h"

#include "Engine/Core/StandardJson.h"
#include "Engine/Host/LogFile.h"

namespace brisk {
namespace {

/// Longer texts are cut, so that no line outgrows the file.
constexpr size_t longestText = 4096;

struct ToJson {
  StandardJson operator()(const std::string& text) const { return text.substr(0, longestText); }
  StandardJson operator()(auto number) const { return number; }
};

}  // namespace

LocalAnalytics::LocalAnalytics(std::optional<std::string> path) : _path(std::move(path)) {}
LocalAnalytics::~LocalAnalytics() = default;

Task<DependencyStatus> LocalAnalytics::checkAndFixDependencies() {
  Task<DependencyStatus> task;
  after(latency, [this, task] {
    const auto status = isFailing() ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
    deliver([task, status] { task.end(status); });
  });
  return task;
}

void LocalAnalytics::createDefaultApp() {
  if (_path && !_file) _file = std::make_unique<LogFile>(*_path);
}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!_file || !_isCollecting || isFailing()) return;
  StandardJson::Object members;
  for (const AnalyticsParameter& each : parameters) members.emplace_back(each.name, std::visit(ToJson(), each.value));
  const StandardJson line(StandardJson::Object{{"name", name}, {"params", std::move(members)}});
  _file->write(line.toString() + '\n');
}

}  // namespace brisk
