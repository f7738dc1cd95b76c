/*
 * Defines two error callbacks, one of which also receives the exception.
 */
#include "Code/Lib/Reactive/Observable.h"

namespace brisk::Observable {

rx::Fn<void(const std::string&)> onError;
rx::Fn<void(const std::string&, const std::exception&)> onException;

}  // namespace brisk::Observable
