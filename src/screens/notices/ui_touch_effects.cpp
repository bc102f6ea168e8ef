/*
 * On a new press, moves the effect to the first touch and plays its animation.
 */
#include "screens/notices/ui_touch_effects.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/widgets/widget.h"

void UI_TouchEffects::OnFrame() {
    const Input& input = Input::Instance();
    if (!input.PointerWentDown() || !touchPfxRect || !touchPfxAnimator) return;
    // Shares of the screen carry over to a parent of another size: 0.75 across a parent 1000 wide
    // gives (0.75 - 0.5) * 1000 = 250.
    const Vec2 share = input.Touches().front().position / Vec2(Screen::Size());
    touchPfxRect->SetPosition((share - 0.5f) * parentRect->Size());
    touchPfxAnimator->SetTrigger("Play");
}
