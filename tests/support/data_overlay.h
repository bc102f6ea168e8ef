#pragma once

#include "engine/base/assets.h"
#include "support/world_test.h"

// While this lives, the files written to it stand in for the shipped data.
class DataOverlay {
public:
    DataOverlay() { Assets::SetOverlay(folder.Path()); }
    ~DataOverlay() { Assets::SetOverlay({}); }

    void Write(std::string_view path, std::string_view text) const { WriteFile(folder / path, text); }

private:
    TemporaryFolder folder;
};
