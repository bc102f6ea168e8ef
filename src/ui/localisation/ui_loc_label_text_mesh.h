#pragma once

#include "ui/localisation/loc_manager.h"
#include "ui/localisation/ui_loc_label_text.h"

// The localised label for rich text, whose finish and direction can also change with the language.
class UILocLabelTextMesh final : public UILocLabelText {
public:
    // Which of a language's materials the label takes.
    LocManager::FontStyles translatedFontStyle = LocManager::FontStyles::Stroked;

private:
    void SetTextContent(std::string text, bool isRightToLeftLanguage) override;
    void OverrideFont(const FontOverrideScriptable* fontOverride) override;
};
