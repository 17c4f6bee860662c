// The site-audit feature component over a real root container and database: one component and
// one set of send locks per root, a new interactor over new repositories per call, each
// repository with data sources of its own over the one database.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "HostFixture.h"
#include "LoopHelpers.h"
#include "data/core/local/siteaudit/SiteAuditLocalParams.h"
#include "data/datasources/local/siteaudit/SiteAuditLocalDataSource.h"
#include "data/datasources/remote/siteaudit/SiteAuditRemoteDataSource.h"
#include "di/components/features/SiteAuditComponent.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "di/components/root/RootComponent.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"

namespace site_audit_component_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

/// The module of one call, keeping every data source it made.
class RecordingModule final : public SiteAuditDataModule {
public:
    using SiteAuditDataModule::SiteAuditDataModule;

    // The qualified call makes the object; an unqualified one would enter this override again
    // without end. siteAudit() of the base module fills the list through virtual dispatch, so the
    // tests count exactly what a call builds.
    std::shared_ptr<SiteAuditLocalDataSource> siteAuditLocalDataSource() override {
        locals.push_back(SiteAuditDataModule::siteAuditLocalDataSource());
        return locals.back();
    }
    std::shared_ptr<SiteAuditRemoteDataSource> siteAuditRemoteDataSource() override {
        remotes.push_back(SiteAuditDataModule::siteAuditRemoteDataSource());
        return remotes.back();
    }

    // Holding shared ownership keeps each source alive for the life of the module. A freed object
    // could give its address to a later one, and the comparisons by address would then mean
    // nothing.
    std::vector<std::shared_ptr<SiteAuditLocalDataSource>> locals;
    std::vector<std::shared_ptr<SiteAuditRemoteDataSource>> remotes;
};

// Counts objects by address, not by content: three pointers of which two are the same give 2. A
// size of 3 together with a distinct count of 3 rules out one object handed out three times.
template <class T>
std::size_t distinct(const std::vector<std::shared_ptr<T>>& objects) {
    std::set<const T*> seen;
    for (const auto& object : objects) seen.insert(object.get());
    return seen.size();
}

// Fields not named here keep their defaults. The user id is a parameter because the reads below
// ask by user, so a row is found only under the id it was stored with.
AuditInfoLocalParams storedAudit(std::int64_t id, std::int32_t userId) {
    return AuditInfoLocalParams{.auditInfoId = id, .userId = userId, .templateId = 5, .templateName = "Retail standard",
                                .locationId = 1041, .locationName = "Harbor Street", .startDate = "2024-05-14T09:30:00",
                                .timeZone = "UTC"};
}

// A swapped repository does not compile: the interactor takes three distinct repository types.
static_assert(!std::is_constructible_v<SiteAuditInteractor, std::shared_ptr<SiteAuditRepository>,
                                       std::shared_ptr<SiteAuditTemplatesRepository>,
                                       std::shared_ptr<SiteAuditCompletedAuditsRepository>,
                                       std::shared_ptr<UserFeaturesUseCase>, std::shared_ptr<UserRepository>,
                                       std::shared_ptr<FailureMapper>>);
// This order rotates the three repositories and leaves the last three arguments alone. Both checks
// run at compile time, so a constructor that took either order would stop the build instead of
// failing a test.
static_assert(!std::is_constructible_v<SiteAuditInteractor, std::shared_ptr<SiteAuditCompletedAuditsRepository>,
                                       std::shared_ptr<SiteAuditRepository>,
                                       std::shared_ptr<SiteAuditTemplatesRepository>,
                                       std::shared_ptr<UserFeaturesUseCase>, std::shared_ptr<UserRepository>,
                                       std::shared_ptr<FailureMapper>>);

}  // namespace

TEST(SiteAuditComponent, OneComponentAndOneLockSetPerRoot) {
    // Declared before the root, so it is destroyed after it.
    RootValues values;
    RootComponent root(values.values());
    const auto component = root.siteAuditProvider();
    EXPECT_EQ(root.siteAuditProvider(), component);
    EXPECT_EQ(component->database(), root.rootContainer()->database());
    EXPECT_EQ(component->rootContainer(), root.rootContainer());
    // Two null lock sets would compare equal further down, so the check that one exists has to
    // come first.
    ASSERT_NE(component->sendLocks(), nullptr);
    // The results are dropped on purpose: two calls are made only to see whether providing a
    // feature replaces the lock set.
    component->provideSiteAudit();
    component->provideSiteAudit();
    EXPECT_EQ(root.siteAuditProvider()->sendLocks(), component->sendLocks()) << "the calls leave the locks alone";

    // A second root in the same process shows that component and locks belong to a root and not to
    // the process. The first component is still held here, so its address cannot be reused.
    RootValues otherValues;
    RootComponent other(otherValues.values());
    EXPECT_NE(other.siteAuditProvider(), component);
    EXPECT_NE(other.siteAuditProvider()->sendLocks(), component->sendLocks());
}

