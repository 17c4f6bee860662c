/*
 * Loads invoices page by page into a list kept in the global cache, and builds the detailed view
 * of a single invoice. For the list, getInvoices fetches a page and mapInvoicesResponse maps the
 * rows, merges them with the cached state, stores that state and returns it. The details path only
 * reads and leaves the cache untouched. Loads are kept apart by the guard from awaitLoadTurn;
 * getInvoices does not take that lock itself, so the caller has to hold the guard across the load.
 */
#include "data/repositories/invoices/InvoicesRepositoryImpl.h"

#include <utility>
#include <vector>

#include "qorsdk/api/invoices/InvoicesState.h"

namespace qorsdk {

namespace {

/// The public form of an optional data part; absent when it is absent.
template <class Data, class Mapper>
auto assembledPart(const std::optional<Data>& value, const Mapper& mapper)
    -> std::optional<decltype(mapper.map(*value))> {
    // The mapper is called only for a present value. The dereference in the return type is not
    // evaluated, so it does no harm when the value is absent.
    if (!value) return std::nullopt;
    return mapper.map(*value);
}

}  // namespace

InvoicesRepositoryImpl::InvoicesRepositoryImpl(std::shared_ptr<InvoicesRemoteDataSource> invoicesRemoteDataSource,
                                               InvoicesMapper invoicesMapper,
                                               InvoicesCurrencyMapper invoicesCurrencyMapper,
                                               InvoiceDetailsMapper invoiceDetailsMapper,
                                               std::shared_ptr<UserLocalDataSource> userLocalDataSource,
                                               std::shared_ptr<GlobalCacheProvider> globalCacheProvider,
                                               std::shared_ptr<AsyncMutex> loadLock)
    : remote_(std::move(invoicesRemoteDataSource)),
      invoicesMapper_(std::move(invoicesMapper)),
      currencyMapper_(invoicesCurrencyMapper),
      detailsMapper_(std::move(invoiceDetailsMapper)),
      userLocal_(std::move(userLocalDataSource)),
      cache_(std::move(globalCacheProvider)),
      loadLock_(std::move(loadLock)) {}

bool InvoicesRepositoryImpl::isInvoicesCacheEmpty() const { return cache_->getInvoicesState().invoices.empty(); }

Task<std::int32_t> InvoicesRepositoryImpl::getLoadedCount() {
    co_return static_cast<std::int32_t>(cache_->getInvoicesState().invoices.size());
}

// The turn lasts as long as the caller keeps the returned guard, so dropping it early lets another
// waiting load start.
Task<AsyncMutex::Guard> InvoicesRepositoryImpl::awaitLoadTurn() { return loadLock_->lock(); }

Task<bool> InvoicesRepositoryImpl::isReturnPermissionEnabled() {
    const std::optional<FeaturesData> features = co_await userLocal_->getFeatures();
    // Checked before the profile so that a missing or disabled switch ends the method after one
    // read.
    if (!features || !features->isMLIReturnButtonForOpenInvoice) co_return false;
    const std::optional<UserData> user = co_await userLocal_->getUser();
    co_return user && user->isMliUser;
}

Task<InvoicesState> InvoicesRepositoryImpl::getInvoices(InvoicesFilter filter, std::int32_t pageSize,
                                                        std::int32_t offset, bool startOver) {
    InvoicesPageData page = co_await remote_->getInvoices(std::move(filter), pageSize, offset);
    co_return co_await mapInvoicesResponse(std::move(page), startOver);
}

Task<InvoicesState> InvoicesRepositoryImpl::mapInvoicesResponse(InvoicesPageData page, bool startOver) {
    std::vector<std::shared_ptr<const Invoice>> rows;
    rows.reserve(page.invoices.size());
    // All permission reads happen in this loop, before the cached state is fetched. Moving one
    // below that point would let another task change the list between the read and the store, and
    // its change would be overwritten.
    for (const InvoiceData& row : page.invoices) {
        const bool canReturn = co_await isReturnPermissionEnabled();
        // Rows are shared and constant, so copying the state later copies pointers and not whole
        // invoices.
        rows.push_back(std::make_shared<const Invoice>(invoicesMapper_.map(row, canReturn)));
    }
    LinkedMap<InvoiceCurrency, float> totals;
    for (const auto& [currency, total] : page.totalAmount) totals.put(currencyMapper_.map(currency), total);

    // From here to the store nothing suspends, so no other task sees or replaces the state in
    // between.
    InvoicesState state = cache_->getInvoicesState();
    // Starting over replaces the list, otherwise the page goes at the end: 40 cached rows and a
    // page of 20 make 60, or 20 when startOver is set. The requested offset is not known here, and
    // rows are not matched by id, so the caller has to ask for the page that follows the cached
    // ones.
    if (startOver || state.invoices.empty()) {
        state.invoices = std::move(rows);
    } else {
        state.invoices.insert(state.invoices.end(), rows.begin(), rows.end());
    }
    // Totals and count describe the latest answer and replace the old ones; they are not added up
    // across pages.
    state.totalAmount = std::move(totals);
    state.totalCount = page.totalCount;
    // Compares the merged length, not the page length: 60 rows of 95 give true, 95 of 95 give
    // false. The cast keeps the comparison signed, since size() is unsigned.
    state.hasNext = static_cast<std::int64_t>(state.invoices.size()) < state.totalCount;
    cache_->setInvoicesState(state);
    co_return state;
}

Task<InvoiceDetails> InvoicesRepositoryImpl::getInvoiceDetails(std::int32_t invoiceId) {
    // The invoice is fetched first, so a failure there ends the task before any local read. The
    // stored features are then read for the assignee switch, and again inside
    // isReturnPermissionEnabled.
    const InvoiceDetailsData data = co_await remote_->getInvoiceDetails(invoiceId);
    const std::optional<FeaturesData> features = co_await userLocal_->getFeatures();
    const bool showAssignee = features && features->isInvoicesWOAssignee;
    const bool canReturn = co_await isReturnPermissionEnabled();
    // Assembly has no suspension point, so passing the local data by reference is fine.
    co_return assembleDetails(data, showAssignee, canReturn);
}

InvoiceDetails InvoicesRepositoryImpl::assembleDetails(const InvoiceDetailsData& data, bool showAssignee,
                                                       bool canReturn) const {
    const InvoiceDetailsMapper& m = detailsMapper_;
    // The tax mapper takes the plain alphabetical code, while details.currency holds the mapped
    // currency; both are absent when the invoice has no currency.
    const std::optional<std::string> currencyCode =
        data.currency ? std::optional<std::string>(data.currency->alphabeticalCode) : std::nullopt;

    InvoiceDetails details;
    details.id = data.id;
    details.number = data.number;
    details.totalAmount = data.totalAmount;
    details.subtotalAmount = data.subtotalAmount;
    details.currency = assembledPart(data.currency, m.currencyMapper);
    details.status = invoiceStatusOf(data.status);
    details.projectId = data.projectId;
    details.description = data.description;
    details.additionalGlCodes.reserve(data.additionalGlCodes.size());
    for (const auto& code : data.additionalGlCodes) details.additionalGlCodes.push_back(m.additionalGlCodeMapper.map(code));
    details.priority = data.priority;
    if (data.proposal)
        details.proposal = InvoiceDetails::Proposal{data.proposal->id, data.proposal->number, data.proposal->amount};
    details.openBy = assembledPart(data.openBy, m.userActionMapper);
    details.lastAction = assembledPart(data.lastAction, m.userActionMapper);
    // Needs both the switch and an assignee; otherwise the field keeps its initial value, and the
    // caller cannot tell which of the two was missing.
    if (showAssignee && data.assigneeUser) details.woAssigneeUser = data.assigneeUser->userName;
    details.createdDate = data.createdDate;
    details.glCode = data.glCode;
    details.trade = assembledPart(data.trade, m.tradeMapper);
    details.category = assembledPart(data.category, m.categoryMapper);
    // An absent location becomes an empty string, not an absent value.
    details.location = data.location ? m.mapLocation(*data.location) : std::string();
    details.providerName = data.providerName;
    details.availableStatusActions = m.availableActionsMapper.map(data.availableActions, canReturn);
    // The dispute reason sits on the invoice but is passed in here, so without tax validation info
    // it does not reach this part of the result.
    if (data.taxValidationInfo)
        details.taxValidationInfo = m.taxValidationInfoMapper.map(*data.taxValidationInfo, data.disputeReason);
    details.workOrder = m.workOrderMapper.map(data.workOrder);
    details.isAnyMismatch = data.isAnyMismatch;
    // Filled by position, so the order must match the members of InvoiceLineItems. Each group is
    // absent independently of the others.
    details.lineItems = InvoiceLineItems{assembledPart(data.labors, m.laborInfoMapper),
                                         assembledPart(data.materials, m.materialInfoMapper),
                                         assembledPart(data.travels, m.travelInfoMapper),
                                         assembledPart(data.others, m.otherInfoMapper),
                                         assembledPart(data.freight, m.freightInfoMapper)};
    if (data.taxDetails && data.taxDetails->taxInfo)
        details.taxInfo = m.taxInfoMapper.map(*data.taxDetails->taxInfo, currencyCode);
    if (data.taxDetails && data.taxDetails->taxCanadaInfo) {
        const auto& second = *data.taxDetails->taxCanadaInfo;
        // The second tax block is kept only with a total above zero: 12.5 is mapped, while 0, a
        // negative total or a missing one leaves taxCanadaInfo unset. The first block has no such
        // condition.
        if (second.totalAmount && *second.totalAmount > 0) details.taxCanadaInfo = m.taxInfoMapper.map(second, currencyCode);
    }
    // The hours come from the work order, but the mismatch flag and its reason come from the
    // invoice itself.
    if (const auto& hours = data.workOrder.checkInOutHours)
        details.checkInOutInfo = m.checkInOutInfoMapper.map(*hours, data.isTimeMismatch, data.timeMismatchReason);
    // The labor record is used twice, for the line items above and for the client rates here.
    if (data.labors) details.clientRatesInfo = m.clientRatesInfoMapper.map(*data.labors);
    return details;
}

}  // namespace qorsdk
