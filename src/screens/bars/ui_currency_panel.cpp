/*
 * Shows the coins and gems held and decides when the store buttons may appear. The labels are set
 * outright on the first frame and before the currency panel is enabled, while a change given as
 * old and new amounts is counted out by a coroutine. Each of the two currencies has its own
 * handle, so a new count replaces the old one, and both stop when the panel is disabled. The store
 * buttons depend on the merging lesson, which is checked again before the main menu is enabled.
 */
#include "screens/bars/ui_currency_panel.h"

#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/super_button.h"

namespace {

bool HasLearntToMerge() { return MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE(); }

// Runs the button's action directly, but only while the button is active and enabled, so a hidden
// store button cannot be set off through the area around it.
void RunActionOf(const SuperButton& button) {
    if (button.IsActiveAndEnabled()) button.onAnimFinish();
}

}  // namespace

void UI_CurrencyPanel::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Currency, this, [this] { UpdateCurrencyOnScreen(); });
    PanelManager::SubscribeOnDisable(PanelID::Currency, this, [this] { WhenDisabled(); });
    PanelManager::SubscribePreEnable(PanelID::MainMenu, this, [this] { UpdateStoreButtons(); });
    UpdateCurrencyOnScreen();
    UpdateStoreButtons();
}

void UI_CurrencyPanel::UpdateCurrencyOnScreen() {
    if (!MasterManager::Initialized()) return;
    const InventoryManager& wallet = MasterManager::InventoryManager();
    coinText->SetNumber(wallet.GetAmountOfCurrency(Currency::Coins));
    gemsText->SetNumber(wallet.GetAmountOfCurrency(Currency::Gems));
    wallet.onUpdateCurrencies();
}

void UI_CurrencyPanel::UpdateCurrencyOnScreen(int previousAmount, int newAmount, Currency type) {
    // Other currencies have no label here; without this test the choices below would treat them as
    // gems.
    if (!MasterManager::Initialized() || (type != Currency::Coins && type != Currency::Gems)) return;
    RoutineHandle& count = type == Currency::Coins ? coinCount : gemCount;
    // Two counts on one label would overwrite each other's numbers frame by frame.
    count.Stop();
    count = StartRoutine(CountUp(type == Currency::Coins ? coinText : gemsText, previousAmount, newAmount));
}

Routine UI_CurrencyPanel::CountUp(Ref<Label> text, int from, int to) {
    float time = 0.0f;
    // Equal amounts skip the loop and leave the label untouched.
    for (int shown = from; shown != to;) {
        time += Time::Delta();
        const float share = Clamp01(time / timeToUpdateValues);
        // Works in both directions: a quarter of the way from 100 to 300 shows 150, and from 300
        // to 100 shows 250. At full share `to` itself is taken, so rounding cannot keep the loop
        // from ending.
        shown = share < 1.0f ? from + TruncToInt(share * static_cast<float>(to - from)) : to;
        text->SetNumber(shown);
        co_await NextFrame();
    }
}

// A count cut short leaves a halfway number on its label; the update before the next enabling
// replaces it with the real balance.
void UI_CurrencyPanel::WhenDisabled() {
    coinCount.Stop();
    gemCount.Stop();
}

void UI_CurrencyPanel::SetStoreButtonsActive(bool active) const {
    // Hiding is possible at any time, showing only after the lesson.
    if (active && !HasLearntToMerge()) return;
    for (const Ref<Node>& button : storeButtons) {
        if (button) button->SetActive(active);
    }
}

void UI_CurrencyPanel::UpdateStoreButtons() const { SetStoreButtonsActive(HasLearntToMerge()); }

void UI_CurrencyPanel::GoToStore(Currency focusCurrency) {
    MasterManager::InventoryManager().OpenMiniStore(focusCurrency);
}

void UI_CurrencyPanel::OnCoinAreaButton() const { RunActionOf(*CoinButton); }
void UI_CurrencyPanel::OnGemAreaButton() const { RunActionOf(*GemButton); }
