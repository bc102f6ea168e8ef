#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;
class SuperButton;
enum class Currency;

// The bar along the top that shows the coins and gems held.
class UI_CurrencyPanel final : public Component {
public:
    Ref<Label> coinText;
    Ref<Label> gemsText;
    float timeToUpdateValues = 0.5f;
    std::vector<Ref<Node>> storeButtons;
    Ref<SuperButton> CoinButton;
    Ref<SuperButton> GemButton;

    void UpdateCurrencyOnScreen();
    // Counts one balance from an amount to another.
    void UpdateCurrencyOnScreen(int previousAmount, int newAmount, Currency type);

    // The store is kept from a player who has not learnt to merge yet.
    void SetStoreButtonsActive(bool active) const;
    void UpdateStoreButtons() const;
    static void GoToStore(Currency focusCurrency);
    // A tap anywhere on a counter stands for one on its button.
    void OnCoinAreaButton() const;
    void OnGemAreaButton() const;

    void WhenDisabled();

    // The bar has no progress of its own and no developer controls.
    void UpdateProgress() {}
    void DebugAddCurrency(Currency /*currency*/) {}
    void DebugShowSpecificCurrency(Currency /*currency*/) {}

private:
    void OnFirstFrame() override;
    Routine CountUp(Ref<Label> text, int from, int to);

    RoutineHandle coinCount;
    RoutineHandle gemCount;
};
