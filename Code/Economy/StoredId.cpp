#include "Code/Economy/StoredId.h"

#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/Format.h"

namespace brisk {

void checkStoredId(std::string_view id, ContentCheck& check) {
  check.require(!id.empty(), "_id must not be empty");
  if (id.find(storedFieldSeparator) != std::string_view::npos ||
      id.find(storedEntrySeparator) != std::string_view::npos) {
    check.fail(format(R"(the id "{0}" must not contain "@" or "#")", id));
  }
}

}  // namespace brisk
