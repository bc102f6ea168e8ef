#pragma once

#include <vector>

#include "economy/missions/missions.h"
#include "engine/scene/component.h"

class Image;
class Label;
class Slider;
class UILocLabelBase;
struct Mission;

// One mission in the list. Its button claims it once it is complete, and until then leads to where it can be advanced.
class UI_DailyMissionTile final : public Component {
public:
    std::vector<Ref<Image>> icons;
    Ref<UILocLabelBase> description;
    Ref<Slider> fillBar;
    Ref<Label> fillBarText;
    Ref<Label> ticketAmount;
    Ref<Label> coinsAmount;
    Ref<Label> gemsAmount;
    Ref<Node> goButton;
    Ref<Node> claimButton;
    Ref<Node> claimBackground;

    // A claimed mission shows the second face in place of the first.
    Ref<Node> openFace;
    Ref<Node> completeHeirarchy;
    Ref<UILocLabelBase> descriptionComplete;
    Ref<Label> ticketAmountComplete;

    void Initialise(const Mission& mission);
    void UpdateInfo();
    bool Complete() const;
    bool Claimed() const;

    void Claim();
    void GoToMission() const;
    static void GoToMainMenu();
    static void GoToIdleChest();
    static void GoToFreeCoins();
    static void GoToBattlefield();

private:
    const Mission* CurrentMission() const;  // Null once its day is over.

    Missions kind{};
};
