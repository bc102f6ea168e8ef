/*
 * Sells products from a local price list and records each purchase in an account file.
 * InitiatePurchase opens a sheet whose choice leads to Charge or Refuse; Charge saves the
 * transaction as unconfirmed before Deliver announces it. Confirm takes it off that list, and
 * until then Initialise delivers it again. Initialise has to run first, since FindProduct and
 * RestoreTransactions work on the products that it lists. Results are posted to the world, so no
 * event is raised inside the call that caused it.
 */
#include "platform/store/purchase_service.h"

#include <nlohmann/json.hpp>

#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/install_id.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "platform/system_sheet.h"

namespace {

// Holds one transaction id, while the unconfirmed key holds a list of them separated by commas.
// Changing either prefix would orphan the accounts already saved.
std::string OwnedKey(const StoreProduct& product) { return "owned " + product.id; }
std::string UnconfirmedKey(const StoreProduct& product) { return "unconfirmed " + product.id; }

StoreProduct ListedProduct(const Data& listing, const PurchaseService::Definition& definition) {
    StoreProduct product{.id = definition.id, .type = definition.type};
    // A product without a listing still gets an entry, with just its id and type filled in.
    if (!listing["products"].Has(product.id)) return product;

    const Data entry = listing["products"][product.id];
    const int cents = entry["cents"].As<int>();
    product.availableToPurchase = true;
    product.title = entry["title"].As<std::string>();
    product.icon = entry["icon"].As<std::string>();
    // 499 cents become 4,990,000 millionths and the text "4.99" after the symbol; 5 cents give
    // "0.05". The widening comes before the multiplication, as an int would overflow above 214,748
    // cents.
    product.priceInMillionths = std::int64_t{cents} * 10'000;
    product.priceText = fmt::format("{}{}.{:02}", listing["symbol"].As<std::string>(), cents / 100, cents % 100);
    product.isoCurrencyCode = listing["currency"].As<std::string>();
    return product;
}

std::string MakeReceipt(const StoreProduct& product) {
    using Json = nlohmann::ordered_json;
    // JSON within JSON: the purchase is a string inside the payload, which is a string inside the
    // receipt, so a reader has to parse three times.
    const Json purchase = {{"orderId", product.transactionId}, {"productId", product.id}};
    const Json payload = {{"json", purchase.dump()}, {"signature", InstallId(product.transactionId)}};
    return Json{{"Store", "Desktop"}, {"TransactionID", product.transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

PurchaseService& PurchaseService::Instance() { return World::Get<PurchaseService>(); }

void PurchaseService::Initialise(const std::vector<Definition>& definitions) {
    if (Settings::Current().simulate.storeDoesNotStart) {
        World::Current().Post([this] { initialisationFailed(InitializationFailureReason::PurchasingUnavailable); });
        return;
    }
    const Data listing = Data::Load("services/store_listing.json");
    products.clear();
    for (const Definition& definition : definitions) products.push_back(ListedProduct(listing, definition));

    // Posted ahead of the deliveries below, which are for purchases left unconfirmed by an earlier
    // run.
    World::Current().Post([this] { initialised(); });
    for (const StoreProduct& product : products) {
        for (const std::string& transactionId : Unconfirmed(product)) Deliver(product, transactionId);
    }
}

// Gives a copy from the list, which has no transaction id or receipt: Deliver puts those only on
// its own copy.
std::optional<StoreProduct> PurchaseService::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

void PurchaseService::InitiatePurchase(const StoreProduct& product) {
    if (sheet) return Refuse(product, PurchaseFailureReason::ExistingPurchasePending);
    // Charge writes this key for non-consumables alone, so a consumable can be bought again and
    // again.
    if (account.Has(OwnedKey(product))) return Refuse(product, PurchaseFailureReason::DuplicateTransaction);

    // The choices capture the product by value, because the caller's reference may be gone by the
    // time the player picks one.
    sheet = SystemSheet::Show({
        .name = "Purchase",
        .notice = "Test purchase: no money is charged",
        .icon = product.icon,
        .title = product.title,
        .text = product.priceText,
        .choices = {{"Buy", "Buy", [this, product] { Charge(product); }},
                    {"Cancel", "Cancel", [this, product] { Refuse(product, PurchaseFailureReason::UserCancelled); }}},
    });
}

void PurchaseService::Confirm(const StoreProduct& purchased) {
    std::vector<std::string> waiting = Unconfirmed(purchased);
    // Needs the product as it was delivered, with its transaction id. An id that is not waiting is
    // ignored, so a second Confirm changes nothing. With "a,b" waiting, confirming a leaves "b".
    if (!EraseFirst(waiting, purchased.transactionId)) return;
    account.SetText(UnconfirmedKey(purchased), Join(waiting, ","));
    account.Save();
    Journal::Record("purchases", "confirmed", {{"product", purchased.id}, {"transaction", purchased.transactionId}});
}

void PurchaseService::RestoreTransactions(std::function<void(bool)> onDone) {
    for (const StoreProduct& product : products) {
        // Delivers under the transaction id of the original purchase and does not add it to the
        // unconfirmed list.
        if (const auto transactionId = account.Text(OwnedKey(product))) Deliver(product, *transactionId);
    }
    World::Current().Post([onDone = std::move(onDone)] { onDone(!Settings::Current().simulate.purchaseFails); });
}

void PurchaseService::Charge(const StoreProduct& product) {
    if (Settings::Current().simulate.purchaseFails) return Refuse(product, PurchaseFailureReason::PaymentDeclined);

    // The first purchase gets number 1. At the largest int the count stays put and does not wrap.
    const int number = SaturatingAdd(account.Int("transactions").value_or(0), 1);
    // With the time in it, because the count starts again if the account is ever lost.
    const std::string transactionId =
        fmt::format("test-{:.8}-{}-{}", InstallId("store"), Time::UtcNow().UnixSeconds(), number);
    // Added to the list and not put in its place: an earlier purchase of the same consumable may
    // still be waiting.
    std::vector<std::string> waiting = Unconfirmed(product);
    waiting.push_back(transactionId);

    // Copies the values without the file's paths and state, so that a failed save can undo all
    // three keys at once.
    const ValueTable before = account;
    account.SetInt("transactions", number);
    account.SetText(UnconfirmedKey(product), Join(waiting, ","));
    if (product.type == ProductType::NonConsumable) account.SetText(OwnedKey(product), transactionId);
    if (!account.Save()) {
        // A purchase that is not on record could never be delivered again, or restored.
        static_cast<ValueTable&>(account) = before;
        return Refuse(product, PurchaseFailureReason::PaymentDeclined);
    }

    Journal::Record("purchases", "charged", {{"product", product.id}, {"transaction", transactionId}});
    // Comes after the save, so that a crash from here on still leaves the purchase to be delivered
    // at the next start.
    Deliver(product, transactionId);
}

// Takes the product by value, so the id and receipt set here do not reach the shared list.
void PurchaseService::Deliver(StoreProduct product, const std::string& transactionId) {
    product.transactionId = transactionId;
    product.receipt = MakeReceipt(product);
    World::Current().Post([this, product] { purchaseCompleted(product); });
}

void PurchaseService::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    Journal::Record("purchases", "failed", {{"product", product.id}, {"reason", reason}});
    World::Current().Post([this, product, reason] { purchaseFailed(product, reason); });
}

std::vector<std::string> PurchaseService::Unconfirmed(const StoreProduct& product) const {
    std::vector<std::string> transactionIds = Split(account.Text(UnconfirmedKey(product)).value_or(""), ',');
    // Blank pieces are dropped, so that an account with nothing waiting gives an empty list and
    // not a delivery without an id.
    std::erase(transactionIds, "");
    return transactionIds;
}
