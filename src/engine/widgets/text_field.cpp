/*
 * Edits a string at its end while the field has focus. Each frame the typed text is appended and a
 * character perhaps erased, then SetText passes a real change to the label and the listeners.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace {

void EraseLastCharacter(std::string& text) {
    // In UTF-8, the bytes after a character's first start with the bits 10. For "é" (C3 A9) the
    // loop drops A9 and the last line drops C3.
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetText(std::string newText) {
    // OnFrame calls this on every focused frame, so equal text must not raise the event.
    if (newText == text) return;
    text = std::move(newText);
    Show();
    onValueChanged(text);
}

void TextField::OnFrame() {
    if (!focused) return;
    const Input& input = Input::Instance();
    // This holds for a press on the field itself too; the click gives the focus back.
    if (input.PointerWentDown()) return SetFocused(false);

    std::string edited = text + input.TypedText();
    // Erasing comes after appending, so it removes a character typed in the same frame.
    if (input.KeyWentDown(Key::Erase)) EraseLastCharacter(edited);
    SetText(std::move(edited));
}

void TextField::SetFocused(bool on) {
    focused = on;
    Show();
}

void TextField::Show() const {
    GetNode()
        .FindBelow<Label>(Search::IncludeHidden)
        ->SetText(focused        ? text + "|"
                  : text.empty() ? placeholder
                                 : text);
}
