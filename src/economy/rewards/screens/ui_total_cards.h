#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class ScrollView;
class UI_AnimalTileCollection;
class UILocLabelBase;

// Lays out every card of the packs and the chest that have just been opened.
class UI_TotalCards final : public Component {
public:
    std::function<void(Node&)> animalCardPrefab;
    Ref<Node> animalParentTransform;
    Ref<ScrollView> list;
    Ref<UILocLabelBase> cardsGainedText;
    int startingPrefabCount = 0;

    void WhenEnabled();
    void Return();

private:
    void OnFirstFrame() override;

    void AddMoreCards(int count);

    std::vector<Ref<UI_AnimalTileCollection>> cards;
};
