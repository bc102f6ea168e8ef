/*
 * Plays haptics if the player's setting and the device both allow it; the first Play that finds
 * haptics active runs Init to look both up.
 */
#include "services/device/haptics.h"

#include "core/master_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/settings.h"

namespace {

constexpr float lowestApiLevel = 25;

struct HapticsState {
    bool initialized = false;
    bool deviceHapticValid = true;
    bool hapticsActive = true;
};

HapticsState& State() { return World::Get<HapticsState>(); }

}  // namespace

void Haptics::Play(HapticTypes kind) {
    if (State().hapticsActive && !State().initialized) Init();
    // The setting is read again because Init replaces it with what MasterManager answers.
    if (State().hapticsActive && State().deviceHapticValid) Vibration::Play(kind);
}

void Haptics::Vibrate() { Vibration::Vibrate(); }

void Haptics::ToggleHaptics(bool toggle) { State().hapticsActive = toggle; }

void Haptics::Init() { State() = {true, IsDeviceValid(), MasterManager::CanPlayHaptics()}; }

// The description reads like "Linux / API-30 (desktop)".
bool Haptics::IsDeviceValid() {
    const std::string& description = Settings::Current().device.systemDescription;
    const std::size_t dash = description.find('-');
    if (dash == std::string::npos) return false;
    // For "Linux / API-30 (desktop)" the text after the dash is cut at the space, giving 30, which
    // passes; text that is no number counts as 0 and fails.
    return ParseFloat(Split(description.substr(dash + 1), ' ').front()).value_or(0) >= lowestApiLevel;
}
