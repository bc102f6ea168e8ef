#pragma once

#include <functional>
#include <vector>

#include "army/currency.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class CurrencyFlyout;
class StarsFlyout;
struct UnitData;

// Pins short-lived widgets to things on the battlefield: the coins that a beaten enemy pays, and the stars of a merge.
// They come from pools, so a hail of coins makes nothing new.
class FlyoutManager final : public Component {
public:
    using Template = std::function<void(Node&)>;

    static Ref<FlyoutManager> Instance();

    Ref<Node> flyoutParent;  // Covers the screen.
    Template currencyFlyoutPrefab;
    int currencyFlyoutPoolSize = 1;
    Template mergeStarsPrefab;
    int mergeStarsPoolSize = 0;

    void Initialise();

    // Takes the oldest flyout, even if that is still showing.
    void ShowCurrencyFlyout(Ref<Node> target, Currency type, int amount);
    void ShowStarsFlyout(Ref<Node> target, int rank, int id, const UnitData& unit);
    // The stars that a merge would give. They stay until they are cleared.
    void ShowMergePreview(Ref<Node> target, int rank, int id, const UnitData& unit);
    void ClearMergeFlyouts();

    // After the camera has moved.
    void UpdateFlyoutPositions() const;
    void DisableAllFlyouts() const;

private:
    template <class Flyout>
    struct Pooled {
        Ref<Flyout> flyout;
        Ref<Node> target;
    };

    void OnCreate() override;

    template <class Flyout>
    Pooled<Flyout> Make(const char* name, const Template& build) const;
    StarsFlyout& TakeStarsFlyout(Ref<Node> target);

    std::vector<Pooled<CurrencyFlyout>> currencyFlyoutPool;
    int currencyFlyoutIndex = 0;
    std::vector<Pooled<StarsFlyout>> starsFlyoutPool;
    int starsFlyoutIndex = 0;
    std::vector<Ref<StarsFlyout>> currentMergePreviewFlyouts;
};
