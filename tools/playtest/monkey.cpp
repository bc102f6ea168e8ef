#include "playtest/monkey.h"

#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/widgets/canvas.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace {

// Also while it leaves: another back press may have asked again, and the prompt then comes straight back under the
// finger.
bool QuitPromptShows() {
    const Ref<Popup> popup = PopupManager::GetPopup(PopupIDs::YesNo);
    return popup && popup->GetNode().Get<Canvas>()->IsEnabled() && popup->bodyText &&
           popup->bodyText->csvLineNo == ToInt(LocIDs::Exit_The_Game);
}

}  // namespace

void Monkey::Act() {
    if (QuitPromptShows()) return PopupManager::PopupActive() ? phone.Back() : phone.Wait(0.3f);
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
