#pragma once

#include "army/catalogue/animals.h"
#include "economy/store/screens/store_item_info.h"
#include "engine/base/date_time.h"

class SaleBadges;
class UnitPreview;

// The store's tile of a bundle of units, with a live figure of one of them and the time that the offer still runs.
class UI_FppBundle final : public Component {
public:
    // A line that tells how many of one kind the bundle holds.
    struct AnimalLocContainer {
        Animals animal{};
        Ref<UILocLabelBase> locLabel;
    };

    Ref<Image> mainImage;
    Ref<Image> sheenImage;
    int renderedUnitDisplayRank = 1;
    int previewUnitIndex = 0;  // In the bundle's units.
    std::vector<AnimalLocContainer> animalLocs;
    Ref<UILocLabelBase> costString;
    Ref<UILocLabelBase> packName;
    Ref<SaleBadges> badges;
    Ref<Node> itemsParent;
    StoreItemInfo::Template itemTemplate;
    Ref<Label> timer;

    void Initialise(const FppBundle& pack);
    const FppBundle* CurrentBundle() const { return currentBundle; }
    void SetCurrentBundle(const FppBundle* bundle) { currentBundle = bundle; }
    void ShowUnitPreview();
    void Buy() const;

    // The time left of the offer, which sets the width of its strip.
    void UpdateTimer() const;
    void ShowTimeLeft(DateTime end) const;  // Of an offer that ends then (universal time).

private:
    void OnEnable() override;
    void OnFrame() override { UpdateTimer(); }
    void OnDisable() override;

    const FppBundle* currentBundle = nullptr;
    std::vector<Ref<StoreItemInfo>> storeItemInfos;
    Ref<UnitPreview> preview;
};
