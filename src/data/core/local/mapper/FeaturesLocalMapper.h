#pragma once
// The feature switches and their row: each flag goes to the column of the same name. The
// record and the table order the flags differently, so nothing here goes by position.
#include "data/model/account/FeaturesData.h"
#include "db/user/ProfileFeaturesLocal.h"

namespace qorsdk {

class FeaturesLocalMapper {
public:
    ProfileFeaturesLocal mapDataToLocal(const FeaturesData& data) const;
    FeaturesData mapLocalToData(const ProfileFeaturesLocal& row) const;
};

}  // namespace qorsdk
