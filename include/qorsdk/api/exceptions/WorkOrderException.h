/*
 * Gives each kind of unknown work-order reference id its own failure type under one base, so a
 * handler can pick out a single kind or take the whole group through the base.
 */
#pragma once
// Failures of looking up cached work-order reference data by id.
#include "qorsdk/api/exceptions/FeatureException.h"

namespace qorsdk {

class WorkOrderException : public FeatureException {
public:
    // Only declared here: each kind derives from the enclosing class, which must be complete
    // before it can serve as a base, so the definitions follow it.
    class WorkOrderUnknownWeatherTypeId;
    class WorkOrderUnknownTradeId;
    class WorkOrderUnknownProviderId;
    class WorkOrderUnknownCategoryId;
    class WorkOrderUnknownPriorityId;

protected:
    // Protected, so outside code cannot create a bare group failure that leaves open which id was
    // unknown.
    WorkOrderException();
};

class WorkOrderException::WorkOrderUnknownWeatherTypeId final : public WorkOrderException {
    QORSDK_FAILURE_SINGLETON(WorkOrderUnknownWeatherTypeId)
};

class WorkOrderException::WorkOrderUnknownTradeId final : public WorkOrderException {
    QORSDK_FAILURE_SINGLETON(WorkOrderUnknownTradeId)
};

class WorkOrderException::WorkOrderUnknownProviderId final : public WorkOrderException {
    QORSDK_FAILURE_SINGLETON(WorkOrderUnknownProviderId)
};

class WorkOrderException::WorkOrderUnknownCategoryId final : public WorkOrderException {
    QORSDK_FAILURE_SINGLETON(WorkOrderUnknownCategoryId)
};

// Being final, a kind cannot be refined further; a new one needs its own declaration in the base
// as well as a definition here.
class WorkOrderException::WorkOrderUnknownPriorityId final : public WorkOrderException {
    QORSDK_FAILURE_SINGLETON(WorkOrderUnknownPriorityId)
};

}  // namespace qorsdk
