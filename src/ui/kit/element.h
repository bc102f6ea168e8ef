#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/widgets/geometry.h"
#include "engine/widgets/sprite.h"

namespace kit {

class Element;
using Elements = std::vector<Element>;

// How a piece arrives when its panel or popup opens; it leaves the same way.
enum class Entry { Pop, FromTop, FromBottom, FromLeft, FromRight };

// Motions for Element::Animate. All loop but `appear`, which plays whenever the piece is shown.
inline constexpr std::string_view pulse = "animations/ui/pulse.anim";
inline constexpr std::string_view bob = "animations/ui/bob.anim";
inline constexpr std::string_view spin = "animations/ui/spin.anim";
inline constexpr std::string_view wiggle = "animations/ui/wiggle.anim";
inline constexpr std::string_view blink = "animations/ui/blink.anim";
inline constexpr std::string_view appear = "animations/ui/appear.anim";

// The description of a piece of interface: one node, what is on it and what is below it. Nothing exists until it is
// built, and it can be built many times. See docs/screens.md.
class Element {
public:
    using Step = std::function<void(Node&)>;

    // `make` runs before the children are built; the modifiers below run after them, in their order.
    explicit Element(std::string name, Step make = {});
    Element(std::string name, Step make, Elements children);
    // Out of line, since a layout is hundreds of these.
    Element(const Element&);
    Element(Element&&) noexcept;
    Element& operator=(const Element&);
    ~Element();

    Node& Build(Node& parent) const;
    void BuildOn(Node& node) const;  // On a node that exists, which keeps its name.

    // Size. A piece fills its parent, or its slot in a row or column, until it is sized or pinned.

    Element& Size(float width, float height) { return Width(width).Height(height); }
    Element& Size(float side) { return Size(side, side); }
    Element& Width(float width);
    Element& Height(float height);
    Element& Fit();  // As large as its content.
    Element& Grow(float weight = 1.0f);
    Element& Inset(Edges edges);

    // Place. Each pins one axis, at a distance inwards; on that axis an unsized piece is as large as its content.

    Element& Top(float distance = 0.0f);
    Element& Bottom(float distance = 0.0f);
    Element& Left(float distance = 0.0f);
    Element& Right(float distance = 0.0f);
    Element& At(float x, float y);      // From the middle, y up.
    Element& Nudge(float x, float y);   // From wherever it would be.
    Element& Span(Vec2 min, Vec2 max);  // Between shares of the parent, from the bottom left.
    Element& Float();                   // Out of the parent's row or column.

    // For containers

    Element& Pad(Edges edges);
    Element& Gap(float spacing);
    Element& Justify(float share);  // 0 start, 0.5 middle, 1 end.
    Element& On(Sprite background, Color tint = Colors::white);
    Element& Add(Elements floating);  // Badges and the like, placed by their own pins.
    Element& Clip();

    // Look

    Element& Tint(Color color);  // Of its own picture or text.
    Element& Grey();
    Element& Alpha(float alpha = 1.0f);  // Adds an AlphaGroup.
    Element& Scale(float scale);
    Element& Turn(float degrees);
    Element& Hidden();
    Element& Blocks();  // Touches stop here.
    // An animation file or the text of one (docs/animation.md), played in real time.
    Element& Animate(std::string_view animation);
    Element& Enters(Entry entry, float delay = 0.0f);  // The delay is a share of the opening.

    // For a text, or the first text within

    Element& Font(float size);
    Element& AlignLeft();
    Element& AlignRight();
    Element& Wrap(bool wraps = true);
    Element& Upper();

    // Wiring

    Element& Named(std::string newName);
    Element& Do(Step step);
    // Runs on the descendant of this name.
    Element& Part(std::string partName, Step step);

    // Points a field at the node, or at the first T on it or within it; a list gains an entry. Throws without a T.
    template <class Field>
    Element& Bind(Field& field) {
        return Do([&field](Node& node) { Assign(field, node); });
    }
    template <class Field>
    Element& Bind(std::string partName, Field& field) {
        return Part(std::move(partName), [&field](Node& node) { Assign(field, node); });
    }
    // Adds each child to a list.
    template <class T>
    Element& BindChildren(std::vector<Ref<T>>& list) {
        return Do([&list](Node& node) {
            for (const Ref<Node>& child : node.Children()) Assign(list, *child);
        });
    }

    // Adds a behaviour, and lets a function set it up.
    template <class T>
    Element& With(std::function<void(T&)> setUp = {}) {
        return Do([setUp](Node& node) {
            T& added = node.Add<T>();
            if (setUp) setUp(added);
        });
    }

private:
    template <class T>
    static void Assign(Ref<T>& field, Node& node) {
        if constexpr (std::same_as<T, Node>) {
            field = node;
        } else {
            field = node.FindBelow<T>(Search::IncludeHidden);
            if (!field) ThrowMissing(node, "component of the field's kind");
        }
    }
    template <class T>
    static void Assign(std::vector<Ref<T>>& list, Node& node) {
        Assign(list.emplace_back(), node);
    }
    template <class T, class Change>
    Element& Edit(Change change);
    [[noreturn]] static void ThrowMissing(const Node& node, std::string_view what);

    std::string name;
    Step make;
    Elements children;
    std::vector<Step> steps;
};

// Builds pieces below a node, or below the node of a screen.
void Lay(Node& parent, const Elements& pieces);
void Lay(Component& screen, const Elements& pieces);

}  // namespace kit
