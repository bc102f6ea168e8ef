#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "army/catalogue/animal_rarity.h"
#include "economy/rewards/rewards_tuning.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

struct Level;
struct SpinWheelReward;
struct UnitData;

// How the wait for a chest came to its end.
NAMED_ENUM(ChestOpenType, Ready, PremiumCurrency, AdSkip);

// Decides what the player gets, and when: which kind a card, chest or pack holds, what the next card costs, and the
// timers of the chests, the idle chest, the daily reward and the wheel. Kinds are ids, and -1 is none. Timers run on
// the device's local clock.
class RewardsManager final : public Component {
public:
    struct ChestInfo {
        ChestTypes type = ChestTypes::BasicChest;
        std::vector<int> animals;
        int rank = 1;
    };
    using OpenedPack = std::pair<CardPackTypes, std::vector<int>>;

    void Initialise();
    const RewardsTuning& Tuning() const { return tuning; }

    // Cards. The caller takes the price and adds the unit.

    int BuyCard();  // Counts a purchase, which raises the price, and draws.
    int GetAnimalFromCardDeck();
    int CurrentCostForCard() const { return tuning.CardCost(numberOfCardsBought); }
    int MaxCardCost() const { return tuning.MaxCardCost(); }
    int NumberOfCardsBought() const { return numberOfCardsBought; }
    int CardsBoughtSinceLastUnlock() const;
    void ClearCardsBoughtSinceLastUnlock();
    static std::vector<int> ModifiedCardBuyingOdds(std::vector<int> odds) { return odds; }

    int RerollCard();
    int NumberOfCardsRerolled() const;
    int CostForReroll() const { return tuning.costForReroll; }
    void AddToRerollBanList(int animalId) { rerollBanList.push_back(animalId); }
    void ClearRerollBanList() { rerollBanList.clear(); }

    // An index into weights of whole percent. What they leave of 100 goes to the first.
    static int GetRarity(std::span<const int> weightings);
    // Bought rewards draw from more than is unlocked: the eras reached, and the campaign's next three kinds.
    static int GetIapPoolUnit(std::optional<AnimalRarity> rarity = {}, std::span<const int> avoid = {});
    static std::vector<const UnitData*> GetUnlockedAnimalsWithOffset(int offset);
    static std::vector<int> GetUnlockProgression();

    void UnlockAnimal(int animalID);
    int ShowAnimalUnlock();  // The kind that has yet to be announced, once.

    // The lucky boost: a choice of three cards for gems, after every so many cards.

    int RerollUnlockLevel() const { return tuning.rerollUnlockLevel; }
    static int NextLuckyBoost() { return 10; }
    int CurrentLuckyBoostProgress() const;
    float LuckyBoostProgress() const;
    bool LuckyBoostReady() const { return LuckyBoostProgress() >= 1.0f; }
    int LuckyBoostOffer(AnimalRarity rarity) const;
    int LuckyBoostNormal() const { return LuckyBoostOffer(AnimalRarity::Normal); }
    int LuckyBoostEpic() const { return LuckyBoostOffer(AnimalRarity::Epic); }
    int LuckyBoostLegendary() const { return LuckyBoostOffer(AnimalRarity::Legendary); }
    float GetLuckyBoostRankUpOdds(AnimalRarity rarity) const {
        return tuning.luckyBoostRankUpgradeOdds.at(ToInt(rarity));
    }
    void AddToLuckyBoostProgress();
    void ResetLuckyBoostProgress();
    void RerollLuckyBoostCards();

    // Chests and packs. The caller adds the units. Only basic and epic chests have timers.

    void StartNewChest(ChestTypes type);
    int GetTimeRemaining(ChestTypes chest) const;  // Seconds.
    int GetSkipCost(ChestTypes chest) const;       // Gems, for the time that remains.
    void SubtractTimeFromChest(ChestTypes type);   // What one advert takes off.
    void SkipChestTimer(ChestTypes type);
    int NumberOfBasicChests() const;
    int NumberOfEpicChests() const;
    // -1, and nothing changes, when the chest is to come from the wallet and none is there.
    int OpenChest(ChestTypes type, bool shouldRemoveFromChests = true);
    std::vector<int> OpenStoreChest(std::span<const int> amountsByRarity, ChestTypes type, int rank = 1);
    std::vector<int> OpenCardPack(int numberOfCards, std::span<const int> rarityOdds, CardPackTypes type,
                                  bool useIapPool = false);
    void OpenSpecificCardPack(CardPackTypes type, std::vector<int> animalIDs);

