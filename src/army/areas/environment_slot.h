#pragma once

#include <string>

#include "engine/base/ref.h"

class Data;
class EnvironmentAreaController;
class Node;

// The place of one view's scenery. It holds one environment at a time, and shows a plain one when that is missing.
class EnvironmentSlot {
public:
    // Makes the environment of a data file on a new node.
    using Builder = EnvironmentAreaController& (*)(Node& node, const Data& scenery);

    Ref<Node> parent;
    Ref<EnvironmentAreaController> fallback;
    Builder build = nullptr;

    // Nothing happens when that environment is the one loaded.
    void Load(std::string_view folder, const std::string& name);
    Ref<EnvironmentAreaController> Loaded() const { return loaded; }
    void SetActive(bool on) const;
    bool HasPostProcessing() const;

private:
    Ref<EnvironmentAreaController> loaded;
    std::string loadedName;
};
