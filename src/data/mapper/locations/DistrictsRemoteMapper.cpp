/*
 * Takes the page by value so that its list of names can be moved into the record.
 */
#include "data/mapper/locations/DistrictsRemoteMapper.h"

#include <utility>

namespace qorsdk {

DistrictsPageData DistrictsRemoteMapper::map(remote::DistrictsPageRemote page) const {
    return DistrictsPageData{.page = page.page, .totalPage = page.totalPages, .districts = std::move(page.districts)};
}

}  // namespace qorsdk
