#pragma once
// Every public failure of the library.
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/FeatureException.h"
#include "qorsdk/api/exceptions/InvoicesException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/api/exceptions/TimeoutCause.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"
