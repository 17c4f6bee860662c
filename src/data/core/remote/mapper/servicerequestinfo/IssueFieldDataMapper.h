#pragma once
#include "data/core/remote/models/servicerequestinfo/QoriIssueFieldRemote.h"
#include "data/model/servicerequestinfo/IssueFieldData.h"

namespace qorsdk {

/// Turns one troubleshooting question from its JSON form into its data record. Holds no
/// state; never fails.
class IssueFieldDataMapper {
public:
    /// Every absent or null value takes its default; options and decisions keep their order.
    /// The answer bounds stay texts.
    IssueFieldData map(const remote::QoriIssueFieldRemote& remote) const;
};

}  // namespace qorsdk
