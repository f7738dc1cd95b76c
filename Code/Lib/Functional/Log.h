#pragma once

#include <exception>
#include <functional>
#include <string>

/// Reports to the engine's log and, while the game is playing, to analytics. Never fails; any thread may call it.
namespace brisk::Log {

void info(const std::string& message);
void error(const std::string& message);
void error(const std::exception& failure);
void exception(const std::exception& failure);

}  // namespace brisk::Log
