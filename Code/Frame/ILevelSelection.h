#pragma once

namespace brisk {

/// Where a mode keeps its level index. A change takes effect when the scene is next loaded.
class ILevelSelection {
 public:
  class NoSelection;

  virtual ~ILevelSelection() = default;

  virtual int levelIndex() const = 0;
  virtual void setLevelIndex(int index) = 0;
};

/// Goes straight to the preference store, so all its instances share one value.
class ILevelSelection::NoSelection final : public ILevelSelection {
 public:
  int levelIndex() const override;
  void setLevelIndex(int index) override;
};

}  // namespace brisk
