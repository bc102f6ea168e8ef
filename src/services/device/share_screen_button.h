#pragma once

#include <string>

#include "engine/scene/component.h"

// Shares a picture of the player's army, with a link to the game's page in the store if it has one.
class ShareScreenButton final : public Component {
public:
    std::string screenshotText = "My army is marching through history in Marrowfield Clash!";  // "{0}" stands for 0.

    void ShareScreenshot();
    // For a phone that asks the player's leave to write the file.
    void PermissionCallback(std::string_view permissionWasGranted) const;

private:
    void WriteAndShare() const;

    std::string text;
};
