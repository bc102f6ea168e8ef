/*
 * Checks the basic building blocks: number conversion, rotations, curves, text, named enums,
 * dates, random ranges, data files and events. Most cases sit at the edges, where a plain
 * implementation would overflow, accept bad input or lose a value. The event tests cover listeners
 * that change or destroy the event while it is being called.
 */
#include <gmock/gmock.h>

#include "engine/base/data.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/strings.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Leaves gaps on purpose: Fifth follows on as 5, Everything is negative, and 2 and 3 have no name.
NAMED_ENUM(Flags, None, First, Fourth = 4, Fifth, Everything = -1);

TEST(Math, ConversionsSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(TruncToInt(10 * 0.7f), 7);
    EXPECT_EQ(TruncToInt(-2.9f), -2);
    // A plain cast of a float outside the range of int is undefined in C++, so the conversion has
    // to clamp, and to turn NaN into 0.
    EXPECT_EQ(TruncToInt(1e15f), INT_MAX);
    EXPECT_EQ(TruncToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 5), INT_MAX);
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f)}), ElementsAre(0, 2, 2));
}

TEST(Math, AxesAreLeftHandedAndEulerAnglesReadBack) {
    EXPECT_LT(Distance(FromYaw(90) * Axis::forward, Axis::right), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * Axis::forward, -Axis::up), 1e-5f);
    // Angles are read back between 0 and 360, so -30 returns as 330, and the heading halfway
    // between left and forward as 315.
    EXPECT_LT(Distance(ToEuler(FromEuler({-30, 200, 10})), Vec3(330, 200, 10)), 1e-2f);
    EXPECT_LT(Distance(ToEuler(LookRotation({-1, 0, 1})), Vec3(0, 315, 0)), 1e-2f);
    // Dividing by a length of zero would give NaN, so a zero vector has to come back unchanged.
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

TEST(Curve, FollowsItsSlopesAndHoldsAtTheEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    // The line climbs 5 per unit, so 1.5 gives 10 + 0.5 * 5 = 12.5. Outside 1 to 3 the end values
    // hold.
    EXPECT_THAT((std::array{line.Evaluate(0), line.Evaluate(1.5f), line.Evaluate(9)}), ElementsAre(10, 12.5f, 20));
    // Smooth easing follows 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST(Strings, NumbersAreReadStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(FloatText(0.1f) + " " + FloatText(2.0f), "0.1 2");
    // Empty fields are kept, so three commas always make four parts.
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
}

TEST(NamedEnum, KnowsNamesAndGivenValues) {
    // A value without a name is printed as its number.
    EXPECT_EQ(fmt::format("{} {} {}", Flags::Fifth, Flags::Everything, static_cast<Flags>(3)), "Fifth Everything 3");
    EXPECT_EQ(ParseEnum<Flags>("Fourth"), Flags::Fourth);
    EXPECT_FALSE(EnumFromInt<Flags>(2));
    static_assert(EnumCount<Flags>() == 5);
}

TEST(DateTime, TextRoundTripsFromTheEarliestDateToTheLatest) {
    for (const DateTime date :
         {DateTime::Earliest(), DateTime(2024, 2, 29, 23, 59, 58).AddSeconds(0.25), DateTime::Latest()}) {
        EXPECT_EQ(DateTime::Parse(date.ToText()), date) << date.ToText();
    }
    EXPECT_EQ(DateTime::Parse("2030-01-02 10:30"), DateTime(2030, 1, 2, 10, 30));
    // Includes a leap day in a common year, an hour of 24, a year 0 and a date without padding:
    // text that looks like a date still has to name a real one in the expected form.
    for (const char* bad : {"", "soon", "2023-02-29", "2030-01-01T24:00:00", "0000-01-01", "2030-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ((DateTime(2030, 1, 1) - DateTime::Earliest()).Days(), 741077);
    // Going beyond either end of the calendar has to stop at that end instead of overflowing.
    EXPECT_EQ(DateTime::Earliest().AddDays(-1e300), DateTime::Earliest());
}

TEST(RandomGenerator, RangesKeepTheirEnds) {
    FixedRandom lowest(0), highest(1);
    // Whole-number ranges leave out the upper end, so the highest draw from 3 to 7 is 6, while an
    // empty range returns its start. The float range below does include its end.
    EXPECT_THAT((std::array{lowest.Range(3, 7), highest.Range(3, 7), highest.Range(3, 3)}), ElementsAre(3, 6, 3));
    EXPECT_EQ(highest.Range(0.1f, 0.7f), 0.7f);
    EXPECT_LT(highest.Fraction(), 1.0f);
}

TEST(Data, ErrorsNameTheFileAndTheKey) {
    const Data file = Data::Parse(R"({"stats": {"health": [1, "lots"], "speed": 1.5}} // a comment)", "ox.json");
    const struct {
        Action read;
        const char* message;
    } cases[] = {
        {[&] { file["stats"]["health"].List<float>(); }, "ox.json: stats.health[1]: expected a number"},
        {[&] { file["stats"]["armour"]; }, "ox.json: stats: the key \"armour\" is missing"},
        {[&] { file["stats"]["speed"].As<int>(); }, "ox.json: stats.speed: expected a whole number"},
        {[&] { file["stats"].AllowOnly({"health"}); }, "ox.json: stats: unknown key \"speed\""},
        {[] { Data::Parse("{\n,", "ox.json"); }, "ox.json: parse error at line 2"},
        {[] { Data::Load("no/such.json"); }, "no/such.json: the file is missing"},
    };
    for (const auto& c : cases) EXPECT_THAT(c.read, ThrowsMessage<DataError>(HasSubstr(c.message)));
}

TEST(Event, AListenerThatReEntersSeesItsChangesFromTheNextCall) {
    Event<int> event;
    std::string calls;
    // Declared ahead because the first listener captures it by reference before the second has
    // been subscribed.
    ListenerId second{};
    event.Subscribe([&](int depth) {
        calls += 'a';
        if (depth > 0) return;
        event.Unsubscribe(second);
        event.Subscribe([&](int) { calls += 'c'; });
        event(1);
    });
    second = event.Subscribe([&](int) { calls += 'b'; });
    event(0);
    // The outer call runs a, whose nested call already sees the changes and runs a and c. The
    // outer call then finishes with the listeners it started with, so b still runs although it was
    // removed.
    EXPECT_EQ(calls, "aacb");
}

TEST(Event, ASubscriptionEndsWithItsOwnerEvenInsideACall) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<RefTarget>();
    // Destroys first the owner of the next listener and then the event that is still calling. The
    // call must neither reach that listener nor touch the freed event.
    event->Subscribe([&] {
        owner.reset();
        event.reset();
    });
    event->Subscribe(owner.get(), [] { FAIL(); });
    (*event)();
}

}  // namespace
