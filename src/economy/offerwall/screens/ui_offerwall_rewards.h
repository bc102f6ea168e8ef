#pragma once

#include "engine/scene/component.h"

class Label;
class Popup;

// The popup that announces the gems earned on the offerwall.
class UI_OfferwallRewards final : public Component {
public:
    Ref<Label> gemsAmount;
    Ref<Popup> popup;

    void UpdateInfo() const;

private:
    void OnCreate() override;
    void OnPopupEnabled() const;
};

void BuildOfferwallRewardsPopup(Node& popups);
