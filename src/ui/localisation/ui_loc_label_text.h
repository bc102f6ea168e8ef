#pragma once

#include <optional>

#include "engine/text/text_style.h"
#include "ui/localisation/ui_loc_label_base.h"

class Label;

// Puts a text of the string table on the Label of its node.
class UILocLabelText : public UILocLabelBase {
public:
    bool forceUpperCase = false;

    Label& TextLabel();
    Color TextColour() override;
    void SetTextColour(Color colour) override;

protected:
    bool IsTextInitialised() const override;
    void Init() override;
    void SetTextContent(std::string text, bool isRightToLeftLanguage) override;
    void OverrideFont(const FontOverrideScriptable* fontOverride) override;

    // The size is a factor on the label's own. An empty family gives the label its own look back.
    void UseFont(const std::string& family, float sizeFactor);

private:
    Ref<Label> textLabel;
    std::optional<TextStyle> originalStyle;  // While another font is in use.
};
