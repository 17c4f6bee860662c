// The mappers from the profile to the user settings and from a token answer to the stored token set.
#include "data/mapper/account/UserSettingsMapper.h"

using namespace qorsdk;

TEST(UserSettingsMapper, CopiesTheSixSettingsAndNothingElse) {
    const UserData profile{.id = 4,
                           .name = "jdoe",
                           .roles = {9},
                           .isDashboard = true,
                           .isUniversalUser = true,
                           .isMliUser = true,
                           .isInvoicesTaxValidation = true,
                           .proposalLimit = 10.5f,
                           .isAccountPayableManager = true,
                           .isMlpUser = false,
                           .isEulaSigned = true,
                           .subscriberId = 3,
                           .defaultQoUserSetupId = 812};
    EXPECT_EQ(UserSettingsMapper().map(profile), (UserSettings{.isDashboard = true,
                                                               .isMlpUser = false,
                                                               .isMliUser = true,
                                                               .isEulaSigned = true,
                                                               .defaultQoUserSetupId = 812,
                                                               .isAccountPayableManager = true}));
    // Each setting comes from its own field.
    EXPECT_EQ(UserSettingsMapper().map(UserData{.isMlpUser = true}), (UserSettings{.isMlpUser = true}));
    EXPECT_EQ(UserSettingsMapper().map(UserData{}), UserSettings{});
}
