/*
 * Builds effect nodes by name from particles, a model or both. LookOf finds out once what a name
 * stands for and remembers it, and Exists and Create both work from that.
 */
#include "battle/effects/effect.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/node.h"

namespace {

struct Look {
    ParticleEffectPtr particles;
    std::string model;
};

// Effects are made in mid-battle too, which is no time to ask the disk.
const Look& LookOf(std::string_view name) {
    // Names that lead to nothing are remembered too, with an empty Look. A map never moves its
    // entries, so the references handed out stay valid as it grows.
    static std::map<std::string, Look, std::less<>> looks;
    if (const auto found = looks.find(name); found != looks.end()) return found->second;

    Look look;
    if (Includes(ParticleEffect::Names(), name)) look.particles = ParticleEffect::Load(name);
    if (const std::string model = fmt::format("effects/{}", name); Model::Exists(model)) look.model = model;
    return looks.emplace(name, std::move(look)).first->second;
}

}  // namespace

bool Effect::Exists(std::string_view name) { return LookOf(name).particles || !LookOf(name).model.empty(); }

Node& Effect::Create(Node& parent, std::string_view name) {
    if (!Exists(name)) throw DataError(fmt::format("effects/: there is no effect \"{}\"", name));
    const Look& look = LookOf(name);
    Node& node = parent.AddChild(std::string(name));
    // Hidden before the emitter and the model are added, so nothing plays until the caller shows
    // the node.
    node.SetActive(false);
    if (look.particles) node.Add<ParticleEmitter>(look.particles).hideWhenDone = true;
    if (!look.model.empty()) AddModel(node, look.model);
    return node;
}

void Effect::AddModel(Node& node, std::string_view model) {
    const std::string& animator = node.Add<ModelRenderer>(model).GetModel()->AnimatorName();
    // A model whose file names no animator simply stands still.
    if (!animator.empty()) node.Add<Animator>(AnimatorDefinition::Load(animator));
}
