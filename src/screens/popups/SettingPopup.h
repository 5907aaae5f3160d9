#pragma once

#include "ui/views/UIPopup.h"

namespace tuskwatch {

class Button;
class CustomSelectButton;

/// The sound and music switches and, in a battle, the way out of it.
class SettingPopup : public UIPopupOf<SettingPopup> {
public:
    Ref<Button> btnClose;
    Ref<Button> btnEndGame;
    Ref<Button> closeBtn;
    Ref<CustomSelectButton> musicBtn;  ///< selected is on
    Ref<CustomSelectButton> soundBtn;

    void ShowViews();
    void ChangeSound();
    void ChangeMusic();
    void OnCloseClick();
    /// Without a result, a reward or a step in the campaign.
    void OnEndGameClick();

    void Describe(Fields& fields) override;
    void Start() override;
};

}  // namespace tuskwatch
