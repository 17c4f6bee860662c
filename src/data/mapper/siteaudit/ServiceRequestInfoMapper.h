#pragma once
// The service-request information of the work-order lookups as the site-audit facade hands it
// to the host.
namespace qorsdk {

class ServiceRequestInfoMapper {};

}  // namespace qorsdk
