#pragma once

#include <optional>

#include "engine/navigation/crowd.h"
#include "engine/scene/component.h"

// A rectangle of walkable ground at height 0, there while its node is shown.
class NavSurface final : public Component {
public:
    // In the world's x and z, wherever the node is.
    explicit NavSurface(const Rect& area) : area(area) {}

    const Rect& Area() const { return area; }
    void SetArea(const Rect& newArea);

private:
    friend class NavAgent;
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    Rect area;
    std::optional<Crowd> crowd;
};
