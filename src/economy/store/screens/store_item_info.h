#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

class Image;
class Label;
class UILocLabelBase;
struct FppBundle;
enum class LocIDs;

// One line of what a bundle holds.
class StoreItemInfo final : public Component {
public:
    using Template = std::function<void(Node&)>;

    Ref<Image> icon;
    Ref<UILocLabelBase> text;
    Ref<UILocLabelBase> rank;
    Ref<Label> quantity;

    // Replaces the rows by one for each kind of unit in the bundle.
    static void List(const FppBundle& bundle, Node& parent, const Template& row, std::vector<Ref<StoreItemInfo>>& rows);

    // With a literal text or a LocIDs.
    template <class Words>
    void Initialise(Sprite picture, Words words) const {
        SetIcon(std::move(picture));
        SetText(std::move(words));
    }
    void SetIcon(Sprite picture) const;
    void SetText(std::string literal) const;
    void SetText(LocIDs id) const;
};
