#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

class Image;
class Label;

// A page that the phone's system, not the game, would put over the screen: an advert, a purchase, the offerwall. It
// covers the game, takes its touches and the back key, runs on real time, and says plainly what it stands in for.
class SystemSheet final : public Component {
public:
    struct Choice {
        std::string name;  // Of the control.
        std::string label;
        Action action;
    };

    struct Page {
        std::string name;  // Of the node.
        std::string notice;
        std::string icon;
        Sprite picture;  // Shown instead of the icon when there is one.
        std::string title;
        std::string text;
        Action onIconTapped;
        // Each closes the sheet. The first is the main one, and the last is what the back key does.
        std::vector<Choice> choices;
        float countdownSeconds = 0.0f;  // Before the choices appear.
        std::string countdownLabel;     // Before the seconds left, as in "Reward in".
        bool hidesGame = false;         // As an advert does, which takes the whole screen.
    };

    static Ref<SystemSheet> Show(Page page);
    // A strip along the bottom of the screen that takes no touches.
    static Node& MakeBanner(const std::string& text, Color background);

    explicit SystemSheet(Page page) : page(std::move(page)) {}

private:
    struct BackKey;

    void OnCreate() override;
    void OnFrame() override;
    void Build();
    void ShowCountdown();
    bool CanBeClosed() const { return secondsShown >= page.countdownSeconds; }
    void Choose(const Choice& choice);

    Page page;
    Ref<Node> choices;
    Ref<Node> countdown;
    Ref<Image> countdownBar;
    Ref<Label> countdownText;
    float secondsShown = 0.0f;
    bool closed = false;
};
