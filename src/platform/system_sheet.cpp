/*
 * Puts a page over the game and runs it until one of its choices is taken. Show adds a node under
 * the world's root, where OnCreate registers the sheet with BackKey before building it. OnFrame
 * counts in real time until the choices replace the countdown, and both the buttons and the back
 * key end the sheet through Choose.
 */
#include "platform/system_sheet.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

// Takes the back key before any of the game can see it.
struct SystemSheet::BackKey {
    BackKey() {
        Input& input = Input::Instance();
        World::Current().Schedule(Phase::Input, [this, &input] {
            std::erase_if(sheets, [](const Ref<SystemSheet>& sheet) { return !sheet; });
            if (sheets.empty() || !input.KeyWentDown(Key::Back)) return;
            // The key is spent before Choose can refuse it, so a press during the countdown does
            // not reach the game either.
            input.UseUp(Key::Back);
            sheets.back()->Choose(sheets.back()->page.choices.back());
        });
    }

    std::vector<Ref<SystemSheet>> sheets;
};

Ref<SystemSheet> SystemSheet::Show(Page page) {
    Node& node = World::Current().Root().AddChild(page.name);
    node.KeepAcrossScenes();
    return node.Add<SystemSheet>(std::move(page));
}

void SystemSheet::OnCreate() {
    World::Get<BackKey>().sheets.emplace_back(this);
    Build();
    ShowCountdown();
}

void SystemSheet::OnFrame() {
    if (CanBeClosed()) return;
    secondsShown += Time::RealDelta();
    ShowCountdown();
}

void SystemSheet::ShowCountdown() {
    choices->SetActive(CanBeClosed());
    countdown->SetActive(!CanBeClosed());
    // With a countdown of 5 seconds and 2 shown, the bar is 0.4 full and the text says 3.
    countdownBar->fillAmount = InverseLerp(0.0f, page.countdownSeconds, secondsShown);
    const int secondsLeft = CeilToInt(page.countdownSeconds - secondsShown);
    countdownText->SetText(page.countdownLabel.empty() ? std::to_string(secondsLeft)
                                                       : fmt::format("{} {}", page.countdownLabel, secondsLeft));
}

void SystemSheet::Choose(const Choice& choice) {
    if (closed || !CanBeClosed()) return;
    closed = true;
    GetNode().Destroy();
    if (choice.action) choice.action();
}
