/*
 * Lays out and paints short texts in many scripts through Typesetter's static functions, then
 * checks tag parsing and upper-casing on their own. A text goes through in a fixed order: Measure
 * gives the room that it wants, FitInto settles a font size for a box, and that fit goes with the
 * same text, style and scale to Paint, PictureSize or Shape. Pictures are judged against each
 * other rather than against stored files: one thread's against another's, and a whole text's
 * against its glyphs laid one by one. The tests share no state of their own.
 */
#include "engine/text/typesetter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace {

// The text is not owned: it has to outlive the struct, as the string literals here do.
struct TextInABox {
    const char* text;
    TextStyle style;
    Vec2 box;
};

TEST(Typesetter, WrapsAndPaintsEveryScript) {
    const TextStyle style{.size = 40, .wrap = true};
    for (const char* text : {"Merge two equal units", "Объедините два отряда", "合并两个相同的单位来升级",
                             "おなじユニットを合体させよう", "같은 유닛 두 개를 합치세요", "รวมยูนิตสองตัวที่เหมือนกัน"}) {
        const Vec2 line = Typesetter::Measure(text, style);
        // Seven tenths of the line is too narrow for the whole text, yet two such lines give 1.4
        // times its length, so exactly two are expected as long as a break falls between 30% and
        // 70% of the way along.
        const Vec2 wrapped = Typesetter::Measure(text, style, line.x * 0.7f);
        EXPECT_LE(wrapped.x, line.x * 0.7f + 1) << text;
        EXPECT_FLOAT_EQ(wrapped.y, 2 * line.y) << text;

        const Typesetter::Fit fit = Typesetter::FitInto(text, style, line);
        EXPECT_EQ(fit.fontSize, style.size) << text << " shrank in the room that it asked for";
        const Bitmap bitmap = Typesetter::Paint(text, style, fit, 1);
        // Counts only fully opaque white pixels, so smoothed edges do not help to reach 500.
        EXPECT_GT(std::ranges::count(bitmap.pixels, 0xFFFFFFFF), 500) << text;
        EXPECT_EQ(Typesetter::MissingGlyphs(text, style), 0) << text;
    }
    // Characters for private use, which none of our fonts draws.
    EXPECT_EQ(Typesetter::MissingGlyphs("ok \U000F0000\U0010FFFD", style), 2);
}

TEST(Typesetter, PaintsTheSamePictureOnEveryThreadAtTheSizeThatItForetold) {
    // Styles that take each path through the painting: outline and shadow, overprinted Cyrillic, wrapped and
    // right-aligned lines, coloured markup, right to left, and a font that falls back.
    const TextStyle outlined{.size = 44, .outline = 0.12f, .shadow = 0.08f};
    const TextStyle wrapped{.size = 36, .align = TextAlign::Right, .wrap = true};
    const TextStyle rich{.size = 40, .rich = true};
    const TextStyle rightToLeft{.size = 40, .rightToLeft = true, .font = "Noto Naskh Arabic"};
    const TextInABox cases[] = {
        {"Victory!", outlined, {400, 80}},
        {"Объедините два отряда", outlined, {500, 80}},
        {"รวมยูนิตสองตัวที่เหมือนกัน and 合并两个相同的单位来升级", wrapped, {260, 400}},
        {"Win <color=#FFC531>10</color> battles", rich, {500, 80}},
        {"اندمج الوحدات", rightToLeft, {400, 80}},
    };
    std::vector<Bitmap> painted;
    for (const auto& c : cases) {
        const Typesetter::Fit fit = Typesetter::FitInto(c.text, c.style, c.box);
        painted.push_back(Typesetter::Paint(c.text, c.style, fit, 1.5f));
        // The size is foretold from style, fit and scale alone, without the text.
        EXPECT_EQ(painted.back().size, Typesetter::PictureSize(c.style, fit, 1.5f)) << c.text;
    }
    // Side by side, so that threads that shared fonts unsafely would show it.
    std::vector<std::vector<Bitmap>> elsewhere(4);
    {
        // The threads join when this vector leaves its scope, so the pictures are complete before
        // the comparison below reads them.
        std::vector<std::jthread> painters;
        for (auto& pictures : elsewhere) {
            // Each thread writes to its own element of a vector that no longer grows, and only
            // reads the cases, so the test itself needs no lock.
            painters.emplace_back([&cases, &pictures] {
                for (int round = 0; round < 3; ++round) {
                    // Keeps the last round alone, so that index i below still matches case i.
                    pictures.clear();
                    for (const auto& c : cases) {
                        pictures.push_back(
                            Typesetter::Paint(c.text, c.style, Typesetter::FitInto(c.text, c.style, c.box), 1.5f));
                    }
                }
            });
        }
    }
    for (const auto& pictures : elsewhere) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(pictures[i].size, painted[i].size) << cases[i].text;
            EXPECT_TRUE(pictures[i].pixels == painted[i].pixels) << cases[i].text;
        }
    }
}

