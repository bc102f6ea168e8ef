/*
 * Lays out a challenge tile: the track's picture on the left, and on the right its title, rewards,
 * tries and play button. The elements are bound to the fields of the ChallengeTile, which fills in
 * the texts and picture in SetUp and switches parts on and off in Refresh.
 */
#include "screens/challenges/challenge_tile.h"
#include "services/adverts/rewarded_ad_handler.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

Element PlayButton(ChallengeTile& tile) {
    // Both faces sit in the one button, and UpdateEnergy shows one of them: swords while tries are
    // left, the advert once they are gone.
    const Elements faces = {
        Amount("swords").Bind(tile.buttonEnergy).Bind(tile.levelCounter),
        Amount("advert").Hidden().Bind(tile.buttonAd).Bind(tile.levelCounterAd),
    };
    return ButtonWith("Play", faces, green, [&tile] { tile.AttackButton(); })
        .Bind(tile.buttonComponent)
        .With<RewardedAdHandler>([&tile](RewardedAdHandler& handler) {
            // Reads buttonComponent, so the Bind above has to stay ahead of this callback.
            handler.button = tile.buttonComponent;
            tile.adHandler = handler;
        });
}

// The energy row and the lock pill are alternatives: UpdateEnergy hides the row while the pill is
// active.
Element Details(ChallengeTile& tile) {
    return Column({
                      Heading(LocIDs::None).AlignLeft().Bind(tile.title),
                      Row({
                              Amount("coin", {}, 48).Bind(tile.coinRewardParent).Bind(tile.coinReward),
                              Amount("gem", {}, 48).Bind(tile.gemRewardParent).Bind(tile.gemReward),
                          })
                          .Justify(0),
                      Row({
                              Column({
                                         Row({Icon("bolt", 48).Bind(tile.energyIcon),
                                              Caption(LocIDs::None).AlignLeft().Bind(tile.energyCounterLoc)})
                                             .Gap(6)
                                             .Justify(0),
                                         Caption(LocIDs::Challenge_TimeUntilReset).AlignLeft().Bind(tile.refreshIn),
                                     })
                                  .Gap(6)
                                  .Grow(),
                              PlayButton(tile).Width(270),
                          })
                          .Gap(12)
                          .Bind(tile.energyContainer),
                      Pill({Icon("lock", 72), Text(LocIDs::UnlocksAt).Bind(tile.unlocksAt)})
                          .Left()
                          .Bind(tile.lockedContainer),
                  })
        .Gap(12);
}

}  // namespace

void BuildChallengeTile(Node& node) {
    // Added before the elements are made, because they bind to its fields.
    auto& tile = node.Add<ChallengeTile>();
    Plate(sky, {Row({Icon("", 290).Bind(tile.backgroundImage), Details(tile).Grow()}).Grow()})
        .Height(400)
        .BuildOn(node);
}