TEST(SiteAuditComponent, OneCallBuildsThreeRepositoriesOverDataSourcesOfTheirOwn) {
    RootValues values;
    RootComponent root(values.values());
    // The reference keeps nothing alive; the root has to outlive the modules that are built over
    // it.
    auto& container = *root.rootContainer();
    const auto locks = root.siteAuditProvider()->sendLocks();

    // The module is built directly instead of through the component, so that the recording
    // subclass can stand in. The component still supplies the locks.
    RecordingModule first(container, container.database(), locks);
    const auto interactor = first.siteAudit();
    ASSERT_NE(dynamic_cast<SiteAuditInteractor*>(interactor.get()), nullptr);
    EXPECT_EQ(first.remotes.size(), 3u) << "one remote source per repository";
    EXPECT_EQ(distinct(first.remotes), 3u);
    EXPECT_EQ(first.locals.size(), 2u) << "the audit and the template repositories keep the offline store";
    EXPECT_EQ(distinct(first.locals), 2u);

    // Within the call each repository exists once.
    const auto repository = first.siteAuditRepository();
    const auto templates = first.siteAuditTemplatesRepository();
    const auto completed = first.siteAuditCompletedAuditsRepository();
    EXPECT_EQ(first.siteAuditRepository(), repository);
    EXPECT_EQ(first.siteAuditTemplatesRepository(), templates);
    EXPECT_EQ(first.siteAuditCompletedAuditsRepository(), completed);
    // Six getter calls after siteAudit() have left the count at 3, so the getters return the
    // repositories already built and make no further sources.
    EXPECT_EQ(first.remotes.size(), 3u);

    // Another call has its own of all three kinds.
    RecordingModule second(container, container.database(), locks);
    // Building must come first, since front() on a still empty list is undefined.
    second.siteAudit();
    EXPECT_NE(second.siteAuditRepository(), repository);
    EXPECT_NE(second.siteAuditTemplatesRepository(), templates);
    EXPECT_NE(second.siteAuditCompletedAuditsRepository(), completed);
    EXPECT_NE(second.remotes.front(), first.remotes.front());

    // The shared objects are the root's.
    EXPECT_EQ(container.userRepository(), container.userRepository());
    EXPECT_EQ(container.failureMapper(), container.failureMapper());
    // Both temporaries live until the end of the full expression, so two different addresses
    // really mean two objects.
    EXPECT_NE(container.auditAttachmentRemoteMapper(), container.auditAttachmentRemoteMapper())
        << "the attachment remote mapper is new at every request";
}

TEST(SiteAuditComponent, TheStoresOfTwoCallsAreTheOneDatabase) {
    RootValues values;
    RootComponent root(values.values());
    auto& container = *root.rootContainer();
    const auto locks = root.siteAuditProvider()->sendLocks();
    RecordingModule first(container, container.database(), locks);
    RecordingModule second(container, container.database(), locks);
    // Both modules have to build before front() and back() are used, because only building fills
    // their lists.
    first.siteAudit();
    second.siteAudit();

    // The row goes in through a bare data source of the first module and is read through a
    // repository of the second, so only a common database can carry it across. The task has
    // finished before the read starts.
    runTask(first.locals.front()->saveAuditInfo(storedAudit(1715679000000, 42)));
    const auto seen = runTask(second.siteAuditRepository()->getCurrentAuditInfo(42));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().auditId, 1715679000000);
    EXPECT_EQ(seen.front().locationName, "Harbor Street");
    // The last source of the second module finds the same row, so the result does not hang on the
    // one repository read above.
    EXPECT_EQ(runTask(second.locals.back()->getAuditInfo(42)).size(), 1u);
}

TEST(SiteAuditComponent, TheAccessorsHandOutNewObjectsOverTheRootsComponent) {
    EntryObjectHost host;
    auto first = host.sdk().provideQorSiteAuditInteractor();
    auto second = host.sdk().provideQorSiteAuditInteractor();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());
    EXPECT_NE(dynamic_cast<SiteAuditInteractor*>(first->feature().get()), nullptr);
    EXPECT_NE(first->auditAttachmentNsDataMapper(), second->auditAttachmentNsDataMapper());
    EXPECT_EQ(first->updateAuditAttachmentNsDataMapper()->auditAttachmentNsDataMapper(),
              first->auditAttachmentNsDataMapper())
        << "the update mapper holds the facade's own attachment mapper";
    // The contexts come back as references, so their addresses are compared; both facades are
    // still alive at this point.
    EXPECT_NE(&first->coroutineContext(), &second->coroutineContext());
}

}  // namespace site_audit_component_test
