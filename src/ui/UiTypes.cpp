/*
 * Adds the interface's component and data types to the registry that the caller passes in, one
 * call for each group of related types. The types are given as template arguments, so no instance
 * of them is passed, and a name that no included header declares stops the build. The function
 * keeps no state of its own.
 */
#include "ui/UiTypes.h"

#include "engine/scene/Types.h"
#include "ui/anchors/ItemMoveSpawner.h"
#include "ui/animation/TweenAnimations.h"
#include "ui/animation/UIWithClipAnimation.h"
#include "ui/buttons/ButtonHelpers.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonGroup.h"
#include "ui/buttons/CustomHoldButton.h"
#include "ui/buttons/Pops.h"
#include "ui/layout/ScreenFitting.h"
#include "ui/messages/NotifyBar.h"
#include "ui/messages/Toast.h"
#include "ui/messages/ToastItem.h"
#include "ui/overlays/FlashPanelMediator.h"
#include "ui/overlays/Loading.h"
#include "ui/overlays/LoadingScreen.h"
#include "ui/overlays/ScaleResolution.h"
#include "ui/overlays/UITransition.h"
#include "ui/select/ChangeGameObjectsActive.h"
#include "ui/select/SelectViews.h"
#include "ui/views/PopupData.h"
#include "ui/views/ScreenData.h"
#include "ui/views/UIView.h"

namespace tuskwatch {

// A new type needs both its header above and a place in one of these lists. Several headers
// declare more than one type, so the includes and the entries do not match one to one.
void RegisterUiTypes(Types& types) {
    types.Add<UIBaseView, UIPopup, UIView, PopupData, ScreenData, bassse>();
    types.Add<UIDefaultAnimation, UIBaseAnimation, UIFadeAnimation, UIMoveAnimation, UIScaleAnimation>();
    types.Add<UIWithClipAnimation, AnimationCallBack>();
    types.Add<CustomButton, CustomHoldButton, CustomSelectButton, CustomButtonGroup, CustomSelectViews>();
    types.Add<ButtonEffect, ScaleUnitAnimation, ButtonAlphaThreshold, LockButton, EventSystemEvents>();
    types.Add<ChangeActiveGameObject, ChangeAndMoveTransform, ChangeGraphicColorView, ChangeImageSpriteView>();
    types.Add<ChangeSpriteAndTweenNativeSize, ChangeSpriteResizeTweenNav, ChangeGameObjectsActive>();
    types.Add<SafeArea, MultiResolution>();
    types.Add<Toast, ToastItem, NotifyBar, NotifyBarItem>();
    types.Add<DestinationPoint, ItemMoveSpawner, ItemMoveToDestinationSpawner>();
    types.Add<FlashPanelMediator, UITransition, Loading, LoadingItem, LoadingScreen, LoadingAnimation,
              ScaleResolution>();
}

}  // namespace tuskwatch
