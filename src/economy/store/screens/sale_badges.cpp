#include "economy/store/screens/sale_badges.h"

#include "engine/widgets/label.h"
#include "ui/localisation/ui_loc_label_base.h"

void SaleBadges::Show(const SaleState& sale) const {
    remoteSaleObject->SetActive(sale.IsBannerSaleOn);
    remoteSaleButtonTag->SetActive(sale.IsTagSaleOn);
    remoteSaleStarObject->SetActive(sale.IsStarSaleOn);
    if (sale.IsBannerSaleOn) remoteSaleText->SetNewLocID(sale.OnSaleLocID);
    if (sale.IsTagSaleOn) remoteSaleButtonText->SetText(fmt::format("-{}%", sale.OnTagSalePercentage));
    if (sale.IsStarSaleOn)
        remoteSaleStarText->SetNewLocID(sale.OnStarSaleLocID, {std::to_string(sale.OnStarSaleValue)});
}
