/*
 * Swaps the scenery under one parent node. Load hides the fallback, destroys the previous
 * environment and builds the named one, or shows the fallback again when the file is missing. The
 * other methods act on whatever is loaded.
 */
#include "army/areas/environment_slot.h"

#include "army/areas/environment_area_controller.h"
#include "engine/base/data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

void EnvironmentSlot::Load(std::string_view folder, const std::string& name) {
    if (name == loadedName) return;
    // No requested name is recorded until its build is done, so a missing one is looked for again
    // next time.
    loadedName = "fallback";
    fallback->GetNode().SetActive(false);
    if (loaded && loaded != fallback) {
        SetActive(false);
        loaded->GetNode().Destroy();
    }

    const std::string path = fmt::format("{}{}.json", folder, name);
    if (!Assets::Find(path)) {
        Log::Error("There was a problem finding a Environment Area Controller for level at path {}", name);
        loaded = fallback;
        SetActive(true);
        return;
    }
    Instantiate(*parent, name, [&](Node& node) { loaded = build(node, Data::Load(path)); });
    loadedName = name;
}

void EnvironmentSlot::SetActive(bool on) const {
    if (loaded) loaded->GetNode().SetActive(on);
}

bool EnvironmentSlot::HasPostProcessing() const { return loaded && loaded->HasPostProcessing(); }
