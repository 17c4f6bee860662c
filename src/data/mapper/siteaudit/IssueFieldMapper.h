#pragma once
// A troubleshooting question of the service-request information in the form the site-audit
// facade hands to the host.
#include "data/model/servicerequestinfo/IssueFieldData.h"
#include "qorsdk/api/workorder/servicerequestinfo/IssueField.h"

namespace qorsdk {

class IssueFieldMapper {
public:
    /// Every field as it is, the answer options and decisions in their order.
    servicerequestinfo::IssueField map(const IssueFieldData& field) const;
};

}  // namespace qorsdk
