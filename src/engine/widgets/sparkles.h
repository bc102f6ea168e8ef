#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

// Particles on a canvas: a steady twinkle, a burst, falling confetti. They start anywhere in the widget's rectangle
// and run in real time. A particle is worked out from its age when it is drawn, so nothing is simulated.
class Sparkles final : public Graphic {
public:
    struct Recipe {
        Sprite sprite;
        std::vector<Color> colors = {Colors::white};
        float perSecond = 0.0f;
        int burst = 0;  // How many Play throws.
        float lifetime = 1.0f;
        Vec2 size{30.0f, 60.0f};  // Least and most, like the speed.
        Vec2 speed;
        float direction = 90.0f;  // Degrees from the right, anticlockwise.
        float spread = 360.0f;
        float drag = 0.0f;
        float gravity = 0.0f;
        float spin = 0.0f;  // Degrees a second at most, either way.
        bool tumbles = false;
        bool additive = false;
    };

    void Play();
    void Clear();
    void SetEmitting(bool emitting);
    void Draw(Painter& painter, const Rect& rect) const override;

    Recipe recipe;
    bool playsWhenShown = true;  // And when it starts emitting again, as it does when its panel opens.

private:
    void OnEnable() override { Start(); }
    void Start();
    void DrawParticle(Painter& painter, const Rect& rect, int number, float age) const;

    std::optional<float> burstTime;
    std::optional<float> emittingSince;
    int bursts = 0;
};
