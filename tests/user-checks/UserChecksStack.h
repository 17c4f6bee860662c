#pragma once
// The questions about the signed-in user over the real account stack: a loopback server
// that answers the profile endpoints, a real database file, the real user repository seen
// through a recording one, and the checks, queries and interactors built over it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountStack.h"
#include "RecordingUserRepository.h"
#include "domain/interactor/AuthorizedUserInteractor.h"
#include "domain/interactor/UnauthorizedUserInteractor.h"
#include "domain/interactor/UserAccessInteractor.h"
#include "domain/usecase/account/ClearUserDataUseCase.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"

namespace qorsdk::test {

// Stand-ins for the invoice paging state and the work-order location of the cache.
struct PagingState {
    bool hasNext = true;
    std::vector<int> invoices;
    int totalCount = 0;
    std::map<std::string, double> totalAmount;
};
struct Place {
    int id = 0;
};

/// What the profile answer says of the user.
struct ProfileFixture {
    int id = 42;
    bool universal = false;
    std::vector<int> roles{};
    bool isDashboard = false;
    bool isMlpUser = false;
    bool isAccountPayableManager = false;
    bool eulaSigned = false;
    int defaultSetup = 10;
};

struct UserChecksStack : AccountStack {
    UserChecksStack();

    /// Each store step serves its endpoint and runs the repository's load, which stores the
    /// answer as a real load does.
    void storeProfile(const ProfileFixture& profile);
    /// The features answer listing `keys`.
    void storeFeatures(const std::vector<std::string>& keys);
    /// The permissions answer, a JSON object.
    void storePermissions(const std::string& json);
    /// The invoice settings answer ("IsMliUser").
    void storeInvoiceSettings(bool isMliUser);
    /// The feedback settings answer of `setupId`, a JSON object.
    void storeFeedbackSettings(int setupId, const std::string& json);
    /// Replaces every stored setup's settings by the answers given per setup id (JSON object
    /// members without "SetupId"); a setup missing from a map has nothing of that part.
    void storeDashboardSettings(const std::map<int, std::string>& appSettings,
                                const std::map<int, std::string>& confirmSettings,
                                const std::map<int, std::string>& noteSettings);
    void setSignedIn(bool signedIn);

    std::shared_ptr<RecordingUserRepository> recording;
    std::shared_ptr<UserRoleUseCase> userRole;
    std::shared_ptr<UserFeaturesUseCase> features;
    std::shared_ptr<UserPermissionsUseCase> permissions;
    std::shared_ptr<GetAllDashboardSettingsUseCase> allDashboardSettings;
    std::shared_ptr<AppSettingsUseCase> appSettings;
    std::shared_ptr<AppSettingsWithValueUseCase> appSettingsWithValue;

    std::shared_ptr<BasicGlobalCacheProviderImpl<PagingState, Place>> cache;
    std::shared_ptr<AuthorizedUserInteractor> authorizedUser;
    std::shared_ptr<UnauthorizedUserInteractor> unauthorizedUser;
    std::shared_ptr<UserAccessInteractor> userAccess;
};

}  // namespace qorsdk::test