// The glyphs' pictures laid over each other as the screen lays them, in premultiplied colour.
Bitmap LayGlyphs(const Typesetter::GlyphRun& run, Vec2i size) {
    std::vector<Vec4> laid(static_cast<std::size_t>(size.x) * size.y);
    // Order matters: a later quad covers the earlier ones.
    for (const auto& quad : run.quads) {
        const Bitmap mask = Typesetter::PaintGlyph(run.pictures[quad.picture]);
        for (int y = 0; y < mask.size.y; ++y) {
            for (int x = 0; x < mask.size.x; ++x) {
                const Vec2i at = quad.corner + Vec2i(x, y);
                // Only the mask's alpha is used; the colour comes from the quad.
                const float cover = static_cast<float>(mask.pixels[y * mask.size.x + x] >> 24) / 255.0f;
                // Comes before the bounds check, so a glyph's empty margin may hang over the edge
                // and only visible pixels count as a failure.
                if (cover == 0.0f) continue;
                if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) {
                    ADD_FAILURE() << "A glyph lies outside the text's picture";
                    continue;
                }
                Vec4& under = laid[at.y * size.x + at.x];
                // Premultiplied: white with alpha 0.5 at half cover gives 0.25 in all four
                // channels. Over opaque white, the next line makes that 0.25 + 1 * 0.75 = 1.
                const Vec4 over = Vec4(Vec3(quad.color.Rgba()), 1.0f) * quad.color.a * cover;
                under = over + under * (1.0f - over.a);
            }
        }
    }
    Bitmap bitmap(size);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // The conversion cuts off the fraction, so adding 0.5 rounds to nearest: 0.25 becomes
        // 64.25 and then 64. Clamping first keeps each value within a byte, so that no channel
        // spills into its neighbour when packed.
        const glm::u32vec4 bytes(glm::clamp(laid[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        bitmap.pixels[i] = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
    }
    return bitmap;
}

TEST(Typesetter, GlyphsLaidOnGiveThePictureOfTheWholeText) {
    const TextStyle outlined{.size = 44, .outline = 0.12f, .shadow = 0.08f};
    const TextInABox cases[] = {
        {"Victory! Merge", outlined, {400, 80}},
        {"Объедините два отряда", outlined, {500, 80}},
        {"Win <color=#FFC531>10</color> battles", TextStyle{.size = 40, .outline = 0.1f, .rich = true}, {500, 80}},
        {"รวมยูนิตสองตัวที่เหมือนกัน and 合并两个相同的单位来升级",
         TextStyle{.size = 36, .align = TextAlign::Right, .wrap = true},
         {260, 400}},
        {"اندمج الوحدات", TextStyle{.size = 40, .rightToLeft = true, .font = "Noto Naskh Arabic"}, {400, 80}},
    };
    for (const auto& c : cases) {
        for (const float scale : {1.0f, 1.5f, 2.0f}) {
            const Typesetter::Fit fit = Typesetter::FitInto(c.text, c.style, c.box);
            const Bitmap whole = Typesetter::Paint(c.text, c.style, fit, scale);
            // Taking the whole picture's size makes the two comparable by index, and makes any
            // glyph beyond it fail.
            const Bitmap laid = LayGlyphs(Typesetter::Shape(c.text, c.style, fit, scale), whole.size);
            int worst = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
                int most = 0;
                for (int shift : {0, 8, 16, 24}) {
                    // The channels become int before the subtraction, so that 16 - 32 gives -16
                    // rather than wrapping round.
                    most = std::max(
                        most, std::abs(int(whole.pixels[i] >> shift & 0xFF) - int(laid.pixels[i] >> shift & 0xFF)));
                }
                worst = std::max(worst, most);
            }
            // Edges that overlap are smoothed a little differently; a letter a pixel away would differ by far more.
            EXPECT_LE(worst, 80) << c.text << " at " << scale;
        }
    }
}

