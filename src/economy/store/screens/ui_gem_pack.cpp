/*
 * Fills the tile of a pile of gems and hands its purchase to the checkout by store ID. Initialise
 * keeps the pack and its index, which Buy and CopyFrom rely on.
 */
#include "economy/store/screens/ui_gem_pack.h"

#include "core/global.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_catalogue.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/global_icons.h"

void UI_GemPack::Initialise(const GemPack& pack, int index) {
    currentPack = &pack;
    gemPackIndex = index;
    // A remote amount of 120 for this index shows x120; without one, the pack's own number is
    // shown.
    const int gems = RemoteSettingsManager::CompositeIntOr("GemPackAmountsGiven", index, pack.numberOfGemsRecieved);
    gemAmount->SetText(fmt::format("x{}", gems));
    Checkout::KeepPriceShown(*costText, pack.costAsString);
    gemImage->sprite = Global::globalIcons().gemPackIcons.at(index);
    badges->Show(SaleState::OfTile("GemPack", index));
}

void UI_GemPack::Buy() const { Checkout::BuyProduct(*this, currentPack->storeID); }