    // What has been opened, until a reveal screen has shown it.

    bool HasCardPacks() const { return !openedPacksHistory.empty(); }
    const std::vector<OpenedPack>& GetCardPacksOpened() const { return openedPacksHistory; }
    const ChestInfo& GetLastChestOpened() const { return lastChestOpened; }
    std::vector<int> GetCardHistory() const;  // The packs' kinds, then the chest's.
    void ClearHistory();
    bool TryEnableOpeningPackPanel() const;

    // The idle chest

    void UpdateIdleChestRates();
    void UpdateIdleChest();  // Adds the whole minutes since the last call.
    void ClaimIdleChest(bool addMultiplier);
    int CurrentIdleCoinRate() const { return currentIdleCoinRate; }  // An hour.
    int CurrentIdleGemRate() const { return currentIdleGemRate; }
    int CurrentIdleCoinCoffiers() const;
    int CurrentIdleGemCoffiers() const;
    bool IdleChestAtCapacity() const { return CurrentIdleCoinCoffiers() >= IdleCoinCapacity(); }
    float IdleProgress() const;
    int GetIdleTimeRemaining() const;

    // The daily reward

    bool TimeToGetPremiumRewards() const;
    void CollectVIPRewards();  // Pays only when it is due.

    // The missions' ticket track

    const std::vector<TicketRewardItem>& GetTicketRewards() const { return tuning.ticketRewardItems; }
    std::optional<TicketRewardItem> GetNextTicketReward() const;
    void ClaimTicketReward(const std::optional<TicketRewardItem>& reward);

    // The wheel. A cycle of spins starts with its first, and can start again a day later.

    int SpinWheelSpins() const;
    int SpinWheelSpinsPerDay() const { return tuning.spinWheelSpinsPerDay; }
    bool CanSpinWheel() const { return SpinWheelSpins() < SpinWheelSpinsPerDay(); }
    DateTime SpinWheelRefreshTime() const;
    int GetTimeRemainingSpinWheel() const { return SecondsUntil(SpinWheelRefreshTime()); }
    void IncrementSpinWheelSpins();
    void SetSpinWheelRefreshTime();
    void SetSpinsWheelSpins(int value);
    void UpdateSpinWheel();  // Restarts a cycle that is used up and due.
    void GetSpinWheelReward(const SpinWheelReward& reward);
    static void ShowRewardsPopup(int reward, int amount);  // 0 is coins and 1 gems.

    // Offerwall gems are in the wallet at once, and wait here to be announced.

    int OfferwallRewardsQueue() const;
    void GiveOfferwallReward(int credits);
    void ShowOfferwallCreditsPopup();
    void ClearOfferwallRewardQueue();

    // Amends for a save that had to be repaired, once in each version of the game.

    static void QueueErrorCompensation(bool ignoreVersion = false);
    static bool AwaitingErrorCompensation();
    int GetCompensationCoinsGiven() const;
    int GetCompensationChestsGiven() const;
    void GiveErrorCompensation(int& coinsGiven, int& chestsGiven);

    // Battles

    float BossRewardSections() const { return tuning.bossRewardSections; }
    int GemRewardForBoss() const { return tuning.gemRewardForBoss; }
    static int CalculateTotalCoinRewardForEnemyTeamKills(const Level& level, bool useAB = true);

    static void ForceRefreshMenu();

private:
    static int SecondsUntil(DateTime time);  // Whole, and never below 0.

    int TakeFromUnlockQueue(std::optional<AnimalRarity> rarity = {});
    int DrawChestUnit(ChestTypes type);
    void LoadChestTimers();
    void SetChestEndTime(ChestTypes type, DateTime endTime);

    void StartIdleChest();
    void AccrueIdleChest(DateTime now);
    int IdleCoinCapacity() const { return tuning.idleChestCapacity * currentIdleCoinRate; }

    RewardsTuning tuning = RewardsTuning::Load();

    int numberOfCardsBought = 0;
    std::vector<int> unlockQueue;  // Kinds unlocked late in the campaign, which the next cards and chests give first.
    std::vector<int> rerollBanList;

    std::array<DateTime, EnumCount<ChestTypes>()> chestEndTimes;
    std::vector<OpenedPack> openedPacksHistory;
    ChestInfo lastChestOpened;

    int currentIdleCoinRate = 0;
    int currentIdleGemRate = 0;
    DateTime lastIdleIncrement;
};
