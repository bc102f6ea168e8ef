#pragma once

#include "engine/base/named_enum.h"

// What is sold for real money. The gem packs stand in order of size.
NAMED_ENUM(PurchaseTypes, RestorePurchase, FPPStarterPack, PremiumPack_1, TinyGemPack, SmallGemPack, NormalGemPack,
           LargeGemPack, HugeGemPack, MassiveGemPack, PuppyChest, BeastChest, KingdomChest, FppBundleSpartan = 15,
           FppBundleMilitary, FppBundleSpace, FPPStarterPackB);
