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
    // Fills the popup, before it first opens, with the bundle that the menu is about to offer, so that its pictures can
    // be painted and its portraits drawn while the player is elsewhere. Opening it shows the bundle then on offer,
    // which is that one unless the offer has moved on since, and counts it seen.
    void BuildAhead();
    void Buy() const;
    static void Close();

private:
    void OnFrame() override { UpdateTimer(); }

    void ShowBundle(const FppBundle& bundle);
    void ShowBadges(const FppBundle& bundle) const;
    void UpdateTimer() const;
    void ShowTimeLeft(float seconds) const;

    const FppBundle* currentBundle = nullptr;
    const FppBundle* shownBundle = nullptr;  // Whose units the portraits and the rows show.
    std::vector<Ref<StoreItemInfo>> storeItemInfos;
};
