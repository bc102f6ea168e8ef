#pragma once

#include <vector>

#include "engine/scene/component.h"

class UILocLabelBase;
enum class LocIDs;

// The announcement of a sale. The remote settings choose its theme, its words and its end.
class UI_SalePopup final : public Component {
public:
    // One theme.
    struct InfoContainer {
        Ref<Node> rootContainer;
        Ref<UILocLabelBase> timerText;
        Ref<UILocLabelBase> titleText;
        Ref<UILocLabelBase> bodyText1;
        Ref<UILocLabelBase> bodyText2;
    };

    LocIDs timerLocID{};
    std::vector<InfoContainer> infoContainers;

    void WhenEnabled();

private:
    void OnFrame() override { UpdateTimer(); }
    void OnDisable() override;

    void UpdateTimer() const;

    int theme = -1;
};
