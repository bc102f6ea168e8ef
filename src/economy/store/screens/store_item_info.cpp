#include "economy/store/screens/store_item_info.h"

#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_portrait.h"
#include "core/master_manager.h"
#include "economy/store/store_catalogue.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/localisation/ui_loc_label_base.h"

void StoreItemInfo::List(const FppBundle& bundle, Node& parent, const Template& row,
                         std::vector<Ref<StoreItemInfo>>& rows) {
    for (const Ref<StoreItemInfo>& old : std::exchange(rows, {})) old->GetNode().Destroy();

    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    for (const AnimalRewardContainer& reward : bundle.animalRewards) {
        const int id = catalogue.GetIDFromEnum(reward.name);
        if (reward.quantity <= 0 || id < 0) continue;
        const StoreItemInfo& info = *rows.emplace_back(Instantiate(parent, "Item", row).Get<StoreItemInfo>());
        info.Initialise(UnitPortrait(id, reward.rank), catalogue.GetAnimalName(id));
        info.rank->SetSubstituteValues(reward.rank);
        info.quantity->SetText(fmt::format("x{}", reward.quantity));
    }
}

void StoreItemInfo::SetIcon(Sprite picture) const { icon->sprite = std::move(picture); }
void StoreItemInfo::SetText(std::string literal) const { text->SetTextDirectly(std::move(literal)); }
void StoreItemInfo::SetText(LocIDs id) const { text->SetNewLocID(id); }
