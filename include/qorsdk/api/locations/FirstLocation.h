#pragma once
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The first location of the locations list, and whether there are further locations.
struct FirstLocation {
    LocationsPage::Location location{};
    bool hasNext = false;
    QORSDK_RECORD(FirstLocation)
};

}  // namespace qorsdk
