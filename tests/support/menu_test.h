#pragma once

#include "army/army_manager.h"
#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "support/set_up_test.h"

// A player on the main menu, who has heard all its news unless the test's save says otherwise.
class MenuTest : public SetUpTest {
protected:
    static constexpr double aDay = 24 * 3600;

    void OpenMenu(int level, const Json& extra = Json::object(),
                  const std::vector<Owned>& units = {{Animals::Caveman}}) {
        Start(SaveOfMenu(level, extra, units));
    }
    // The same player on the title, before Start.
    void ReachTitle(int level, const Json& extra = Json::object()) { Launch(SaveOfMenu(level, extra)); }

    static Json SaveOfMenu(int level, const Json& extra, const std::vector<Owned>& units = {{Animals::Caveman}}) {
        Json save{{"Has_Seen_Chest_FTUE", 1},    {"Has_Been_Asked_For_Local_Notifs", 1},
                  {"HasSeenPremiumOffering", 1}, {"HasSeenFppOffering", 1},
                  {"HasSeenFppBundlePopup", 1},  {"NextVIPRewardTime", "2040-01-01T00:00:00"}};
        save.update(extra);
        return SaveAt(level, units, save);
    }

    void StayAway(double seconds) {
        phone->SetInForeground(false);
        phone->JumpClock(seconds);
        phone->SetInForeground(true);
        phone->Wait(1);
    }

    // On the same spot, for as long as a screen takes to close.
    void Hammer(std::string_view control, double seconds = 0.3) {
        const Vec2 point = ScreenView::FindControl(control).value().point;
        for (const double end = phone->Seconds() + seconds; phone->Seconds() < end;) {
            phone->Press(point);
            phone->Release();
        }
        phone->Wait(1);
    }

    void WatchAdvert() {
        ASSERT_TRUE(phone->WaitUntil([] { return CanTap("Advert/Close"); }, 10));
        phone->Wait(4);
        Tap("Advert/Close");
    }

    static int Gems() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Gems); }
    static int Chests(ChestTypes type) { return MasterManager::InventoryManager().GetAmountOfChests(type); }
    static int ArmySize() { return MasterManager::ArmyManager().ArmySize(); }
};
