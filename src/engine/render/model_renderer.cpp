#include "engine/render/model_renderer.h"

#include "engine/base/lists.h"
#include "engine/render/drawn_list.h"

void ModelRenderer::OnEnable() { DrawnList<ModelRenderer>::Add(this); }
void ModelRenderer::OnDisable() { DrawnList<ModelRenderer>::Remove(this); }

void ModelRenderer::SetModel(ModelPtr replacement) {
    model = std::move(replacement);
    hiddenParts.reset();
}

void ModelRenderer::SetSharedMaterial(MaterialPtr shared) {
    ownsMaterial = !shared;
    material = shared ? std::move(shared) : std::make_shared<Material>();
}

Material& ModelRenderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(*material);
    return *material;
}

void ModelRenderer::SetPartShown(std::string_view part, bool shown) {
    if (const int index = model ? model->FindPart(part) : -1; index >= 0) hiddenParts[index] = !shown;
}

Vec3 ModelRenderer::AnchorPosition(std::string_view anchor) const {
    const Model::Anchor* found = model ? model->FindAnchor(anchor) : nullptr;
    if (!found) return GetNode().Position();
    std::vector<Mat4> matrices;
    PoseParts(matrices);
    return matrices[found->part] * Vec4(found->position, 1.0f);
}

void ModelRenderer::PoseParts(std::vector<Mat4>& matrices) const {
    matrices.assign(model->Parts().size(), GetNode().WorldMatrix());
}
