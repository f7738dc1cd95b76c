/*
 * Scrolls the view that holds the grid to {0, 1}; a grid outside any scroll view is left alone.
 */
#include "Code/Shop/ShopState.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/Widgets/ScrollView.h"

namespace brisk {

void ShopState::scrollToFirstItem() const {
  if (const auto scrollView = grid->owner().componentInParents<ScrollView>()) scrollView->setNormalizedPosition({0, 1});
}

}  // namespace brisk
