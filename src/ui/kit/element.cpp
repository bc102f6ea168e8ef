/*
 * Records a piece of interface as a description and replays it on nodes. Apart from Named, a
 * modifier queues a closure through Do, and BuildOn later runs make, the children and then those
 * closures in order. Edit and Bind look up their target through Assign at that moment, so a
 * missing component throws during the build and not where the modifier was called. Bind holds a
 * reference to its field, which must therefore still exist whenever the element is built.
 */
#include "ui/kit/element.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/mask.h"
#include "ui/kit/entrance.h"
#include "ui/localisation/ui_loc_label_text_mesh.h"

namespace kit {

namespace {

// Reads the whole style, changes one setting and writes it back, so AlignLeft followed by Wrap
// keeps both.
template <class Change>
auto Restyle(Change change) {
    return [change](Label& label) {
        TextStyle style = label.Style();
        change(style);
        label.SetStyle(std::move(style));
    };
}

}  // namespace

Element::Element(std::string name, Step make) : name(std::move(name)), make(std::move(make)) {}
Element::Element(std::string name, Step make, Elements children)
    : name(std::move(name)), make(std::move(make)), children(std::move(children)) {}
Element::Element(const Element&) = default;
Element::Element(Element&&) noexcept = default;
// No move assignment is declared, so assigning a temporary copies its children and steps as well.
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

Node& Element::Build(Node& parent) const {
    Node& node = parent.AddChild(name);
    BuildOn(node);
    return node;
}

// The order matters. Make comes first so that a container has its layout before its children
// arrive, and the steps come last so that they can search the children and override what make set.
void Element::BuildOn(Node& node) const {
    const BuildScope scope;
    Widget::Of(node);
    if (make) make(node);
    Lay(node, children);
    for (const Step& step : steps) step(node);
}

// The path identifies the piece, since the throw happens far from the call that queued the step.
void Element::ThrowMissing(const Node& node, std::string_view what) {
    throw std::logic_error(fmt::format("The layout of '{}' has no {}", node.Path(), what));
}

// Changes the first T on the node or within it, searched for afresh in each build. On a piece
// without a T of its own this reaches into the children: Pad on a plain Box pads the first layout
// inside it. The template is defined here, so other source files cannot instantiate it.
template <class T, class Change>
Element& Element::Edit(Change change) {
    return Do([change](Node& node) {
        Ref<T> part;
        Assign(part, node);
        change(*part);
    });
}

Element& Element::Width(float width) {
    return Edit<Widget>([=](Widget& widget) { widget.SetWidth(width); });
}

Element& Element::Height(float height) {
    return Edit<Widget>([=](Widget& widget) { widget.SetHeight(height); });
}

// The constant passes through Width and Height as if it were a length, on both axes.
Element& Element::Fit() { return Size(Widget::fitContent); }

Element& Element::Grow(float weight) {
    return Edit<Widget>([=](Widget& widget) { widget.SetGrow(weight); });
}

Element& Element::Inset(Edges edges) {
    return Edit<Widget>([=](Widget& widget) { widget.SetMargin(edges); });
}

// Anchors run from 0 at the bottom or left to 1 at the top or right, with y up, so inwards is
// negative here: Top(20) offsets by -20 and Bottom(20) by 20. A negative distance sticks out past
// the edge.
Element& Element::Top(float distance) {
    return Edit<Widget>([=](Widget& widget) { widget.PinY(1.0f, -distance); });
}

Element& Element::Bottom(float distance) {
    return Edit<Widget>([=](Widget& widget) { widget.PinY(0.0f, distance); });
}

Element& Element::Left(float distance) {
    return Edit<Widget>([=](Widget& widget) { widget.PinX(0.0f, distance); });
}

Element& Element::Right(float distance) {
    return Edit<Widget>([=](Widget& widget) { widget.PinX(1.0f, -distance); });
}

Element& Element::At(float x, float y) {
    return Edit<Widget>([=](Widget& widget) { widget.Pin(Anchor::centre, {x, y}); });
}

// Adds to the position found when the step runs, so its place in the chain matters.
Element& Element::Nudge(float x, float y) {
    return Edit<Widget>([=](Widget& widget) { widget.SetPosition(widget.Position() + Vec2(x, y)); });
}

Element& Element::Span(Vec2 min, Vec2 max) {
    return Edit<Widget>([=](Widget& widget) { widget.SetAnchors(min, max); });
}

Element& Element::Float() {
    return Edit<Widget>([](Widget& widget) { widget.SetFloating(); });
}

Element& Element::Pad(Edges edges) {
    return Edit<Layout>([=](Layout& layout) { layout.SetPadding(edges); });
}

Element& Element::Gap(float spacing) {
    return Edit<Layout>([=](Layout& layout) { layout.SetSpacing(spacing); });
}

Element& Element::Justify(float share) {
    return Edit<Layout>([=](Layout& layout) { layout.SetJustify(share); });
}

Element& Element::On(Sprite background, Color tint) {
    return Do([background = std::move(background), tint](Node& node) {
        Image& image = node.GetOrAdd<Image>();
        image.sprite = background;
        image.color = tint;
    });
}

// Float is queued after each piece's own modifiers. The pieces are built in a step, so they become
// later siblings of the ordinary children, and only steps queued after this one can find them.
Element& Element::Add(Elements floating) {
    for (Element& piece : floating) piece.Float();
    return Do([floating = std::move(floating)](Node& node) { Lay(node, floating); });
}

Element& Element::Clip() { return With<Mask>(); }

// A label counts only if it is on the node itself. Otherwise the first image on or within the node
// takes the colour, and a piece that has neither throws.
Element& Element::Tint(Color color) {
    return Do([color](Node& node) {
        if (const Ref<Label> label = node.Get<Label>()) {
            label->SetColor(color);
        } else {
            Ref<Image> image;
            Assign(image, node);
            image->color = color;
        }
    });
}

// Reaches only the images that exist when the step runs, so a badge from a later Add keeps its
// colours.
Element& Element::Grey() {
    return Do([](Node& node) {
        for (const Ref<Image>& image : node.FindAllBelow<Image>(Search::IncludeHidden)) image->grey = true;
    });
}

Element& Element::Alpha(float alpha) {
    return Do([alpha](Node& node) { node.GetOrAdd<AlphaGroup>().alpha = alpha; });
}

Element& Element::Scale(float scale) {
    return Do([scale](Node& node) { node.SetLocalScale(Vec3(scale)); });
}

Element& Element::Turn(float degrees) {
    return Do([degrees](Node& node) { node.SetLocalRotation(AngleAxis(degrees, Axis::forward)); });
}

// Later steps still work on the hidden piece, because Assign and Grey search with IncludeHidden.
Element& Element::Hidden() {
    return Do([](Node& node) { node.SetActive(false); });
}

Element& Element::Blocks() {
    return Edit<Widget>([](Widget& widget) { widget.SetBlocksTouches(); });
}

Element& Element::Animate(std::string_view animation) {
    // A path has no spaces: "animations/ui/pulse.anim" is loaded, while "include
    // animations/ui/entity.anim" has the same ending but is parsed as text.
    const bool isPath = animation.ends_with(".anim") && animation.find(' ') == std::string_view::npos;
    // Read now and not at build time, so repeated builds use the same definition. Parsed text gets
    // the name the piece has at this call, whatever a later Named says.
    const auto definition = isPath ? AnimatorDefinition::Load(animation) : AnimatorDefinition::Parse(animation, name);
    return Do([definition](Node& node) {
        Animator& animator = node.GetOrAdd<Animator>();
        animator.SetDefinition(definition);
        animator.usesRealTime = true;
    });
}

Element& Element::Enters(Entry entry, float delay) {
    return Do([=](Node& node) {
        Entrance& entrance = node.GetOrAdd<Entrance>();
        entrance.entry = entry;
        entrance.delay = delay;
    });
}

Element& Element::Font(float size) {
    return Edit<Label>([=](Label& label) { label.SetFontSize(size); });
}

Element& Element::AlignLeft() {
    return Edit<Label>(Restyle([](TextStyle& style) { style.align = TextAlign::Left; }));
}

Element& Element::AlignRight() {
    return Edit<Label>(Restyle([](TextStyle& style) { style.align = TextAlign::Right; }));
}

Element& Element::Wrap(bool wraps) {
    return Edit<Label>(Restyle([=](TextStyle& style) { style.wrap = wraps; }));
}

// Needs this particular kind of label, and throws if the piece holds only another kind.
Element& Element::Upper() {
    return Edit<UILocLabelTextMesh>([](UILocLabelTextMesh& label) { label.forceUpperCase = true; });
}

Element& Element::Named(std::string newName) {
    name = std::move(newName);
    return *this;
}

// Returns a reference to this element even when the chain began with a temporary. Store the result
// of such a chain by value, since a reference to it would dangle after the statement.
Element& Element::Do(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

// Searches when the step runs, so the name must be the part's final one, and a part that comes
// from Add must be added earlier in the chain.
Element& Element::Part(std::string partName, Step step) {
    return Do([partName = std::move(partName), step = std::move(step)](Node& node) {
        const Ref<Node> part = node.FindDescendant(partName);
        if (!part) ThrowMissing(node, "part '" + partName + "'");
        step(*part);
    });
}

// List order becomes sibling order.
void Lay(Node& parent, const Elements& pieces) {
    const BuildScope scope;
    for (const Element& piece : pieces) piece.Build(parent);
}

void Lay(Component& screen, const Elements& pieces) { Lay(screen.GetNode(), pieces); }

}  // namespace kit
