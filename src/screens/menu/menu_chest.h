#pragma once

#include "army/chest_types.h"
#include "engine/scene/component.h"

class Label;

// The main menu's place for one kind of timed chest: empty, counting down, or ready to open.
class MenuChest final : public Component {
public:
    ChestTypes type = ChestTypes::BasicChest;
    Ref<Node> empty;
    Ref<Node> filling;
    Ref<Node> full;
    Ref<Node> amountBadge;
    Ref<Label> amountText;
    Ref<Label> timeText;

    void Refresh();
    bool IsEmpty() const;
    bool IsTiming() const { return timing; }

private:
    void OnFrame() override;
    void ShowTime();

    float timer = 0.0f;
    bool timing = false;
};
