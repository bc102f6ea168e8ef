/*
 * Builds the prize wheel screen as a tree of kit elements and binds its changing parts to the
 * fields of UI_SpinWheel. BuildSpinWheelScreen creates the panel and lays out the ticks, the timer
 * and the buttons; Wheel stacks the wheel's parts, Face turns the prize data into sectors, spokes
 * and wedges, and BuildWedge fills a wedge. Angles and prizes come from the screen's
 * spinWheelData, and presses go back to the screen's own methods.
 */
#include "economy/wheel/screens/spin_wheel_layout.h"

#include <array>

#include "economy/rewards/rewards_tuning.h"
#include "economy/wheel/screens/spin_wheel_wedge.h"
#include "economy/wheel/screens/ui_spin_wheel.h"
#include "engine/base/lists.h"
#include "ui/flyouts/flyouts_layout.h"
#include "ui/flyouts/stars_container.h"
#include "ui/kit/kit.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

constexpr float wheelSize = 1000.0f;
// Smaller than the wheel by 110, which leaves room for the rim around the face.
constexpr float faceSize = 890.0f;
// Slots take these in turn and start over after the eighth, so a ninth slot would be sky again,
// next to slot 0.
constexpr std::array wedgeColors = {sky, red, green, violet, teal, orange, navy, gold};

// Upright, at the top of the wheel.
void BuildWedge(Node& node) {
    // The icon, name and stars start without content and are bound to the wedge, which is how they
    // can be filled later. The name and the stars sit at almost the same height, 186 and 190, so
    // they would overlap if both were shown.
    auto& wedge = node.Add<SpinWheelWedge>();
    Lay(node, {
                  Glow(260.0f, white.WithAlpha(0.6f)).Top(-22.0f),
                  Icon("", 160.0f).Top(30.0f).Bind(wedge.icon),
                  Heading().Font(52.0f).Size(170.0f, 70.0f).Top(186.0f).Bind(wedge.nameText),
                  RankStars(60.0f).Size(170.0f, 70.0f).Top(190.0f).Bind(wedge.stars),
              });
}

Element Face(UI_SpinWheel& screen) {
    const SpinWheelData& data = screen.spinWheelData;
    // Three lists let all the sectors come first, then all the spokes, then all the prizes. Adding
    // them to the face slot by slot would mix the layers, and a sector could cover its neighbour's
    // prize.
    Elements sectors, spokes, prizes;
    for (int slot = 0; slot < Count(data.currencyItems); ++slot) {
        // AngleOf gives the middle of a slot, and half a slot more gives its edge. With a middle
        // of 90 and slots of 45, the edge is at 112.5; the clockwise fill starts there, so the
        // prize sits in the middle of its colour.
        const float edge = data.AngleOf(slot) + data.SlotSize() * 0.5f;
        const Color color = wedgeColors.at(slot % Count(wedgeColors));
        sectors.push_back(
            Stretched(Shape("circle")).Tint(color).Turn(edge).Do([share = data.SlotSize() / 360.0f](Node& node) {
                // A sector is a full circle of which a share is shown: a slot of 45 degrees fills
                // 45 / 360 = 0.125 of it.
                node.Get<Image>()->fill = Image::Fill::Clockwise;
                node.Get<Image>()->fillAmount = share;
            }));
        // The pill is half the face long, 445, and sits at the top of a box that is turned as a
        // whole, so it reaches from the middle to the edge at whatever angle.
        spokes.push_back(Box({Stretched(Shape("pill")).Tint(ink).Size(12.0f, faceSize * 0.5f).Top()}).Turn(edge));
        // The box is turned to the middle of the slot, so BuildWedge can lay its parts out as if
        // upright. Wedges are bound in slot order, matching currencyItems.
        prizes.push_back(
            Box().Named(data.currencyItems[slot].itemID).Turn(data.AngleOf(slot)).Do(BuildWedge).Bind(screen.wedges));
    }
    // Just the face is bound to wheelTransform, so turning that leaves the rim, the clover disc
    // and the pointer still.
    return Box({Box(sectors), Box(spokes), Box(prizes)}).Named("Face").Size(faceSize).Bind(screen.wheelTransform);
}

Element Wheel(UI_SpinWheel& screen) {
    return Box({
                   Sunburst(1900.0f, sunlight.WithAlpha(0.6f)),
                   Face(screen),
                   // The wheel and its pointer say what the spin pays: a mission notice keeps off them.
                   Stretched(Shape("wheel_rim")).Named("Rim").With<Watched>(),
                   Box({Icon("clover", 120.0f).Nudge(0.0f, 6.0f)}).On(Shape("disc").Painted(gold)).Size(190.0f, 200.0f),
                   Art(Shape("wheel_pointer")).Named("Pointer").Size(130.0f, 150.0f).Top(-56.0f).With<Watched>(),
                   Twinkles(),
               })
        .Size(wheelSize);
}

}  // namespace

// The free, advert and spent buttons share one box of 560 by 148 and would overlap if shown
// together. The spent one has no action and is made non-interactable, so it cannot start a spin.
void BuildSpinWheelScreen(Node& panels) {
    auto& screen = AddPanel<UI_SpinWheel>(panels, PanelID::SpinWheel);
    // Shared by the overlay and the back button, so both ways out go through Close. The lambdas
    // hold the screen by reference, so it must outlive the elements built here.
    const Action close = [&screen] { screen.Close(); };
    MakeOverlay(screen, close);
    screen.tickedIcon = IconSprite("tick");
    screen.untickedIcon = IconSprite("wheel");

    // One blank icon for each spin allowed in a day, so a limit of 3 makes three. They are bound
    // to tickImages, and the two sprites set above are there for them.
    const Element ticks = Row(Elements(RewardsTuning::Load().spinWheelSpinsPerDay, Icon("", 84.0f))).Gap(12.0f);
    // The wheel and what works it stay together, in the middle of whatever height the phone has.
    Lay(screen,
        {
            Backdrop(violet),
            Column({
                       Wheel(screen).Enters(Entry::Pop),
                       Column({
                                  Pill({Text(LocIDs::Spinwheel_Daily), Element(ticks).BindChildren(screen.tickImages)})
                                      .Gap(gap),
                                  Box({Timer(LocIDs::Spinwheel_NextIn)
                                           .Bind(screen.remainingTime)
                                           .Bind(screen.remainingTimeText)})
                                      .Height(80.0f),
                                  Box({
                                          kit::Button("SpinFree", LocIDs::Free, green,
                                                      [&screen] { screen.ButtonEvent_SpinWheelFree(); })
                                              .Animate(pulse)
                                              .Bind(screen.spinButtonFree),
                                          AdvertButton("Spin", LocIDs::Spinwheel_Spin, gold,
                                                       [&screen] { screen.ButtonEvent_SpinWheel(); })
                                              .Bind(screen.spinButtonAd),
                                          AdvertButton("Spent", LocIDs::Spinwheel_Spin, slate)
                                              .Bind(screen.spinButtonAdInactive)
                                              .Do([](Node& node) { node.Get<::Button>()->SetInteractable(false); }),
                                      })
                                      .Size(560.0f, 148.0f),
                              })
                           .Gap(16.0f)
                           .Fit()
                           .Enters(Entry::FromBottom),
                   })
                .Gap(56.0f)
                .Justify(0.5f)
                .Inset({0.0f, 300.0f, 0.0f, 90.0f}),
            Ribbon(LocIDs::SpinWheel_Title, gold).Width(760.0f).Top(130.0f).Enters(Entry::FromTop),
            BackButton(close).Bind(screen.closeButton),
        });
}
