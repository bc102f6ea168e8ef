#pragma once

#include "army/groups/unit_mesh_container.h"
#include "battle/units/unit.h"
#include "engine/render/model_renderer.h"

// A body of the older sort, which wears one model whatever its rank. No kind of the game is one.
class LegacyAnimal : public Unit {
public:
    using Unit::Unit;

    Ref<ModelRenderer> BodyRenderer() const { return MeshContainer()->renderer; }
    std::vector<Ref<ModelRenderer>> MaterialTargets() const { return {BodyRenderer()}; }
    Vec3 AnimalExtents() const override {
        return MeshContainer()->GetBounds().Size() * MeshContainer()->GetNode().Scale() * 0.5f;
    }

protected:
    void SetRank(int /*rank*/) override {
        if (!MeshContainer()) Unit::SetRank(1);
    }
};

// Flying is a matter of the kind's altitude, so it moves as any other body does.
class LegacyAnimal_Flying final : public LegacyAnimal {
public:
    using LegacyAnimal::LegacyAnimal;
};