TEST(Typesetter, ShrinksAsFarAsAllowedAndThenOverflows) {
    // The smallest size allowed is a fraction of the full one: 50 * 0.6 = 30.
    const TextStyle style{.size = 50, .shrinkTo = 0.6f};
    const Vec2 full = Typesetter::Measure("Continue", style);

    const Typesetter::Fit squeezed = Typesetter::FitInto("Continue", style, {full.x * 0.8f, full.y});
    EXPECT_FALSE(squeezed.overflows);
    // Width in proportion would give 50 * 0.8 = 40; the range from 37 to 41 leaves room for widths
    // that do not scale exactly.
    EXPECT_NEAR(squeezed.fontSize, 39, 2);

    const Typesetter::Fit crushed = Typesetter::FitInto("Continue", style, {full.x * 0.5f, full.y});
    EXPECT_TRUE(crushed.overflows);
    // Half the width would need about 25, below the limit, so the size stops at 30 and the
    // overflow is reported.
    EXPECT_FLOAT_EQ(crushed.fontSize, 30);
    // Here the width suffices and the height alone is too small.
    EXPECT_TRUE(Typesetter::FitInto("Continue", style, {full.x, 20}).overflows);
}

// A long name goes on to a second line where its text allows a break, and shrinks only when it has none.
TEST(Typesetter, AWordTooLongForItsLineBreaksWhereItMayBeforeItShrinks) {
    const TextStyle style{.size = 40, .wrap = true};
    const struct {
        const char* breakable;
        const char* whole;
    } names[] = {
        {"H\u00F6hlen\u00ADmenschen", "H\u00F6hlenmenschen"},                         // A soft hyphen.
        {"\u30B1\u2060\u30CA\u2060\u30AC\u30DE\u2060\u30F3\u2060\u30E2\u2060\u30B9",  // Word joiners but one.
         "\u30B1\u2060\u30CA\u2060\u30AC\u2060\u30DE\u2060\u30F3\u2060\u30E2\u2060\u30B9"},
    };
    for (const auto& [breakable, whole] : names) {
        // Measured from the unbreakable spelling, so that both spellings are tried in the same
        // box.
        const Vec2 line = Typesetter::Measure(whole, style);
        const Vec2 box{line.x * 0.7f, 2 * line.y};
        const Typesetter::Fit wrapped = Typesetter::FitInto(breakable, style, box);
        EXPECT_EQ(wrapped.fontSize, style.size) << breakable;
        EXPECT_FALSE(wrapped.overflows) << breakable;
        EXPECT_GT(wrapped.size.y, 1.5f * line.y) << breakable << " did not take two lines";
        // With no break allowed, the name has to fit on one line, at about 40 * 0.7 = 28.
        EXPECT_LT(Typesetter::FitInto(whole, style, box).fontSize, style.size) << whole << " broke without a break";
    }
}

TEST(Markup, OnlyWellFormedTagsAreTakenOut) {
    // Tags match in either case and need no closing tag, so the second case gives two spans. A
    // stray closing tag, a colour given by name and a lone bracket stay in the text and give none.
    const struct {
        std::string_view text, plain;
        std::size_t spans;
    } cases[] = {
        {"a <color=#FF0000>b</color> c", "a b c", 1},
        {"<COLOR=#FF0000>a<color=#00FF00>b", "ab", 2},
        {"1 < 2 > 0 </color> <color=red> <", "1 < 2 > 0 </color> <color=red> <", 0},
    };
    for (const auto& c : cases) {
        const Markup markup = Markup::Parse(c.text);
        EXPECT_EQ(markup.plain, c.plain);
        EXPECT_EQ(markup.spans.size(), c.spans) << c.text;
    }
}

TEST(Unicode, UpperCasesBeyondAsciiAndSurvivesBrokenBytes) {
    // The sharp s becomes two letters, so the result can be longer than the input; characters
    // without case pass unchanged.
    EXPECT_EQ(ToUpper("straße été победа 勝利"), "STRASSE ÉTÉ ПОБЕДА 勝利");
    // The byte FF never occurs in UTF-8; it turns into the replacement character and the letter
    // before it is still converted.
    EXPECT_EQ(ToUpper("a\xFF"), "A\uFFFD");
}

}  // namespace
