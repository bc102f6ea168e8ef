#pragma once

#include "economy/wheel/spin_wheel_data.h"
#include "engine/scene/component.h"

class Image;
class SpinWheelWedge;
class UILocLabelBase;

// The wheel of prizes. The very first spin is free, and the rest cost an advert each. The prize is picked and saved
// with the spin, so that it still arrives if the game ends while the wheel turns.
class UI_SpinWheel final : public Component {
public:
    static constexpr std::string_view ftueString = "Has_Seen_Spin_Wheel_FTUE";
    static constexpr std::string_view owedSlotKey = "Spin_Wheel_Owed_Slot";

    SpinWheelData spinWheelData = SpinWheelData::Load();
    Ref<Node> wheelTransform;
    std::vector<Ref<SpinWheelWedge>> wedges;
    std::vector<Ref<Image>> tickImages;  // One for each spin of a cycle.
    Sprite tickedIcon;
    Sprite untickedIcon;
    Ref<Node> spinButtonFree;
    Ref<Node> spinButtonAd;
    Ref<Node> spinButtonAdInactive;
    Ref<Node> closeButton;
    Ref<Node> remainingTime;
    Ref<UILocLabelBase> remainingTimeText;

    void RefreshDisplay();
    void ButtonEvent_SpinWheelFree();
    void ButtonEvent_SpinWheel();
    void SpinWheel();
    // Not while it turns.
    void Close();

    int SelectRandomItem() const;  // A slot, or -1 when there are none.
    static void AwardItem(const SpinWheelReward& item);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Spin(int slot);
    void PayOwedPrize();

    RoutineHandle spinning;
    float turned = 0.0f;  // Degrees, where the wheel last stopped. A spin sets off from there.
};
