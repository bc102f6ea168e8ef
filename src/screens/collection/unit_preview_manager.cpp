/*
 * Makes previews as child nodes, each at its own place in a row, and keeps one for itself with its
 * camera off. A freed place is filled again before the row grows.
 */
#include "screens/collection/unit_preview_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "screens/collection/unit_preview.h"

namespace {

constexpr float previewInitialOffset = 100.0f;
constexpr float previewPadding = 10.0f;

}  // namespace

void UnitPreviewManager::OnCreate() {
    snapshotPreview = GetUnitPreview();
    snapshotPreview->SetCameraEnabled(false);
}

UnitPreview& UnitPreviewManager::GetUnitPreview() {
    auto place = std::ranges::find_if(unitPreviews, [](const Ref<UnitPreview>& preview) { return !preview; });
    if (place == unitPreviews.end()) place = unitPreviews.emplace(place);
    // Places count from 1, so the first preview stands at 110 and the second at 120.
    const auto number = static_cast<float>(place - unitPreviews.begin() + 1);

    // The iterator is written through below, so nothing in between may add to the list.
    Node& node = GetNode().AddChild("UnitPreview");
    node.SetLocalPosition(Axis::right * (previewInitialOffset + previewPadding * number));
    auto& preview = node.Add<UnitPreview>();
    preview.Initialise();
    *place = preview;
    return preview;
}

void UnitPreviewManager::FreeUnitPreview(Ref<UnitPreview> preview) {
    // An empty Ref has no node to destroy.
    if (!preview) return;
    std::ranges::replace(unitPreviews, preview, Ref<UnitPreview>());
    preview->GetNode().SetActive(false);
    preview->GetNode().Destroy();
}
