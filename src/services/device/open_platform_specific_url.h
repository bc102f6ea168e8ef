#pragma once

#include <string>

#include "engine/scene/component.h"

// Opens a web page for a button; an iPhone may have another than the rest.
class OpenPlatformSpecificURL final : public Component {
public:
    std::string urlIOS;
    std::string urlAndroid;

    void OpenURL() const;
};
