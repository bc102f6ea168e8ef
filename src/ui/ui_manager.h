#pragma once

#include "engine/scene/component.h"

class UI_AnimalInfoPanel;
class UI_BattlefieldSetUp;
class UI_CollectionScreen;
class UI_CurrencyPanel;
class UI_HUD;
class UI_MainMenuScreen;
class UI_MissionNotifier;
class UI_MissionsScreen;
class UI_Nav;
class UI_NewAnimalUnlock;
class UI_NewCard;
class UI_RewardScreen;
class UI_StageSelect;
class UI_StoreScreen;
class UI_ToyPreview;
class UI_YearCounter;

// The directory of the screens that other parts of the game call directly.
class UIManager final : public Component {
public:
    // Finds each screen on its panel, so the panels must be registered. Throws when one is missing.
    void Initialise();

    Ref<UI_CurrencyPanel> currencyPanel;
    Ref<UI_AnimalInfoPanel> animalInfoPanel;
    Ref<UI_RewardScreen> rewardMoment;
    Ref<UI_MainMenuScreen> mainMenuScreen;
    Ref<UI_HUD> uiHud;
    Ref<UI_BattlefieldSetUp> battleFieldSetup;
    Ref<UI_CollectionScreen> collectionScreen;
    Ref<UI_MissionsScreen> missionsScreen;
    Ref<UI_MissionNotifier> missionNotifier;
    Ref<UI_NewAnimalUnlock> newAnimalUnlock;
    Ref<UI_NewCard> newCard;
    Ref<UI_Nav> nav;
    Ref<UI_StageSelect> stageSelect;
    Ref<UI_StoreScreen> storeScreen;
    Ref<UI_ToyPreview> toyPreview;
    Ref<UI_YearCounter> yearCounter;
};
