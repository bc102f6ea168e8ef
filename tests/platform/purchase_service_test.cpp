/*
 * Checks what the store does when its account file cannot be written or read. The fixture opens a
 * new world, subscribes to both outcomes, and buys one product by tapping the purchase dialog.
 * Deliveries start afresh with each opening, while refusals add up.
 */
#include "platform/store/purchase_service.h"

#include "engine/base/assets.h"
#include "support/services_test.h"

namespace {

// The till alone, with no game to confirm what it delivers.
class Till : public ServicesTest {
protected:
    void Open() {
        NewWorld();
        delivered.clear();
        PurchaseService& till = PurchaseService::Instance();
        till.purchaseCompleted.Subscribe([this](const auto& product) { delivered.push_back(product->transactionId); });
        till.purchaseFailed.Subscribe([this](const auto&, PurchaseFailureReason) { ++refused; });
        till.Initialise({{"oneOff", ProductType::NonConsumable}});
        // Gives the store its frames to get ready before anything is bought.
        Frames(2);
    }

    void Buy() {
        PurchaseService::Instance().InitiatePurchase(
            {.id = "oneOff", .type = ProductType::NonConsumable, .icon = "gem"});
        Frames(2);
        Tap("Purchase/Buy");
    }

    std::vector<std::string> delivered;
    int refused = 0;
};

TEST_F(Till, APurchaseThatCannotBeRecordedIsRefusedAndCanBeTriedAgain) {
    Open();
    // A folder in the place of the temporary file makes writing the account fail.
    std::filesystem::create_directory(home / "store-account.json.tmp");
    Buy();
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(delivered.empty());

    std::filesystem::remove(home / "store-account.json.tmp");
    Buy();
    EXPECT_EQ(delivered.size(), 1);
}

TEST_F(Till, ADamagedAccountIsKeptAndItsReceiptsAreNotIssuedAgain) {
    Open();
    Buy();
    // Copied, because opening again empties the list.
    const std::string first = delivered.at(0);

    WriteFile(home / "store-account.json", "{\"transa");
    clock.Jump(TimeSpan::FromHours(1));
    Open();
    Buy();
    // The damaged account can no longer say which receipts were issued, yet the new one must
    // differ.
    EXPECT_NE(delivered.at(0), first);
    EXPECT_EQ(ReadFile(home / "store-account.json.damaged-1"), "{\"transa");
}

}  // namespace
