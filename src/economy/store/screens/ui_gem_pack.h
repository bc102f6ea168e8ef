#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class SaleBadges;
class UILocLabelBase;
struct GemPack;

// The tile of a pile of gems, which is bought with money.
class UI_GemPack final : public Component {
public:
    Ref<Label> gemAmount;
    Ref<UILocLabelBase> costText;
    Ref<Image> gemImage;
    Ref<SaleBadges> badges;

    void Initialise(const GemPack& pack, int index);
    void CopyFrom(const UI_GemPack& tile) { Initialise(*tile.currentPack, tile.gemPackIndex); }
    void Buy() const;

private:
    const GemPack* currentPack = nullptr;
    int gemPackIndex = -1;
};
