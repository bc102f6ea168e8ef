/*
 * Shows a test's name and state in the row, and turns the typed group into an index.
 */
#include "devtools/debug_ui_control_group.h"

#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"

void DebugUI_ControlGroup::SetGroup(const ABTestingHandler::TestDetails& details) {
    const bool active = details.testType == ABTestingHandler::TestType::ABTest;
    key = details.testName.value_or("") + (active ? "(active)" : "(inactive)");
    label->SetText(key);
}

int DebugUI_ControlGroup::GetGroupIndex() const {
    // Upper-casing first lets a typed "b" count as "B".
    const auto group = ParseControlGroup(ToUpperAscii(inputField->Text()));
    return group ? ToInt(*group) : -1;
}
