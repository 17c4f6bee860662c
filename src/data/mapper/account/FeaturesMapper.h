#pragma once
#include "data/model/account/FeaturesData.h"
#include "domain/model/account/Features.h"

namespace qorsdk {

/// Each switch takes the stored switch of the same name, except the notification switch (from
/// the alerts switch), the tutorial switch and the site-planning year switch; the two invoice
/// switches only the invoice feature reads stay behind.
class FeaturesMapper {
public:
    Features map(const FeaturesData& data) const;
};

}  // namespace qorsdk
