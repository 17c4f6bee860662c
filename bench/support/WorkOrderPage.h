/*
 * Makes list-page test data from the row index alone, so two calls with the same count yield equal
 * rows and the benchmarks sharing it measure the same content. Some fields are fixed texts or ids,
 * others end in the index to differ per row, and a few cycle through a small range by remainder.
 * The function keeps no state and hands back a vector the caller owns.
 */
#pragma once
// The work orders of a list page, shared by the benchmarks that read or serve one.
#include <string>
#include <vector>

#include "data/core/remote/models/workorder/WorkOrderRemote.h"

namespace qorsdk::bench {

/// `count` work orders as the service sends them: every key present, texts of typical lengths,
/// the locations 9000 to 9049 in turn.
inline std::vector<remote::WorkOrderRemote> workOrderRows(int count) {
    std::vector<remote::WorkOrderRemote> orders;
    // Takes the room for the rows in one allocation. The count must not be negative: the cast
    // would turn -1 into a huge size and reserve would throw.
    orders.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        remote::WorkOrderRemote o;
        const std::string n = std::to_string(i);
        o.assignee = "Technician " + n;
        // The remainder keeps the day to one digit after the literal 0: row 8 gives 2024-03-09 and
        // row 9 starts again at 2024-03-01.
        o.callDate = "2024-03-0" + std::to_string(i % 9 + 1) + "T10:15:00.000Z";
        o.caller = "Store manager";
        o.categoryName = "Maintenance";
        o.completeDate = "2024-03-11T16:45:30.000Z";
        o.contractId = 1000 + i;
        o.createUserId = 77;
        o.createUserIdentity = "user" + n + "@example.com";
        o.id = 500000 + i;
        o.locationId = 9000 + i % 50;
        o.nte = remote::WorkOrderRemote::Nte{.currencyId = 1, .nteValue = 250.0f, .price = 199.99f, .tax = 8.25f, .tax2 = 0.0f,
                           .tax2Type = "VAT"};
        // The quotes around sink must be escaped in JSON, so each row makes a writer and a reader
        // handle escapes.
        o.problem = remote::WorkOrderRemote::Problem{.code = "LEAK", .description = "Water leak under the \"sink\" in unit " + n,
                                   .source = "Phone"};
        o.projectId = 12;
        o.providerId = 3400 + i % 20;
        o.providerPriorityName = "P2 - 24 hours";
        o.purchaseOrderNumber = "PO-" + n;
        o.reassignDate = "2024-03-02T08:00:00.000Z";
        o.recordId = 700000 + i;
        o.scheduleDate = "2024-03-05T09:00:00.000Z";
        o.status = remote::WorkOrderRemote::Status{.extended = "On site", .id = 4, .primary = "IN PROGRESS"};
        o.subscriberId = 2014;
        o.subscriberPriorityName = "Urgent";
        o.trade = remote::WorkOrderRemote::Trade{.id = 8, .primaryTrade = "Plumbing", .trade = "Plumbing - general"};
        o.updateDate = "2024-03-10T12:00:00.000Z";
        o.updateUserId = 78;
        o.updateUserIdentity = "dispatcher@example.com";
        o.userIdentity = "owner@example.com";
        o.weatherEventId = i % 3;
        // Starting at 100000 keeps the number at six digits up to row 899999: row 42 becomes
        // WO100042.
        o.workOrderNumber = "WO" + std::to_string(100000 + i);
        o.resolution = "Replaced the trap and the supply line; tested for leaks.";
        o.expirationDate = "2024-04-01T00:00:00.000Z";
        o.approvalCode = "AC" + n;
        o.isInvoiced = i % 2 == 0;
        orders.push_back(std::move(o));
    }
    return orders;
}

}  // namespace qorsdk::bench
