/*
 * Writes the label anew late in each frame, so it needs no currency event.
 */
#include "economy/rewards/screens/wallet_readout.h"

#include "army/inventory_manager.h"
#include "core/master_manager.h"
#include "engine/widgets/label.h"

void WalletReadout::OnLateFrame() { label->SetNumber(MasterManager::InventoryManager().GetAmountOfCurrency(currency)); }
