#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class Label;

// The dialog of the game's switches, its language, its credits and its web pages.
class UI_Settings final : public Component {
public:
    // The two looks of a toggle.
    struct Check {
        void Show(bool isOn) const;

        Ref<Node> on;
        Ref<Node> off;
    };

    Check soundCheck;
    Check musicCheck;
    Check hapticsCheck;
    Ref<Label> versionText;

    void WhenEnabled() const;
    static void WhenDisabled();
    void UpdateInfo() const;

    void ToggleSFX() const;
    void ToggleMusic() const;
    void ToggleHaptics() const;
    static void ChangeLanguage();
    static void OpenCredits();
    static void OpenSupport();

    void RestorePurchases();
    // Shows the restored packs, and then the reveal screen.
    static Routine PostRestorePurchases();
    static bool PacksActive();
    static bool PacksInactive() { return !PacksActive(); }

    // Reports and restarts are the developer menu's, so the dialog has no buttons for these.
    void SendMissingAnimalsSaveData() {}
    void RestartGame() {}
    bool IsSendCooldownOver();

private:
    void OnFirstFrame() override;

    std::optional<DateTime> timeOfLastMissingAnimalsMessage;
};
