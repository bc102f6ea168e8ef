/*
 * Formats each service call as one JSON line and appends it to a file, which is opened by the
 * first write and set aside when it grows too large. Record finds the running game's journal
 * through the world and passes the call to Write. The stream, size and failure flag belong to the
 * lock, so Open and Rotate may be called only while Write holds it.
 */
#include "platform/journal.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/home.h"

namespace {

using Json = nlohmann::ordered_json;

Json EntriesToJson(const std::vector<ProductRecord::Entry>& entries) {
    Json list = Json::array();
    for (const auto& entry : entries) {
        list.push_back({{"name", entry.name}, {"type", entry.type}, {"amount", entry.amount}});
    }
    return list;
}

struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    // By way of its text, so that 0.99f is not written as 0.9900000095367432.
    Json operator()(float number) const {
        const auto widened = ParseDouble(FloatText(number));
        // A number whose text cannot be parsed is written as null.
        return widened ? Json(*widened) : Json();
    }
    Json operator()(const ProductRecord& product) const {
        Json record = Json::object();
        if (!product.items.empty()) record["items"] = EntriesToJson(product.items);
        if (!product.virtualCurrencies.empty()) record["virtualCurrencies"] = EntriesToJson(product.virtualCurrencies);
        if (const auto& money = product.realCurrency) {
            record["realCurrency"] = {{"type", money->type}, {"amount", money->amount}};
        }
        return record;
    }
    // Serves the bool, integer, double and string alternatives. For the others the overloads above
    // win, as a plain function is preferred to an equally good template.
    template <class T>
    Json operator()(const T& plain) const {
        return plain;
    }
};

std::string MakeLine(std::string_view service, std::string_view event, const Parameters& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        // A repeated name keeps its first position but takes the last value.
        values[parameter.name] = std::visit(ValueToJson(), parameter.value.held);
    }
    const Json line = {{"service", service}, {"event", event}, {"parameters", values}};
    // An indent of -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Home must be open before the first use, since Home::File throws otherwise.
struct HomeJournal {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>(Home::File("services.jsonl"));
};

}  // namespace

std::shared_ptr<Journal> Journal::Current() { return World::Get<HomeJournal>().journal; }

void Journal::Record(std::string_view service, std::string_view event, const Parameters& parameters) {
    Current()->Write(service, event, parameters);
}

Journal::Journal(std::filesystem::path file, std::uintmax_t sizeLimit) : file(std::move(file)), sizeLimit(sizeLimit) {}

void Journal::Write(std::string_view service, std::string_view event, const Parameters& parameters) {
    // Built before locking, so threads wait for one another only while writing.
    const std::string line = MakeLine(service, event, parameters);

    const std::scoped_lock guard(lock);
    if (!stream.is_open()) Open();
    // Checked before writing, so a file can pass the limit by one line. At 7,999,990 bytes a line
    // of 200 still goes in, making 8,000,190; the next call rotates first.
    if (size > sizeLimit) Rotate();
    stream << line << std::flush;
    size += line.size();
    if (stream) return;

    // This line is lost, but closing makes the next Write open the file afresh, so the journal
    // recovers when the disk does. Only the first failure is logged.
    stream.close();
    if (!std::exchange(failureReported, true)) Log::Error("Could not write to {}", file.string());
}

void Journal::Open() {
    stream.open(file, std::ios::app | std::ios::binary);
    std::error_code error;
    // What earlier runs wrote counts towards the limit too.
    size = std::filesystem::file_size(file, error);
    if (error) size = 0;
}

void Journal::Rotate() {
    stream.close();
    std::error_code ignored;
    // If the rename fails, Open carries on with the same file; its size is still over the limit,
    // so the next Write tries again.
    std::filesystem::rename(file, file.string() + ".1", ignored);
    Open();
}
