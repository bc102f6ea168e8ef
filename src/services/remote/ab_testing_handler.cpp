/*
 * Requests the player's assignment for a decision point, converts the answer to TestDetails and
 * stores it in the world under that point's id. The getters read this store and send no request
 * themselves. A point without a stored answer therefore reads as a default TestDetails, which is
 * group A and not testing; only HasTestDetails and GetTestDetails tell the two cases apart. Forced
 * groups go into the same store as real answers, and Reset removes both.
 */
#include "services/remote/ab_testing_handler.h"

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace ABTestingHandler {

namespace {

struct StoredAnswers {
    OrderedMap<std::string, TestDetails> decisionPointIdToTestDetails;
};

OrderedMap<std::string, TestDetails>& Answers() { return World::Get<StoredAnswers>().decisionPointIdToTestDetails; }

TestDetails DetailsOrRegular(std::string_view decisionPointId) {
    return GetTestDetails(decisionPointId).value_or(TestDetails());
}

}  // namespace

UserGroup TestDetails::UserGroup() const {
    return controlGroup == ControlGroup::A ? UserGroup::RegularUser : UserGroup::ExperimentalUser;
}

AsyncResult<bool> RequestTestDetails(const std::string& decisionPointId, TestDetailsReceived onTestDetailsReceived) {
    AsyncResult<bool> result;
    // The answer may arrive after this function has returned, so the callback captures by value.
    // It completes its own copy of the result, and the caller's copy sees that.
    EventAnalytics::RequestEngagement(decisionPointId, [=](const EventAnalytics::EngagementAnswer& answer) mutable {
        const auto details = ConvertTestDetails(answer);
        if (details) {
            Log::Info("[ABTestingHandler] Request Succeeded for decision point: {}({}). Assigned group is {}",
                      decisionPointId, details->testType, details->controlGroup);
            Answers()[decisionPointId] = *details;
        } else {
            Log::Info("[ABTestingHandler] Request failed for decision point: {}", decisionPointId);
        }
        // The answer is stored before the result completes, so whoever waits for it can read the
        // group at once. A failed request completes it with false and leaves an earlier answer in
        // place.
        result.Complete(details.has_value());
        if (onTestDetailsReceived) onTestDetailsReceived(details);
    });
    return result;
}

std::optional<TestDetails> ConvertTestDetails(const EventAnalytics::EngagementAnswer& answer) {
    if (!answer) return std::nullopt;
    TestDetails details{answer->transactionId, answer->engagementId, answer->name};
    // An answer of another type keeps its ids and name but stays NotTesting in group A.
    if (answer->type == "ABTEST") {
        details.testType = TestType::ABTest;
        // Only the first letter of the variant's name decides: "b_short" is cut and raised to "B".
        // A letter that is no group falls back to A.
        const std::string initial = ToUpperAscii(answer->variantName.substr(0, 1));
        details.controlGroup = ParseControlGroup(initial).value_or(ControlGroup::A);
    }
    return details;
}

void Reset() { Answers().clear(); }

bool HasTestDetails(std::string_view decisionPointId) { return GetTestDetails(decisionPointId).has_value(); }

std::optional<TestDetails> GetTestDetails(std::string_view decisionPointId) {
    // A search, unlike the index operator, adds no entry for an unknown point, so asking about one
    // does not make it look answered.
    for (const auto& [id, details] : Answers()) {
        if (id == decisionPointId) return details;
    }
    return std::nullopt;
}

ControlGroup GetControlGroup(std::string_view decisionPointId) {
    return DetailsOrRegular(decisionPointId).controlGroup;
}

std::optional<std::string> GetTestName(std::string_view decisionPointId) {
    return DetailsOrRegular(decisionPointId).testName;
}

TestType GetTestType(std::string_view decisionPointId) { return DetailsOrRegular(decisionPointId).testType; }

UserGroup GetUserGroupType(std::string_view decisionPointId) { return DetailsOrRegular(decisionPointId).UserGroup(); }

std::string GetABTestAssignmentLogs() {
    std::vector<std::string> lines;
    for (const auto& [id, details] : Answers()) lines.push_back(fmt::format("{}: {}", id, details.controlGroup));
    return Join(lines, "\n");
}

void DebugForceUserIntoControlGroup(const std::string& decisionPointId, ControlGroup controlGroup) {
    // This creates an entry if the point has none, so HasTestDetails is then true without a
    // request. A later successful answer replaces the forced group.
    Answers()[decisionPointId].controlGroup = controlGroup;
}

}  // namespace ABTestingHandler
