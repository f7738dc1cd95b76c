#pragma once

#include "Code/Lib/UI/Styles/StyleSupplier.h"
#include "Engine/Assets/Asset.h"

namespace brisk {

/// Style tables as an asset, so that several games can start from the same ones.
class StyleTables final : public Asset, public StyleSupplier {
  AUTHORED_FIELDS_AFTER(StyleSupplier);
};

}  // namespace brisk
