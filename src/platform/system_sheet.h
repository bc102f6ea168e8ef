#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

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
        std::string title;
        std::string text;
        Action onIconTapped;
        // Each closes the sheet. The first is the main one, and the last is what the back key does.
        std::vector<Choice> choices;
        float countdownSeconds = 0.0f;  // Before the choices appear.
    };

    static Ref<SystemSheet> Show(Page page);
    // A strip along the bottom of the screen that takes no touches.
    static Node& MakeBanner(const std::string& text, Color background);

    explicit SystemSheet(Page page) : page(std::move(page)) {}

    bool CanBeClosed() const { return secondsShown >= page.countdownSeconds; }
    // What a tap on the choice of that name does.
    void Choose(std::string_view name);

private:
    void OnCreate() override;
    void OnFrame() override;

    Page page;
    float secondsShown = 0.0f;
    bool closed = false;
};
