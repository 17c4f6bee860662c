#pragma once
// The host's facade of the search of invoices by number.
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorInvoicesSearch.h"

namespace qorsdk {

/// The search by invoice number; the callback answers once, later and on the main loop, with
/// the matches or with a failed QoResult holding the very failure the feature raised (for the
/// empty number InvoicesException::SearchException::EmptySearchNumberException).
class QorInvoicesSearchIntercator final : public QorFacade<QorInvoicesSearch> {
public:
    using QorFacade::QorFacade;

    void searchByNumber(std::string number, QoCallback<std::vector<Invoice>> callback);
};

}  // namespace qorsdk
