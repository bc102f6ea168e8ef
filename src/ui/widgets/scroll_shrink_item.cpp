/*
 * Applies a scale through the animator or directly to the node, and ignores calls while the node
 * is inactive.
 */
#include "ui/widgets/scroll_shrink_item.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

void ScrollShrinkItem::SetScale(float scale) const {
    if (!GetNode().IsActiveInHierarchy()) return;
    if (anim) {
        anim->SetFloat("Scale", scale);
    } else {
        GetNode().SetLocalScale(Vec3(scale));
    }
}
