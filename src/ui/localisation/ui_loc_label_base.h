#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

enum class LocIDs;
struct FontOverrideScriptable;

// Shows one text of the string table, with its placeholders filled, and shows it afresh when the language changes.
class UILocLabelBase : public Component {
public:
    using Substrings = std::vector<std::string>;

    bool isTranslated = true;  // When false the table is never looked at.
    int csvLineNo = 1;         // A LocIDs value; 0 shows nothing.
    Substrings substituteStrings;

    // The first keeps the substitutes that the label has.
    void SetNewLocID(LocIDs id) { SetCSVLineNo(ToInt(id)); }
    void SetNewLocID(LocIDs id, Substrings substrings) { SetCSVLineNo(ToInt(id), std::move(substrings)); }
    // For ids that come as numbers.
    void SetCSVLineNo(int lineNo);
    void SetCSVLineNo(int lineNo, Substrings substrings);

    void SetSubstituteStrings(Substrings substrings, bool refresh = true);
    template <class... Values>
    void SetSubstituteValues(const Values&... values) {
        SetSubstituteStrings({fmt::to_string(values)...});
    }

    // Shows the text as it stands, in any language, until the label is given an id again.
    void SetTextDirectly(std::string text);
    void Refresh();
    // Every label created and not yet destroyed, shown or not: what a new language refreshes. Looking for them in the
    // hierarchy would visit every node of every screen.
    static const std::vector<UILocLabelBase*>& Created();

    virtual Color TextColour() { return textColour; }
    virtual void SetTextColour(Color colour) { textColour = colour; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { Refresh(); }
    void OnFirstFrame() override { Refresh(); }

    void EnsureInitialised();
    virtual bool IsTextInitialised() const = 0;
    virtual void Init() = 0;
    virtual void SetTextContent(std::string text, bool isRightToLeftLanguage) = 0;
    // Shown in place of a text that is empty in the table.
    virtual std::string DefaultText() const { return "MISSING!"; }
    virtual void OverrideFont(const FontOverrideScriptable* /*fontOverride*/) {}

private:
    Color textColour = Colors::clear;
    bool isSetDirectly = false;
};
