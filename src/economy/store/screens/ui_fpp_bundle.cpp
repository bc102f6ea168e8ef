/*
 * Fills the store tile of a unit bundle, keeps its countdown running and sells the bundle through
 * the checkout. The live figure is borrowed from the preview manager and handed back when the tile
 * is disabled. Until a bundle is set, the timer and the figure do nothing, whereas Buy needs one.
 */
#include "economy/store/screens/ui_fpp_bundle.h"

#include "army/catalogue/animals_container.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/checkout.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/store_info.h"
#include "engine/base/lists.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/collection/unit_preview.h"
#include "screens/collection/unit_preview_manager.h"
#include "ui/localisation/loc_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

void UI_FppBundle::Initialise(const FppBundle& pack) {
    currentBundle = &pack;
    packName->SetNewLocID(pack.packName);
    badges->Show(SaleState::FromService(fmt::format("UnitPack{}Sale", pack.bundleType)));
    for (const AnimalRewardContainer& reward : pack.animalRewards) {
        const std::string name =
            LocManager::Instance()->Get(MasterManager::AnimalsContainer().GetAnimalName(reward.name));
        // Lines are matched by kind, so their order need not follow the rewards. A reward of 3
        // fills the lines of its kind with 3 and the localised name; a line whose kind is not in
        // the bundle is left as it was.
        for (const AnimalLocContainer& line : animalLocs) {
            if (line.animal == reward.name) line.locLabel->SetSubstituteValues(reward.quantity, name);
        }
    }
    Checkout::KeepPriceShown(*costString, pack.costAsString);
    StoreItemInfo::List(pack, *itemsParent, itemTemplate, storeItemInfos);
}

void UI_FppBundle::OnEnable() {
    UpdateTimer();
    ShowUnitPreview();
}

void UI_FppBundle::UpdateTimer() const { ShowTimeLeft(MasterManager::StoreInfo().FppBundleEndTime()); }

void UI_FppBundle::ShowTimeLeft(DateTime end) const {
    // The earliest date stands for no end time, and the label then keeps its text.
    if (!currentBundle || end == DateTime::Earliest()) return;
    timer->SetText(
        Global::LargeTimeFormattedString(Checkout::SecondsBetween(Time::UtcNow(), end), /*clampTwoValues=*/true));
}

void UI_FppBundle::ShowUnitPreview() {
    // A preview already held is kept, so that a repeated call does not borrow a second one. If the
    // tile is enabled before it has a bundle, this must be called again once the bundle is set.
    if (preview || !currentBundle || currentBundle->animalRewards.empty()) return;
    preview = MasterManager::UnitPreviewManager().GetUnitPreview();
    mainImage->sprite = sheenImage->sprite = preview->Texture();

    const std::vector<AnimalRewardContainer>& units = currentBundle->animalRewards;
    // An index outside the list falls back to the first unit: with 2 units, index 2 shows unit 0.
    // The check above ensures that there is a first one.
    const Animals kind = units[HasIndex(units, previewUnitIndex) ? previewUnitIndex : 0].name;
    preview->AddAnimalToPreview(MasterManager::AnimalsContainer().GetIDFromEnum(kind), renderedUnitDisplayRank,
                                /*showSingle=*/true);
}

void UI_FppBundle::OnDisable() {
    if (!preview || !MasterManager::Instance() || MasterManager::Quitting() || MasterManager::ForceQuitting()) return;
    // The member is cleared as the preview goes back, so that the next enabling borrows afresh.
    // The images then drop its texture, which the tile no longer holds.
    MasterManager::UnitPreviewManager().FreeUnitPreview(std::exchange(preview, nullptr));
    mainImage->sprite = sheenImage->sprite = {};
}

void UI_FppBundle::Buy() const {
    // The bundle's type is copied into the callback, so the comparison uses the bundle that was
    // paid for even if the tile has been given another since.
    Checkout::BuyProduct(*this, currentBundle->storeID, [bought = ToInt(currentBundle->bundleType)] {
        // The offer may have run out while the player was paying, and the next one is not theirs to end.
        StoreInfo& store = MasterManager::StoreInfo();
        if (store.CurrentFppBundle() == bought) store.SetCurrentFppBundleBought();
        MasterManager::RewardsManager().TryEnableOpeningPackPanel();
    });
}
