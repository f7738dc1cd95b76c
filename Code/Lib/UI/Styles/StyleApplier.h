#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Functional/Validation.h"
#include "Engine/Assets/AnyKind.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class StyleSupplier;

/// Copies values of the installed `StyleSupplier` onto its targets, once, on its first frame.
class StyleApplier final : public Component {
 public:
  /// An id and what to do with its value. The kinds that content can name are listed in StyleApplier.cpp.
  class IEntry {
   public:
    virtual ~IEntry() = default;

    /// Does nothing when the tables lack the id; `errors` tells of that.
    virtual void apply(const StyleSupplier& supplier) const = 0;
    virtual Findings errors(const StyleSupplier& supplier) const = 0;

    /// For tools: the kind's name, the ids that the installed tables offer it, and whether its own is among them.
    virtual std::string_view kindName() const = 0;
    virtual std::vector<std::string> allIds() const = 0;
    virtual Findings validate() const = 0;
  };

  /// The ids that `supplier` lacks, in the order of the entries.
  Findings errors(const StyleSupplier& supplier) const;
  const std::vector<AnyKind<IEntry>>& entries() const { return _entries; }
  /// For tools: appends an entry without an id for everything on this object that can be styled.
  void onEditorReset();

  void onStarted() override;

 private:
  std::vector<AnyKind<IEntry>> _entries;
  AUTHORED_FIELDS(_entries);
};

}  // namespace brisk
