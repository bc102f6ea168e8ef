#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/remote/ab_testing_handler.h"

class Label;
class TextField;

// One row of the developer menu's list of tests: its name, and the group that the developer wants to be in.
class DebugUI_ControlGroup final : public Component {
public:
    Ref<Label> label;
    Ref<TextField> inputField;  // Holds a group's letter or number.

    void SetGroup(const ABTestingHandler::TestDetails& details);
    const std::string& AbTestingGroupKey() const { return key; }
    int GetGroupIndex() const;  // -1 when the field names no group.

private:
    std::string key;
};
