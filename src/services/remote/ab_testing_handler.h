#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/util/async_result.h"
#include "platform/analytics/event_analytics.h"
#include "services/remote/control_group.h"

// Asks the event analytics service which group of a test the player is in, and keeps the answers for this run. A test
// is known by its decision point.
namespace ABTestingHandler {

NAMED_ENUM(TestType, NotTesting, ABTest);
NAMED_ENUM(UserGroup, RegularUser, ExperimentalUser);
NAMED_ENUM(ReleaseType, Live, Development, Local);

inline constexpr int MaxControlGroupAmount = EnumCount<ControlGroup>();

struct TestDetails {
    ABTestingHandler::UserGroup UserGroup() const;

    std::int64_t transactionId = 0;
    std::int64_t engagementId = 0;
    std::optional<std::string> testName;
    TestType testType = TestType::NotTesting;
    ControlGroup controlGroup = ControlGroup::A;
};

using TestDetailsReceived = std::function<void(const std::optional<TestDetails>&)>;

// The result says whether an answer was stored.
AsyncResult<bool> RequestTestDetails(const std::string& decisionPointId,
                                     TestDetailsReceived onTestDetailsReceived = {});
std::optional<TestDetails> ConvertTestDetails(const EventAnalytics::EngagementAnswer& answer);
void Reset();

bool HasTestDetails(std::string_view decisionPointId);
std::optional<TestDetails> GetTestDetails(std::string_view decisionPointId);
ControlGroup GetControlGroup(std::string_view decisionPointId);
std::optional<std::string> GetTestName(std::string_view decisionPointId);
TestType GetTestType(std::string_view decisionPointId);
UserGroup GetUserGroupType(std::string_view decisionPointId);

std::string GetABTestAssignmentLogs();
void DebugForceUserIntoControlGroup(const std::string& decisionPointId, ControlGroup controlGroup);

}  // namespace ABTestingHandler
