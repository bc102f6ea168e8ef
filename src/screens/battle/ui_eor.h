#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

// The end of a round, won or lost: what it paid, the offer to triple its coins, and the way on. The rewards reach the
// wallet when the player leaves.
class UI_EOR final : public Component {
public:
    struct Reward {
        Ref<Node> container;
        Ref<Label> text;

        void Show(int amount) const;
    };

    Reward coins;
    Reward gems;
    Reward basicChests;
    Reward epicChests;
    Ref<Button> tripleRewards;
    Ref<Node> menuButton;
    Ref<Node> nextButton;  // Until merging has been taught, one level leads straight to the next.

    void TripleRewards();
    void ReturnToMenu() const;
    void LoadNextLevel() const;
    static void StartBossBattleMusic();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Initialise() const;
    void OnTripled() const;
    bool IsOpen() const;
};
