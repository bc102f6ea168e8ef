/*
 * Builds the news popup, the compensation popup and the layer that draws a ripple at a touch. Each
 * popup subscribes its component to the moment it is enabled, and binds the elements which that
 * component fills or switches. The touch layer is a panel with a canvas order of its own, and is
 * built by a separate call from the popups.
 */
#include "screens/notices/notices_layout.h"

#include "engine/widgets/canvas.h"
#include "screens/notices/ui_error_compensation.h"
#include "screens/notices/ui_popup_whats_new.h"
#include "screens/notices/ui_rect_transform_accessor.h"
#include "screens/notices/ui_touch_effects.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Key times are fractions of the clip: the star is full size at 0.3 of 0.35 seconds, about a tenth
// of a second in, and gone at the end. Ring and Star must match the names given in
// BuildTouchEffects. Rest has an alpha of 0, so nothing shows between touches, and the transition
// from any state lets a new Play restart a ripple that is still running.
constexpr std::string_view ripple = R"(
    clip Rest 0
      .alpha 0
    clip Ripple 0.35
      Ring.scale 0:0.3 1:1~out
      Ring.alpha 0:0.9 1:0~in
      Star.scale 0:0.4 0.3:1~out 1:0
      Star.rz 0:-30 1:45~linear
    state Rest
    state Ripple
    any -> Ripple on Play
    Ripple -> Rest end)";

Element NewsItem(std::string_view icon, LocIDs words) {
    return Well({Row({Icon(icon, 130), Body(words).Font(40).AlignLeft().Grow()})});
}

void BuildWhatsNewPopup(Node& popups) {
    auto& news = AddPopup<UI_PopupWhatsNew>(popups, PopupIDs::WhatsNew);
    PopupOf(news).onPopupEnabledCallback.Subscribe(&news, [&news] { news.OnPopupEnabled(); });
    // ClosePopup is a routine, so it has to be started on the component; a bare call wouldn't run
    // it through.
    const auto close = [&news] { news.StartRoutine(news.ClosePopup()); };
    // Both columns bind to whatsNewVersions, the older list of news first, so a further column
    // changes what that field holds.
    Lay(news,
        {Dialog(LocIDs::WhatsNew_Title,
                {
                    Column({NewsItem("wheel", LocIDs::WhatsNew_SpinWheel), NewsItem("swords", LocIDs::WhatsNew_Levels),
                            NewsItem("heal", LocIDs::WhatsNew_BugFix)})
                        .Bind(news.whatsNewVersions),
                    Column({NewsItem("era_prehistoric", LocIDs::WhatsNew_DinoUpdate),
                            NewsItem("boss", LocIDs::WhatsNew_TRex), NewsItem("heal", LocIDs::WhatsNew_BugFixes)})
                        .Bind(news.whatsNewVersions),
                    PopupButton("Ok", LocIDs::Confirm_Ok, green).Width(420),
                },
                teal, close)});
}

// The prizes are built without amounts; their labels are bound to the component, which is told
// through WhenEnabled when the popup opens.
void BuildCompensationPopup(Node& popups) {
    auto& amends = AddPopup<UI_ErrorCompensation>(popups, PopupIDs::ErrorCompensation);
    PopupOf(amends).onPopupEnabledCallback.Subscribe(&amends, [&amends] { amends.WhenEnabled(); });
    Lay(amends,
        {Dialog(LocIDs::Compensation_Header, {
                                                 Body(LocIDs::Compensation_Body),
                                                 Row({Prize("coins_3", {}, gold).Bind(amends.coinsAmount),
                                                      Prize("chest_epic", {}, violet).Bind(amends.chestsAmount)}),
                                                 PopupButton("Ok", LocIDs::Confirm_Ok, green).Width(420),
                                             })});
}

}  // namespace

void BuildTouchEffects(Node& panels) {
    auto& effects = AddPanel<UI_TouchEffects>(panels, PanelID::TouchEffects);
    // The layer lies over other screens and isn't a place to go back to.
    PanelOf(effects).addToNavigationHistory = false;
    effects.GetNode().Get<Canvas>()->SetOrder(order::effects);
    effects.GetNode().Add<UI_RectTransformAccessor>();
    effects.parentRect = Widget::Of(effects.GetNode());
    // Position and animation are bound to the same box, so the ring and star move together to the
    // touch.
    Lay(effects, {Box({Stretched(Shape("ring")).Named("Ring"),
                       Stretched(Shape("sparkle")).Named("Star").Tint(sunlight).Size(90)})
                      .Size(150)
                      .At(0, 0)
                      .Animate(ripple)
                      .Bind(effects.touchPfxRect)
                      .Bind(effects.touchPfxAnimator)});
}

void BuildNoticePopups(Node& popups) {
    BuildWhatsNewPopup(popups);
    BuildCompensationPopup(popups);
}
