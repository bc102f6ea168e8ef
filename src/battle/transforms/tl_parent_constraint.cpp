/*
 * Sets the node's world position and rotation each frame to a weighted blend of two nodes, and
 * does nothing unless both are there.
 */
#include "battle/transforms/tl_parent_constraint.h"

#include "engine/scene/node.h"

void TL_ParentConstraint::OnFrame() {
    if (!parent) parent = GetNode().Parent();
    if (!isEnabled || !parent || !targetParent) return;
    GetNode().SetPosition(Lerp(parent->Position(), targetParent->Position(), weight));
    GetNode().SetRotation(FromEuler(Lerp(ToEuler(parent->Rotation()), ToEuler(targetParent->Rotation()), weight)));
}
