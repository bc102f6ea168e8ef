#include "playtest/monkey.h"

#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/transition_states.h"

namespace {

// The question stays on screen while it closes, and a second back key asks it again in the same place, so a tap
// aimed at the closing one can land on the new one.
bool QuitIsOnScreen() {
    const Ref<Popup> question = PopupManager::GetPopup(PopupIDs::YesNo);
    return question && question->bodyText->csvLineNo == ToInt(LocIDs::Exit_The_Game) &&
           question->GetNode().Get<Animator>()->CurrentState() != TransitionStates::offIdle;
}

}  // namespace

void Monkey::Act() {
    if (QuitIsOnScreen()) return ScreenView::Popup() == PopupIDs::YesNo ? phone.Back() : phone.Wait(0.5);
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        phone.Tap(InterestingPoint());
    } else if (roll < 60) {
        phone.Tap(AnyPoint());
    } else if (roll < 76) {
        const Vec2 from = InterestingPoint();
        phone.Drag(from, roll % 2 == 0 ? InterestingPoint() : AnyPoint());
    } else if (roll < 82) {
        phone.Back();
    } else if (roll < 84) {
        phone.SetInForeground(false);
        phone.Wait(random.Range(0.0f, 30.0f));
        phone.SetInForeground(true);
    } else {
        phone.Wait(random.Range(0.0f, 1.2f));
    }
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size()); }

// A control or a group: blind taps would hardly ever get anywhere.
Vec2 Monkey::InterestingPoint() {
    std::vector<Vec2> points;
    for (const auto& control : ScreenView::Controls()) points.push_back(control.point);
    for (const auto& group : ScreenView::Groups()) {
        if (group.player) points.push_back(group.point);
    }
    return points.empty() ? AnyPoint() : points[random.Range(0, Count(points))];
}
