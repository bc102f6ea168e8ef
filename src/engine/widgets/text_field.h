#pragma once

#include <string>

#include "engine/widgets/pointer_events.h"
#include "engine/widgets/toolkit_component.h"

// Text that is typed and erased at its end, and shown by the first Label within. It has the keyboard from a tap on it
// until the next touch.
class TextField final : public ToolkitComponent, public PressHandler {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    void OnPointerClick(const PointerEvent&) override { SetFocused(true); }

    std::string placeholder;
    Event<const std::string&> onValueChanged;

private:
    void OnEnable() override { SetFocused(false); }
    void OnFrame() override;

    void SetFocused(bool on);
    void Show() const;

    std::string text;
    bool focused = false;
};
