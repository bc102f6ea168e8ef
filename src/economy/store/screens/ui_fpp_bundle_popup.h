#pragma once

#include "economy/store/screens/store_item_info.h"

class SaleBadges;

// The popup that introduces unit bundles. It serves the first one only; the later ones are found in the store.
class UI_FppBundlePopup final : public Component {
public:
    Ref<UILocLabelBase> packName;
    std::vector<Ref<Image>> portraits;  // By the bundle's units.
    Ref<Node> itemsParent;
    StoreItemInfo::Template itemTemplate;
    Ref<Label> timer;
    Ref<UILocLabelBase> costString;
    Ref<SaleBadges> badges;

    void WhenEnabled();
    // Fills the popup with the bundle now on offer, if any, before it first opens, so that its pictures can be painted
    // while the player is elsewhere. Opening it fills it again and counts it seen.
    void BuildAhead();
    void Buy() const;
    static void Close();

private:
    void OnFrame() override { UpdateTimer(); }

    void ShowBundle(const FppBundle& bundle);
    void UpdateTimer() const;

    const FppBundle* currentBundle = nullptr;
    std::vector<Ref<StoreItemInfo>> storeItemInfos;
};
