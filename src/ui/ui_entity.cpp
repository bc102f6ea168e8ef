/*
 * Switches a whole screen on and off by enabling and disabling its components while its node stays
 * active. InitEntity finds the required parts, records what is to be switched and listens to the
 * animator; ToggleEntityElements then works through the recorded lists. PlayState starts an
 * animation, and when a state ends by itself the derived class hears of it through OnStateExit.
 */
#include "ui/ui_entity.h"

#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sparkles.h"

namespace {

// Looks the component up only while the reference is empty, so repeated checks are cheap.
template <class T>
void Require(Ref<T>& cached, const Node& node, std::string_view kind) {
    if (!cached) cached = node.Get<T>();
    if (!cached) throw std::logic_error(fmt::format("Could not find {} component on '{}'", kind, node.name));
}

template <class T>
std::vector<Ref<Component>> Gather(const Node& node, Search search) {
    const std::vector<Ref<T>> found = node.FindAllBelow<T>(search);
    return {found.begin(), found.end()};
}

// From the last to the first, so that a screen is enabled after its parts.
void Switch(std::vector<Ref<Component>>& components, bool on) {
    // References that have become empty are removed before the rest are used.
    std::erase(components, Ref<Component>());
    // A copy, because an enabled hook may open or close this very entity.
    const std::vector reversed(components.rbegin(), components.rend());
    for (const Ref<Component>& component : reversed) component->SetEnabled(on);
}

}  // namespace

void UIEntity::WillOpen() const {
    if (entityCanvas) entityCanvas->WillShow();
}

void UIEntity::SetNear(bool near) const {
    if (entityCanvas) entityCanvas->SetNear(near);
}

void UIEntity::InitEntity() {
    CheckForRequiredComponents();
    // Has to happen before the first ToggleEntityElements(false): layouts and behaviours are
    // recorded only if enabled, and after that call they no longer are.
    AssignAllEntityToggles();
    GetNode().SetActive(true);

    // Keeps a repeated InitEntity from subscribing twice and reporting each exit double.
    entityAnimator->stateLeft.Unsubscribe(this);
    entityAnimator->stateLeft.Subscribe(this, [this](std::string_view state, int layer) {
        if (layer == 0 && !changingState) OnStateExit(state);
    });
}

void UIEntity::CheckForRequiredComponents() {
    Require(entityCanvas, GetNode(), "Canvas");
    Require(entityRaycaster, GetNode(), "Graphic Raycaster");
    Require(entityAnimator, GetNode(), "Animator");
}

void UIEntity::AssignAllEntityToggles() {
    const Node& node = GetNode();
    allAnimators = Gather<Animator>(node, Search::IncludeHidden);
    allScrolls = Gather<ScrollView>(node, Search::IncludeHidden);
    allSubCanvases = Gather<Canvas>(node, Search::IncludeHidden);
    allGraphicRaycasters = Gather<Raycaster>(node, Search::IncludeHidden);
    allPFX = node.FindAllBelow<Sparkles>();
    allLayouts = Gather<Layout>(node, Search::ActiveOnly);
    // A layout that is disabled now is left out, or the first opening would turn it on.
    std::erase_if(allLayouts, [](const auto& layout) { return !layout->IsEnabled(); });
    allBehaviours.clear();
    AssignAllEntityBehaviours(node);
}

void UIEntity::AssignAllEntityBehaviours(const Node& node) {
    for (const auto& owned : node.Components()) {
        const Ref component = owned.get();
        // Animators already have a list of their own.
        const bool isElement = component.As<ToolkitComponent>() || component.As<Animator>();
        if (component->IsEnabled() && !isElement) allBehaviours.push_back(component);
    }
    for (const Ref<Node>& child : node.Children()) {
        // A hidden child is skipped together with everything below it.
        if (child->IsActive()) AssignAllEntityBehaviours(*child);
    }
}

void UIEntity::ToggleEntityElements(bool on) {
    entityCanvas->SetEnabled(on);
    entityAnimator->SetEnabled(on);
    entityRaycaster->SetEnabled(on);

    Switch(allAnimators, on);
    std::erase(allPFX, Ref<Sparkles>());
    for (const Ref<Sparkles>& sparkles : allPFX) {
        // Clearing removes the sparkles already in flight, which stopping the emission alone would
        // leave.
        if (!on) sparkles->Clear();
        sparkles->SetEmitting(on);
    }
    // Behaviours come last, so their enabled hooks find the canvases, layouts and scroll views
    // already switched.
    for (Components* list : {&allLayouts, &allSubCanvases, &allGraphicRaycasters, &allScrolls, &allBehaviours}) {
        Switch(*list, on);
    }
    for (const Ref<Node>& node : objectToggles) {
        if (node) node->SetActive(on);
    }
}

// `played` is how far into the state to start: 0 plays it all, and Popup passes 1 to finish at
// once.
void UIEntity::PlayState(std::string_view state, float played) {
    if (!entityAnimator->Definition()) return;
    // A state that is cut short here has not finished.
    changingState = true;
    entityAnimator->Play(state, 0, played);
    changingState = false;
}
