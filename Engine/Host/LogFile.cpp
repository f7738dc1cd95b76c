#include "Engine/Host/LogFile.h"

namespace brisk {

namespace {

/// Opening a pipe that nobody reads would wait for good.
bool isWritable(const std::filesystem::path& path) {
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(path, failure);
  return status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::regular;
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
  if (isWritable(_path)) _file.open(_path, std::ios::app);
  std::error_code failure;
  const auto bytes = std::filesystem::file_size(_path, failure);
  if (!failure) _bytes = bytes;
}

void LogFile::write(std::string_view text) {
  text = text.substr(0, _maxBytes);
  if (_bytes + text.size() > _maxBytes) startAfresh();
  // One write to a full disk must not silence the rest of the run.
  _file.clear();
  _file << text << std::flush;
  _bytes += text.size();
}

void LogFile::startAfresh() {
  std::error_code ignored;
  std::filesystem::rename(_path, _path.string() + ".1", ignored);
  _file = std::ofstream(_path, std::ios::trunc);
  _bytes = 0;
}

}  // namespace brisk
