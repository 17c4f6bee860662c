#pragma once
// The notes of a store location, stored as a JSON array of their records.
#include <vector>

#include "data/core/local/models/storelocations/StoreLocationNoteDataLocal.h"
#include "data/core/local/adapters/ColumnAdapter.h"

namespace qorsdk {

class StoreLocationNoteAdapter final : public ColumnAdapter<std::vector<StoreLocationNoteDataLocal>> {
public:
    std::string encode(const std::vector<StoreLocationNoteDataLocal>& value) const override;
    std::vector<StoreLocationNoteDataLocal> decode(std::string_view databaseValue) const override;
};

}  // namespace qorsdk
