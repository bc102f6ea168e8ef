/*
 * Builds dialogs out of a few shared pieces. Each helper returns an Element, and BuildPlainPopups
 * combines them into one dialog per id and lays it into a popup added below the given node.
 * Because the pieces are shared, a change to Okay or YesOrNo shows in several dialogs at once.
 */
#include "ui/popups/plain_popups_layout.h"

#include "ui/kit/kit.h"

using namespace kit;

namespace {

// The picture at the head of a notice.
Element Emblem(Element picture) { return Box({Sunburst(460, gold), std::move(picture)}).Height(280); }

Element FiveStars() {
    return Row({Icon("star", 110), Icon("star", 140), Icon("star", 190).Animate(pulse), Icon("star", 140),
                Icon("star", 110)})
        .Gap(8);
}

Element Okay() { return PopupButton("Ok", LocIDs::Confirm_Ok, green).Width(420); }

// The request's first action is the answer on the right, under the thumb.
Element YesOrNo() {
    // A request that names no button texts gets Confirm_Ok on its first button, so one that wants
    // Yes and No has to name both.
    return Row({PopupButton("Yes", LocIDs::Confirm_Yes, green).Grow(),
                PopupButton("No", LocIDs::Confirm_No, red).Grow()})
        .Part("Yes", [](Node& yes) { yes.MoveToFront(); });
}

// A notice about something that is still locked. Its requests carry no title worth showing.
Element LockedNotice() { return Dialog(LocIDs::Locked, {Emblem(Icon("lock", 240)), PopupBody(), Okay()}, navy); }

}  // namespace

// Each id may be added only once, since PopupManager stops its initialisation when two popups
// share one.
void BuildPlainPopups(Node& popups) {
    const auto add = [&popups](PopupIDs id, const Element& dialog) { Lay(AddPopup(popups, id), {dialog}); };

    add(PopupIDs::Default, PopupDialog({PopupImage(), PopupBody(), Okay()}));
    add(PopupIDs::YesNo, PopupDialog({PopupBody().Inset({0, 36}), YesOrNo()}));
    // The two locked notices look alike but have separate ids, so with duplicates disallowed one
    // can still wait while the other is open.
    add(PopupIDs::LockedAnimal, LockedNotice());
    add(PopupIDs::LockedChallenge, LockedNotice());
    add(PopupIDs::MergeFail, PopupDialog({Emblem(Icon("merge", 240)), PopupBody(), Okay()}, violet));
    add(PopupIDs::MergeAll, PopupDialog({Emblem(Icon("merge", 240)), PopupBody(), YesOrNo()}, violet));
    add(PopupIDs::LocalNotifications, PopupDialog({Emblem(Icon("bell", 240).Animate(wiggle)), PopupBody(), YesOrNo()}));
    add(PopupIDs::Rate, PopupDialog({Emblem(FiveStars()), PopupBody(), PopupButton("Rate", LocIDs::RateUs_Rate, green),
                                     PopupButton("Later", LocIDs::RateUs_Later, slate).Width(420)},
                                    gold));
    add(PopupIDs::NewChallenge,
        Dialog(LocIDs::New_Challenge_Title, {Emblem(PopupImage()), PopupBody(), Okay()}, orange));
    add(PopupIDs::NewVersion, Dialog(LocIDs::New_Version, {Emblem(Icon("gift", 240).Animate(bob)),
                                                           Body(LocIDs::New_Version_Text), YesOrNo()}));
}
