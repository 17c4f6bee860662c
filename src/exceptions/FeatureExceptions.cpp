// The singleton-only feature families: invoices, site audits, user rules and work orders.
#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"
#include "exceptions/RecordSupport.h"

namespace qorsdk {

// Takes no message or wrapped failure, so the singletons below are told apart by their type.
InvoicesException::InvoicesException() = default;
InvoicesException::SearchException::SearchException() = default;
// The first call of shared() throws and catches one object and keeps its exception_ptr in a
// function-local static. Initialisation of such a static runs once even when several threads
// arrive together, so later calls get the same pointer.
QORSDK_DEFINE_FAILURE_SINGLETON(InvoicesException::SearchException::EmptySearchNumberException,
                                EmptySearchNumberException)
QORSDK_DEFINE_FAILURE_SINGLETON(InvoicesException::LoadListException::CantLoadNextPageException,
                                CantLoadNextPageException)

SiteAuditException::SiteAuditException() = default;
// The second argument names the constructors the macro defines, so it must equal the last part of
// the first argument.
QORSDK_DEFINE_FAILURE_SINGLETON(SiteAuditException::SiteAuditNotAllAttachmentsUploaded,
                                SiteAuditNotAllAttachmentsUploaded)
QORSDK_DEFINE_FAILURE_SINGLETON(SiteAuditException::SiteAuditNotFilledAudit, SiteAuditNotFilledAudit)

UserFeatureException::UserFeatureException() = default;
// Each class has its own static, so these two failures are distinct objects.
QORSDK_DEFINE_FAILURE_SINGLETON(UserFeatureException::UniversalUserOnlyException, UniversalUserOnlyException)
QORSDK_DEFINE_FAILURE_SINGLETON(UserFeatureException::AuthorizedUserOnlyException, AuthorizedUserOnlyException)

WorkOrderException::WorkOrderException() = default;
// The static pointer in shared() owns the object that instance() refers to, which is why the
// reference can be kept.
QORSDK_DEFINE_FAILURE_SINGLETON(WorkOrderException::WorkOrderUnknownWeatherTypeId, WorkOrderUnknownWeatherTypeId)
QORSDK_DEFINE_FAILURE_SINGLETON(WorkOrderException::WorkOrderUnknownTradeId, WorkOrderUnknownTradeId)
QORSDK_DEFINE_FAILURE_SINGLETON(WorkOrderException::WorkOrderUnknownProviderId, WorkOrderUnknownProviderId)
QORSDK_DEFINE_FAILURE_SINGLETON(WorkOrderException::WorkOrderUnknownCategoryId, WorkOrderUnknownCategoryId)
QORSDK_DEFINE_FAILURE_SINGLETON(WorkOrderException::WorkOrderUnknownPriorityId, WorkOrderUnknownPriorityId)

}  // namespace qorsdk
