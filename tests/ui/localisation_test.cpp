/*
 * Checks the table of texts, the choice of language and the labels that show the result. Some
 * tests parse short tables made by `Record`, others read the shipped one or lay a replacement over
 * the game's data before the service starts. That order matters, because the service reads its
 * table at the start. The last two boot the whole game, to see a bad table stop it and a saved
 * language survive a restart.
 */
#include "core/save/extended_player_prefs.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "platform/settings.h"
#include "support/data_overlay.h"
#include "support/game_test.h"
#include "ui/interface_test.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/loc_strings_stats.h"
#include "ui/localisation/ui_loc_label_text_mesh.h"

namespace {

using enum LocLanguages;
using testing::HasSubstr;

// The odd names are deliberate test input: `FRENCH` must still be found as French, while `Germann`
// must not pass for German. The line also ends in a carriage return, unlike the records.
constexpr std::string_view header =
    "Key\tEnglish\tArabic\tBrazilian_Portuguese\tChinese_Simplified\tChinese_"
    "Traditional\tFRENCH\tGermann\tItalian\tJapanese\tKorean\tRussian\tSpanish\tThai\r\n";

// `columns` counts the texts after the key. Six tabs lead up to the French text and `columns - 6`
// follow it, so 13 gives 13 tabs, as many as the header has.
std::string Record(std::string_view english, std::string_view french = "", int columns = 13) {
    return fmt::format("Key\t{}\t\t\t\t\t{}{}\n", english, french, std::string(columns - 6, '\t'));
}

using Localisation = InterfaceTest;

TEST_F(Localisation, RecordsAreCountedAndColumnsFoundByName) {
    const auto table =
        StringTable::Parse(std::string(header) + Record("Yes", "Oui", 14) + "\n \t\n" + Record("No\\nway"));
    EXPECT_EQ(table.Text(2, French), "Oui");
    EXPECT_EQ(table.Text(3, English), "No\nway");
    EXPECT_FALSE(table.Has(4));
    EXPECT_EQ(table.Text(2, German), "Yes");
    EXPECT_EQ(Logged("Could not find \"German\""), 1);
}

// Remote settings name texts by number, so a record that moves would show the wrong words.
TEST_F(Localisation, TheShippedTableKeepsItsPositionsAndPlaceholders) {
    const auto table = Loc_StringsStats::ReadFromString(Assets::ReadText("Loc_Strings.tsv"));
    for (const auto& [id, key] : {std::pair{4, "Confirm_Ok"},
                                  {88, "Generic_Replacement"},
                                  {140, "Popup_SellAnimal"},
                                  {923, "RewardRarity_Super"}}) {
        // Numbers start at 2, the first record below the header, so id 4 sits at index 2 of the
        // list.
        EXPECT_EQ(table.stats.at(id - 2).iD, key);
        EXPECT_EQ(EnumName(static_cast<LocIDs>(id)), key);
    }

    const LocManager& texts = StartLocalisation();
    EXPECT_EQ(Logged("No FontOverride"), 0);
    std::string text = "stale";
    // These are the numbers just outside the table: its last id is the count plus 1. A failed
    // lookup must also empty the string, so that no stale text stays on screen.
    for (const int outside : {0, Count(table.stats) + 2}) {
        EXPECT_FALSE(texts.Get(outside, text));
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(texts.Get(LocIDs::Confirm_Ok, text));
    EXPECT_EQ(text, "OK");
    // The screen fills this one with the English plural ending, which other languages leave out.
    const std::pair englishPlural{LocIDs::Fillable_Hours, std::string_view("[1]")};
    for (const LocIDs id : EnumValues<LocIDs>()) {
        if (id == LocIDs::None) continue;
        for (const LocLanguages language : EnumValues<LocLanguages>()) {
            for (const std::string_view placeholder : {"[0]", "[1]", "[2]"}) {
                // A placeholder must be in a translation exactly when it is in the English, so
                // both a lost one and an added one fail.
                const bool inEnglish = Contains(texts.Get(id, English), placeholder);
                const bool mayLack = std::pair(id, placeholder) == englishPlural;
                EXPECT_TRUE(Contains(texts.Get(id, language), placeholder) == inEnglish || mayLack)
                    << EnumName(id) << " in " << EnumName(language);
            }
        }
        // No screen is laid out for Arabic, so its column only keeps the English.
        EXPECT_EQ(texts.Get(id, Arabic), texts.Get(id, English)) << EnumName(id);
    }
}

TEST_F(Localisation, TheStoredChoiceComesBeforeTheDevicesLanguage) {
    // The stored number wins if it stands for a language that can be used. Otherwise 13 and -1,
    // which are out of range, fall back to the device's language, while a stored Arabic gives
    // English. For Chinese the script or region decides, so a bare `zh` is not enough.
    const struct {
        const char* device;
        std::optional<int> stored;
        LocLanguages expected;
    } cases[] = {
        {"pt-PT", {}, Brazilian_Portuguese},
        {"zh-Hans-HK", {}, Chinese_Simplified},
        {"zh_TW", {}, Chinese_Traditional},
        {"zh", {}, English},
        {"nl", {}, English},
        {"de", ToInt(Thai), Thai},
        {"de", ToInt(Arabic), English},
        {"de", 13, German},
        {"de", -1, German},
    };
    // The worlds share one home, so the cases with nothing stored come first and the later ones
    // each write their own value.
    for (const auto& c : cases) {
        NewWorld();
        Settings::Current().device.language = c.device;
        if (c.stored) ExtendedPlayerPrefs::SetInt("CurrentLanguage", *c.stored);
        EXPECT_EQ(StartLocalisation().CurrentLanguage(), c.expected) << c.device << " " << c.stored.value_or(-99);
    }
}

TEST_F(Localisation, LabelsFollowTheLanguageAndItsFont) {
    const DataOverlay data;
    // These two records get the ids 2 and 3, which are Confirm_Yes and Confirm_No. The second is
    // empty, and Confirm_Ok, with id 4, lies beyond the table.
    data.Write("Loc_Strings.tsv", std::string(header) + Record("[0] of [1]", "[0] sur [1], déjà") + Record(""));
    data.Write(
        "fonts/French_FontOverride.json",
        R"({"font": "Plain", "fontSizePercentage": 0.85, "tmpFont": "Rich", "strokedMaterial": {"outline": 0.25}})");
    LocManager& texts = StartLocalisation();

    auto& plain = AddLabel<UILocLabelText>(Root());
    plain.TextLabel().SetFontSize(30);
    plain.SetNewLocID(LocIDs::Confirm_Yes);
    plain.SetSubstituteValues(3, 10);
    // A hidden label must follow the language too, or it would show the old one when it comes
    // back.
    plain.GetNode().SetActive(false);
    auto& rich = AddLabel<UILocLabelTextMesh>(Root());
    rich.forceUpperCase = true;
    // Just one value is given for two placeholders, so `[1]` stays in the text as it is.
    rich.SetNewLocID(LocIDs::Confirm_Yes, {"one"});
    auto& literal = AddLabel<UILocLabelText>(Root());
    literal.SetTextDirectly("Ogg");
    const TextStyle plainInEnglish = plain.TextLabel().Style();
    const TextStyle richInEnglish = rich.TextLabel().Style();

    texts.SetLanguage(French);
    EXPECT_EQ(TextOf(plain), "3 sur 10, déjà");
    EXPECT_EQ(plain.TextLabel().Style().font, "Plain");
    // 30 times 0.85 is 25.5, and the fraction is dropped.
    EXPECT_EQ(plain.TextLabel().Style().size, 25);
    EXPECT_EQ(TextOf(rich), "ONE SUR [1], DÉJÀ");
    EXPECT_EQ(rich.TextLabel().Style().font, "Rich");
    EXPECT_EQ(rich.TextLabel().Style().outline, 0.25f);
    EXPECT_EQ(TextOf(literal), "Ogg");

    // Going back must restore the whole style. A size computed from the French 25 instead of the
    // original 30 would show up here.
    texts.SetLanguage(English);
    EXPECT_EQ(plain.TextLabel().Style(), plainInEnglish);
    EXPECT_EQ(rich.TextLabel().Style(), richInEnglish);

    literal.SetNewLocID(LocIDs::Confirm_No);
    EXPECT_EQ(TextOf(literal), "MISSING!");
    plain.SetNewLocID(LocIDs::Confirm_Ok);
    EXPECT_EQ(TextOf(plain), "3 of 10") << "an id beyond the table leaves the label as it was";
    EXPECT_EQ(Logged("CSV Line No 4"), 1);
}

using LocalisedGame = GameTest;

TEST_F(LocalisedGame, ABrokenTableStopsTheStart) {
    const DataOverlay data;
    data.Write("Loc_Strings.tsv", std::string(header) + "\n" + Record("Yes", "", 12));
    EXPECT_FALSE(TryBoot());
    EXPECT_THAT(
        world->Failure().value_or(""),
        HasSubstr(
            "Error parsing 'Loc_Strings.csv' line 2: Incorrect number of columns (has 12, expected 13\nKey\tYes"));
}

TEST_F(LocalisedGame, ASavedLanguageOutlastsARestart) {
    Boot();
    LocManager::Instance()->SetLanguage(Korean);
    LocManager::Instance()->SaveLanguageSelection();
    // The restarted game has to find the language in what was saved, since the world that held the
    // choice is gone.
    Restart();
    EXPECT_EQ(LocManager::Instance()->CurrentLanguage(), Korean);
}

}  // namespace
