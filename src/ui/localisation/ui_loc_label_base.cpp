/*
 * Turns a table id into the text on a label. The setters store an id, substitutes or both and
 * normally end in Refresh, which checks the id, looks the text up, picks the font, fills the
 * placeholders and hands the result to the derived class through SetTextContent. A text set
 * directly skips all that and holds Refresh off until an id is set.
 */
#include "ui/localisation/ui_loc_label_base.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "ui/localisation/loc_manager.h"

namespace {

struct CreatedLabels {
    std::vector<UILocLabelBase*> labels;
};

}  // namespace

const std::vector<UILocLabelBase*>& UILocLabelBase::Created() { return World::Get<CreatedLabels>().labels; }

void UILocLabelBase::OnCreate() {
    World::Get<CreatedLabels>().labels.push_back(this);
    EnsureInitialised();
}

void UILocLabelBase::OnDestroy() { std::erase(World::Get<CreatedLabels>().labels, this); }

void UILocLabelBase::SetCSVLineNo(int lineNo) {
    csvLineNo = lineNo;
    // Refresh returns at once while this flag is set, so it is cleared first.
    isSetDirectly = false;
    Refresh();
}

void UILocLabelBase::SetCSVLineNo(int lineNo, Substrings substrings) {
    // Stored first, so that the one refresh already fills in the new strings.
    substituteStrings = std::move(substrings);
    SetCSVLineNo(lineNo);
}

void UILocLabelBase::SetSubstituteStrings(Substrings substrings, bool refresh) {
    substituteStrings = std::move(substrings);
    if (refresh) Refresh();
}

void UILocLabelBase::SetTextDirectly(std::string text) {
    isSetDirectly = true;
    EnsureInitialised();
    SetTextContent(std::move(text), false);
}

void UILocLabelBase::Refresh() {
    if (isSetDirectly || !isTranslated) return;
    EnsureInitialised();
    if (csvLineNo == 0) return SetTextContent("", false);

    const Ref<LocManager> texts = LocManager::Instance();
    if (!texts) return;
    // An unknown id leaves the label with the text it had.
    if (!texts->IsValidCSVLineNo(csvLineNo)) {
        return Log::Error("{}: You are trying to use CSV Line No {}. However, this Line No does not exist",
                          GetNode().name, csvLineNo);
    }
    const std::string text = texts->Get(csvLineNo);
    OverrideFont(LocManager::GetOverrideFont());
    SetTextContent(LocManager::FillPlaceholders(text.empty() ? DefaultText() : text, substituteStrings),
                   texts->IsLanguageRightToLeft());
}

void UILocLabelBase::EnsureInitialised() {
    if (!IsTextInitialised()) Init();
}
