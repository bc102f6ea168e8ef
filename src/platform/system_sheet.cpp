#include "platform/system_sheet.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

Ref<SystemSheet> SystemSheet::Show(Page page) {
    Node& node = World::Current().Root().AddChild(page.name);
    node.KeepAcrossScenes();
    return node.Add<SystemSheet>(std::move(page));
}

Node& SystemSheet::MakeBanner(const std::string& text, Color) { return World::Current().Root().AddChild(text); }

void SystemSheet::Choose(std::string_view name) {
    const auto choice = std::ranges::find(page.choices, name, &Choice::name);
    if (closed || !CanBeClosed() || choice == page.choices.end()) return;
    closed = true;
    GetNode().Destroy();
    if (choice->action) choice->action();
}

void SystemSheet::OnCreate() {}

void SystemSheet::OnFrame() { secondsShown += Time::RealDelta(); }
