#pragma once

#include <functional>
#include <string>

#include "army/currency.h"
#include "engine/scene/component.h"

class UILocLabelBase;

// The popup that offers coins or gems when the player has run short. Its tiles are copies of the store's.
class UI_MiniStore final : public Component {
public:
    Ref<UILocLabelBase> Title;
    Ref<Node> coinsParent;
    Ref<Node> gemsParent;
    std::function<void(Node&)> coinTemplate;
    std::function<void(Node&)> gemTemplate;
    Ref<Node> offerwallButton;
    std::string offerwallPlacement;

    void SetInfo(Currency currency);
    void OfferwallOnClick() const;

private:
    void OnDisable() override;

    void Initialize();
    void UpdateAvailability() const;

    bool initialized = false;
    Currency currentCurrency = Currency::Coins;
};
