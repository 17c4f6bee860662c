#pragma once
#include <vector>

#include "data/model/account/NoteEmailData.h"
#include "data/model/account/SubscriberData.h"
#include "qorsdk/api/account/Subscriber.h"
#include "qorsdk/api/workorder/NoteEmail.h"

namespace qorsdk {

/// Subscriber and note-address records into the public models, field for field.
class SubscriberMapper {
public:
    Subscriber map(const SubscriberData& data) const;
    NoteEmail map(const NoteEmailData& data) const;
    std::vector<NoteEmail> map(const std::vector<NoteEmailData>& data) const;
};

}  // namespace qorsdk
