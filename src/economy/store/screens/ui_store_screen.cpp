#include "economy/store/screens/ui_store_screen.h"

void UI_StoreScreen::BuyFPP() {}

void UI_StoreScreen::UpdateNoAdsBanner() {}
