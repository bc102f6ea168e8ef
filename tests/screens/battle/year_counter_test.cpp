/*
 * Checks the place name shown for a year, first as a plain function of the year and then on a live
 * counter whose count is redirected midway. The fixture builds one label and one counter under the
 * root, and the tests move time on by frames.
 */
#include "screens/battle/ui_year_counter.h"

#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "support/world_test.h"

namespace {

class YearCounter : public WorldTest {
protected:
    // The label is handed to the counter before the first frame runs, so the counter never has a
    // frame without it.
    YearCounter() {
        Node& node = Root().AddChild("YearCounter");
        Widget::Of(node);
        caption = Widget::Create(node, "Caption").GetNode().Add<Label>();
        counter = node.Add<UI_YearCounter>();
        counter->yearCounterText = caption;
        Frame();
    }

    float Scale() const { return caption->GetNode().LocalScale().x; }

    Ref<Label> caption;
    Ref<UI_YearCounter> counter;
};

// The years sit on both sides of each border, and a place's lowest year belongs to it: 2000 to
// 2499 is Infernal Abyss, 1999 already Crumbling Oasis. From 2500 upwards the caption is empty.
TEST(YearCounterCaptions, NameThePlaceOfEachYear) {
    const std::pair<int, std::string_view> cases[] = {
        {3000, ""},
        {2500, ""},
        {2499, "Infernal Abyss"},
        {2000, "Infernal Abyss"},
        {1999, "Crumbling Oasis"},
        {0, "Crumbling Oasis"},
        {-1, "Wicked Woodland"},
        {-1000, "Wicked Woodland"},
        {-1001, "Goblin Gulch"},
        {-1500, "Goblin Gulch"},
        {-1501, "Creepy Crypt"},
        {-9999, "Creepy Crypt"},
        {-10000, "Candlewind Castle"},
    };
    for (const auto& [year, place] : cases) EXPECT_EQ(UI_YearCounter::CaptionFor(year), place) << year;
}

TEST_F(YearCounter, ACountGoesOnFromTheYearReachedAndEndsWithABounce) {
    EXPECT_EQ(caption->Text(), "");

    counter->ChangeYear(1500, 0.0f);
    Frame();
    EXPECT_EQ(caption->Text(), "Crumbling Oasis");
    // The label is swollen 0.15 seconds in and must be back at exactly its normal size half a
    // second later.
    RunFor(0.15);
    EXPECT_GT(Scale(), 1.2f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Half way to the ice age, the count turns round.
    counter->ChangeYear(-12000, 1.0f);
    // Halfway from 1500 to -12000 an even count stands near -5250, which lies in Creepy Crypt.
    RunFor(0.5);
    EXPECT_EQ(caption->Text(), "Creepy Crypt");
    counter->ChangeYear(2100, 1.0f);
    // One frame after the turn the caption must not have jumped: a count restarted from -12000
    // would show Candlewind Castle, one from 1500 Crumbling Oasis.
    Frame();
    EXPECT_EQ(caption->Text(), "Creepy Crypt");
    RunFor(1.1);
    EXPECT_EQ(caption->Text(), "Infernal Abyss");
}

}  // namespace
