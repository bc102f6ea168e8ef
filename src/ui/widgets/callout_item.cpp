/*
 * Shows exactly one of the item's two nodes, full or empty.
 */
#include "ui/widgets/callout_item.h"

#include "engine/scene/node.h"

void CalloutItem::Initialise(bool full) const {
    fullContainer->SetActive(full);
    emptyContainer->SetActive(!full);
}
