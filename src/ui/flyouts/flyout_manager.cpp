/*
 * Keeps two pools of ready-made widgets, one for currency and one for stars, in which each slot
 * pairs a flyout with the node it follows. Initialise fills the pools and has to run before the
 * first currency flyout, because reading a slot of an empty pool throws. To show a flyout, the
 * manager steps an index round the pool, gives the slot its new target, switches the widget on and
 * hands it the target's place on the canvas. UpdateFlyoutPositions works out those places again
 * for the flyouts that are showing.
 */
#include "ui/flyouts/flyout_manager.h"

#include "army/areas/area_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "ui/flyouts/currency_flyout.h"
#include "ui/flyouts/stars_flyout.h"

namespace {

// In canvas units from the middle of the screen.
Vec2 PlaceOver(const Node& target) {
    // A viewport point of (0.75, 0.5) becomes (0.25, 0) once the middle is taken off, which is a
    // quarter of the screen's width to the right of centre.
    const Vec2 viewport =
        MasterManager::AreaManager().GetCamera(MenuAreas::GameArea).WorldToViewport(target.Position());
    return (viewport - 0.5f) * Canvas::ScreenSize();
}

void FollowTargets(const auto& pool) {
    for (const auto& [flyout, target] : pool) {
        // A slot that has not been used yet has no target. Hidden flyouts can be skipped because
        // they get a fresh position when they are next shown.
        if (target && flyout->GetNode().IsActive()) flyout->UpdatePosition(PlaceOver(*target));
    }
}

}  // namespace

Ref<FlyoutManager> FlyoutManager::Instance() { return World::Get<Ref<FlyoutManager>>(); }

void FlyoutManager::OnCreate() {
    // A second manager destroys its own node and leaves the first one registered.
    if (Instance()) return GetNode().Destroy();
    World::Get<Ref<FlyoutManager>>() = this;
}

template <class Flyout>
FlyoutManager::Pooled<Flyout> FlyoutManager::Make(const char* name, const Template& build) const {
    Node& node = Instantiate(*flyoutParent, name, build);
    node.SetActive(false);
    return {node.Get<Flyout>(), nullptr};
}

void FlyoutManager::Initialise() {
    // Counts up to the wanted size, so a repeated call adds nothing to a full pool.
    while (Count(currencyFlyoutPool) < currencyFlyoutPoolSize)
        currencyFlyoutPool.push_back(Make<CurrencyFlyout>("Currency", currencyFlyoutPrefab));
    while (Count(starsFlyoutPool) < mergeStarsPoolSize)
        starsFlyoutPool.push_back(Make<StarsFlyout>("Stars", mergeStarsPrefab));
}

void FlyoutManager::ShowCurrencyFlyout(Ref<Node> target, Currency type, int amount) {
    // The index moves before it is used: with 24 slots the first flyout takes slot 1, and after
    // slot 23 the index wraps to 0.
    if (++currencyFlyoutIndex >= Count(currencyFlyoutPool)) currencyFlyoutIndex = 0;
    Pooled<CurrencyFlyout>& slot = currencyFlyoutPool.at(currencyFlyoutIndex);
    slot.target = target;
    slot.flyout->GetNode().SetActive(true);
    slot.flyout->Initialise(PlaceOver(*target), type, amount);
}

void FlyoutManager::ShowStarsFlyout(Ref<Node> target, int rank, int id, const UnitData& unit) {
    TakeStarsFlyout(target).UpdateInfo(PlaceOver(*target), id, rank, unit, false);
}

void FlyoutManager::ShowMergePreview(Ref<Node> target, int rank, int id, const UnitData& unit) {
    StarsFlyout& flyout = TakeStarsFlyout(target);
    flyout.UpdateInfo(PlaceOver(*target), id, rank, unit, true);
    // While it is on this list TakeStarsFlyout passes it over, so several previews can show side
    // by side.
    currentMergePreviewFlyouts.emplace_back(flyout);
}

StarsFlyout& FlyoutManager::TakeStarsFlyout(Ref<Node> target) {
    if (++starsFlyoutIndex >= Count(starsFlyoutPool)) starsFlyoutIndex = 0;
    int index = starsFlyoutIndex;
    // Looks from the index to the end of the pool without wrapping. With 12 slots and previews in
    // 10 and 11, a search from 10 ends at 12, and a thirteenth flyout is made.
    while (HasIndex(starsFlyoutPool, index) && Includes(currentMergePreviewFlyouts, starsFlyoutPool[index].flyout))
        ++index;
    if (!HasIndex(starsFlyoutPool, index)) starsFlyoutPool.push_back(Make<StarsFlyout>("Stars", mergeStarsPrefab));

    // Taken only after the pool may have grown, since push_back can move the slots and leave an
    // earlier reference dangling.
    Pooled<StarsFlyout>& slot = starsFlyoutPool[index];
    slot.target = target;
    slot.flyout->GetNode().SetActive(true);
    return *slot.flyout;
}

void FlyoutManager::ClearMergeFlyouts() {
    // The list is emptied as the loop starts, which makes these flyouts available to
    // TakeStarsFlyout again.
    for (const Ref<StarsFlyout>& flyout : std::exchange(currentMergePreviewFlyouts, {})) flyout->EndPreview();
}

void FlyoutManager::UpdateFlyoutPositions() const {
    FollowTargets(currencyFlyoutPool);
    FollowTargets(starsFlyoutPool);
}

void FlyoutManager::DisableAllFlyouts() const {
    for (const auto& slot : currencyFlyoutPool) slot.flyout->GetNode().SetActive(false);
    for (const auto& slot : starsFlyoutPool) slot.flyout->GetNode().SetActive(false);
}
