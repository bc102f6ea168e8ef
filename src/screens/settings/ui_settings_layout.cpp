/*
 * Builds the settings panel and the credits popup. BuildSettings adds the UI_Settings component
 * first, because the elements bind their nodes into its fields and their actions call its methods.
 * The link buttons depend on which web addresses the current settings hold, and some of them bring
 * a helper component that is added to the screen's own node.
 */
#include "screens/settings/ui_settings_layout.h"

#include "platform/settings.h"
#include "screens/presentation/sound_triggers.h"
#include "screens/settings/ui_settings.h"
#include "services/device/localised_url_opener.h"
#include "services/device/open_platform_specific_url.h"
#include "services/device/share_screen_button.h"
#include "ui/kit/kit.h"
#include "ui/panels/panel_manager.h"

using namespace kit;

namespace {

constexpr Vec2 linkSize{400, 132};

// The words grow to take the spare width, which keeps the controls of all rows lined up at the far
// side.
Element Setting(std::string_view icon, LocIDs words, Element control) {
    return Row({Icon(icon, 92), Body(words).Font(48).AlignLeft().Grow(), std::move(control)}).Height(touchSize);
}

// Stores the toggle's On and Off parts in the check, so that Check::Show can switch between them.
Element Switch(std::string name, UI_Settings::Check& check, Action toggle) {
    return Toggle(std::move(name), std::move(toggle)).Bind("On", check.on).Bind("Off", check.off);
}

Element Link(std::string name, std::string_view icon, LocIDs words, Action action) {
    return ButtonWith(std::move(name), {Icon(icon, 64), Text(words).Font(40).Wrap().Grow()}, navy, std::move(action))
        .Height(linkSize.y);
}

// A web page that has no address has no button.
Elements LinksOf(UI_Settings& screen) {
    Node& node = screen.GetNode();
    const Settings::Servers& pages = Settings::Current().servers;
    // The button's action keeps a reference to this component, not a copy, so the component has to
    // stay on the node for as long as the button can be pressed.
    auto& share = node.Add<ShareScreenButton>();
    Elements links = {
        Link("Share", "share", LocIDs::Share, [&share] { share.ShareScreenshot(); }),
        Link("Credits", "star", LocIDs::Credits, UI_Settings::OpenCredits),
    };
    // OpenSupport puts its path behind this same address, so an empty one would leave a path
    // without a server.
    if (!pages.support.empty()) links.push_back(Link("Support", "mail", LocIDs::Support, UI_Settings::OpenSupport));
    if (!pages.privacyPolicy.empty()) {
        auto& page = node.Add<Tolvane::LocalisedURLOpener>();
        // The opener gets two sources: the number of a localised text, and the address from the
        // settings to fall back on.
        page.csvLineNo = ToInt(LocIDs::URL_PrivacyPolicy);
        page.fallbackUrlToOpen = pages.privacyPolicy;
        // Capturing page by reference reaches the component itself, not the local name, so the
        // action still works after this block has ended.
        links.push_back(Link("Privacy", "shield", LocIDs::Privacy_Policy, [&page] { page.OpenURL(); }));
    }
    if (!pages.community.empty()) {
        auto& page = node.Add<OpenPlatformSpecificURL>();
        // One address serves both platforms.
        page.urlAndroid = page.urlIOS = pages.community;
        links.push_back(Link("Community", "heart", LocIDs::Community, [&page] { page.OpenURL(); }));
    }
    return links;
}

// Two to a row, and a last one on its own in the middle.
Element InPairs(Elements links) {
    Elements rows;
    for (std::size_t i = 0; i < links.size(); i += 2) {
        Elements row;
        // The limit stops the last row at the end of the list. Five links give rows of 2, 2 and 1:
        // at i = 4 the bound is min(6, 5) = 5, so a single link is added.
        for (std::size_t j = i; j < std::min(i + 2, links.size()); ++j)
            row.push_back(links[j].Size(linkSize.x, linkSize.y));
        rows.push_back(Row(std::move(row)).Gap(gap).Justify(0.5f).Height(linkSize.y));
    }
    return Column(std::move(rows)).Gap(gap);
}

Element Credit(LocIDs role, Element names) { return Column({Note(role), std::move(names)}).Gap(4); }

}  // namespace

void BuildSettings(Node& panels) {
    auto& screen = AddPanel<UI_Settings>(panels, PanelID::Settings);
    // Captures nothing, so one copy can go to the back button and another to the dialog, and both
    // ways out do the same.
    const auto close = [] { PanelManager::DisablePanel(PanelID::Settings); };
    // The panel stays out of the navigation history, so the back button gets its own handler
    // below.
    PanelOf(screen).addToNavigationHistory = false;
    PanelOf(screen).onAndroidBackButton.Subscribe(close);
    // The listener looks for a panel on its own node during its first frame, so it must be added
    // to this node and not to a child.
    screen.GetNode().Add<PanelAudioListener>().onDisableSound = "UI_Out";

    // UI_Settings::UpdateInfo uses all three checks and the version label, so a row that binds one
    // of them cannot be dropped here alone.
    const Elements body = {
        Well({
            Setting("sound", LocIDs::Audio, Switch("Sound", screen.soundCheck, [&screen] { screen.ToggleSFX(); })),
            Setting("music", LocIDs::Music, Switch("Music", screen.musicCheck, [&screen] { screen.ToggleMusic(); })),
            Setting("haptics", LocIDs::Haptics,
                    Switch("Haptics", screen.hapticsCheck, [&screen] { screen.ToggleHaptics(); })),
            Setting("language", LocIDs::Language,
                    kit::Button("Language", LocIDs::Current_Language_Name, sky, UI_Settings::ChangeLanguage)
                        .Font(44)
                        .Size(340, touchSize)),
        }),
        InPairs(LinksOf(screen)),
        kit::Button("Restore", LocIDs::Restore_Purchases, green, [&screen] { screen.RestorePurchases(); })
            .Font(46)
            .Height(linkSize.y),
        Note().Bind(screen.versionText),
    };
    Lay(screen, {Shade(), Dialog(LocIDs::Settings, body, sky, close)});
}

// This popup has no component, as nothing in it changes after building. UI_Settings::OpenCredits
// shows it by its ID.
void BuildCreditsPopup(Node& popups) {
    Lay(AddPopup(popups, PopupIDs::Credits),
        {PopupDialog(
            {
                Art("splash/logo.svg").Height(380),
                Credit(LocIDs::Credits_Made_By, Lead(LocIDs::Credits_Team)),
                Rule(),
                Credit(LocIDs::Credits_Built_With,
                       Body("SDL, Recast, Pango, Cairo, librsvg, FluidSynth, libcurl, M PLUS, Noto").Font(36)),
                Rule(),
                Body(LocIDs::Credits_Thanks),
                PopupButton("Ok", LocIDs::Confirm_Ok, green).Width(420),
            },
            violet)});
}
