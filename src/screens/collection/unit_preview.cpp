/*
 * Keeps a list of units and puts one at a time on a turntable, whose texture is the picture.
 * Initialise must come first, as the other calls that touch the picture go through the turntable.
 */
#include "screens/collection/unit_preview.h"

#include "army/groups/unit_prefab_container.h"
#include "engine/base/lists.h"
#include "screens/collection/turntable.h"

void UnitPreview::Initialise() { turntable = Turntable::Create(GetNode(), 2.0f, 2.0f); }

const std::shared_ptr<RenderTexture>& UnitPreview::Texture() const { return turntable->Texture(); }

void UnitPreview::AddAnimalToPreview(int animalID, int animalRank, bool showSingle) {
    unitPreviewInfos.push_back({animalID, animalRank, showSingle});
    if (!Shown()) ShowAnimalPreview(0);
}

void UnitPreview::ShowAnimalPreview(int animalIndex) {
    turntable->Clear();
    // The old unit is cleared before this check, so an index out of range leaves an empty picture.
    if (!HasIndex(unitPreviewInfos, animalIndex)) return;
    const UnitPreviewInfo& entry = unitPreviewInfos[animalIndex];
    // The index moves only when the group was really shown, so a failed entry does not become the
    // current one.
    if (turntable->Show(entry.id, entry.rank, entry.showSingle)) animalIndexBeingShown = animalIndex;
}

void UnitPreview::Step(int direction) {
    // Adding the count keeps the sum from going negative: with 3 entries, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2.
    if (Entries() > 0) ShowAnimalPreview((animalIndexBeingShown + direction + Entries()) % Entries());
}

void UnitPreview::Reset() {
    turntable->Clear();
    unitPreviewInfos.clear();
    animalIndexBeingShown = 0;
}

void UnitPreview::TwistToyPreview(Vec3 inputDiff) const { turntable->Twist(inputDiff); }

void UnitPreview::SetCameraEnabled(bool active) const { turntable->SetCameraEnabled(active); }

const UnitPreview::UnitPreviewInfo* UnitPreview::Shown() const {
    // The pointer leads into the list, so adding an entry or calling Reset can invalidate it.
    return turntable->AnimalBeingShown() ? &unitPreviewInfos.at(animalIndexBeingShown) : nullptr;
}
