#pragma once

#include "platform/phone/links.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace Tolvane {

// Opens a web page for a button. The address is a text of the string table, so each language can have its own page.
class LocalisedURLOpener final : public UILocLabelBase {
public:
    std::string fallbackUrlToOpen;  // For a language that has none.

    void OpenURL() const { Links::Open(urlToOpen); }

private:
    bool IsTextInitialised() const override { return true; }
    void Init() override {}
    void SetTextContent(std::string text, bool /*isRightToLeftLanguage*/) override { urlToOpen = std::move(text); }
    std::string DefaultText() const override { return fallbackUrlToOpen; }

    std::string urlToOpen;
};

}  // namespace Tolvane
