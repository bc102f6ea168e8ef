#pragma once

#include <vector>

#include "engine/scene/component.h"

// The notes on an update. The remote settings say which.
class UI_PopupWhatsNew final : public Component {
public:
    std::vector<Ref<Node>> whatsNewVersions;

    void OnPopupEnabled() const;
    Routine ClosePopup();
};
