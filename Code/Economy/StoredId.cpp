/*
 * Reports an authored id that is empty or holds a separator of the stored texts.
 */
#include "Code/Economy/StoredId.h"

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/Format.h"

namespace brisk {

void checkStoredId(std::string_view id, ContentCheck& check) {
  if (id.empty()) check.failField("_id", "must not be empty", "anything but empty");
  // An id such as "red#hat" would be split in two when read back.
  if (id.find(storedFieldSeparator) != std::string_view::npos ||
      id.find(storedEntrySeparator) != std::string_view::npos) {
    check.failField("_id", format(R"("{0}" must not contain "@" or "#")", id), R"(any text without "@" or "#")");
  }
}

}  // namespace brisk
