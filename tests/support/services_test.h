#pragma once

#include "army/inventory_manager.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/widgets/widget_list.h"
#include "support/game_test.h"

// The running game on a phone in a country whose events are reported, with a finger for the system's sheets.
class ServicesTest : public GameTest {
protected:
    // Returns once the adverts have loaded and the store has started.
    void Start(const Json& save = Json::object(), Json settings = Json::object()) {
        if (!settings["device"].contains("country")) settings["device"]["country"] = "US";
        NewWorld();
        std::filesystem::remove(home / "services.jsonl");
        logLines.clear();
        WriteSettings(settings);
        Boot(save);
        Frames(3);
    }

    static std::optional<Vec2> FindControl(std::string_view name) {
        for (const WidgetList::Control& control : WidgetList().Controls()) {
            if (control.name == name) return control.point;
        }
        return std::nullopt;
    }

    // Lifts the finger, and no more.
    void Touch(std::string_view name) {
        const auto point = FindControl(name);
        if (!point) throw std::runtime_error("Cannot tap " + std::string(name));
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Instance().ReportTouch(0, phase, *point);
            Frame();
        }
    }

    // Also waits for the service's answer.
    void Tap(std::string_view name) {
        Touch(name);
        Frames(4);
    }

    void PressBack() {
        Input::Instance().ReportKey(Key::Back);
        Frames(5);
    }

    // The parameters of each call of that name to that service.
    std::vector<Json> SentTo(std::string_view service, std::string_view name) const {
        std::vector<Json> calls;
        for (const std::string& line : Split(ReadFile(home / "services.jsonl").value_or(""), '\n')) {
            if (line.empty()) continue;
            const Json entry = Json::parse(line);
            if (entry.at("service") == service && entry.at("event") == name) calls.push_back(entry.at("parameters"));
        }
        return calls;
    }

    static int Coins() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins); }
    static int Gems() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Gems); }
};
