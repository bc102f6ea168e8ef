#include "support/game_test.h"

TEST_F(GameTest, Boots) {
    Boot();
    EXPECT_EQ(Logged("Exception"), 0);
    Restart();
    EXPECT_EQ(ReadSave()["ArmyInventory"], "2:0:1");
}
