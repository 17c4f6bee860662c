// The feature components of the work-order features: which objects each provide call builds
// anew and which it takes from the root container, and the components kept by the root
// component.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "data/core/remote/ProposalRemoteDataSourceImpl.h"
#include "data/repositories/ProposalRepositoryImpl.h"
#include "data/repositories/workorder/WorkOrderRepositoryImpl.h"
#include "di/components/features/CategoriesComponent.h"
#include "di/components/features/ProposalComponent.h"
#include "di/components/features/SubscriberComponent.h"
#include "di/components/features/WorkOrderComponent.h"
#include "di/components/root/RootComponent.h"
#include "domain/interactor/CategoriesInteractor.h"
#include "domain/interactor/CreateWorkOrderInteractor.h"
#include "domain/interactor/ProposalInteractor.h"
#include "domain/interactor/WorkOrderInteractor.h"
#include "qorsdk/api/QorCategories.h"
#include "qorsdk/api/QorCreateWorkOrder.h"
#include "qorsdk/api/QorProposal.h"
#include "qorsdk/api/QorWorkOrder.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace components_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// A wrong type records a failure but does not end the test, because EXPECT is non-fatal. The null
// pointer is still returned, and the ASSERT_TRUE(first && second) checks in the tests stop on it
// before a member is read.
template <class T, class F>
std::shared_ptr<T> downcast(const std::shared_ptr<F>& feature) {
    auto typed = std::dynamic_pointer_cast<T>(feature);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// Member order matters: root is built from host.values(), and container refers to an object
// reached through root. Destruction runs the other way round, so the host's values outlive the
// root component. The reference owns nothing, so it must not be used after the Root is gone.
struct Root {
    RootValues host;
    RootComponent root{host.values()};
    RootContainer& container = *root.rootContainer();
};

}  // namespace

// Pointer identity is the measure here: comparing shared pointers with EXPECT_EQ or EXPECT_NE
// compares addresses, not contents. Unequal pointers show a fresh object, equal ones a shared
// object.
TEST(WorkOrderComponent, EachCallBuildsItsOwnInteractorAndRepositoryOverTheSharedSources) {
    Root r;
    const auto component = r.root.workOrderComponent();
    EXPECT_EQ(r.root.workOrderComponent(), component) << "one component per root component";
    // Both results stay alive to the end of the test. Otherwise the second object could be placed
    // at the freed address of the first, and the inequality below would say nothing.
    const auto first = downcast<WorkOrderInteractor>(component->provideWorkOrder());
    const auto second = downcast<WorkOrderInteractor>(component->provideWorkOrder());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The interactor exposes its repository only by interface, so the cast to the implementation
    // is needed to reach the mappers and data sources compared below.
    const auto one = downcast<WorkOrderRepositoryImpl>(first->workOrderRepository());
    const auto two = downcast<WorkOrderRepositoryImpl>(second->workOrderRepository());
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);

    // The feature's own objects, one set per call.
    EXPECT_NE(one->workOrdersParamsMapper(), two->workOrdersParamsMapper());
    EXPECT_NE(one->feedbackMapper(), two->feedbackMapper());
    EXPECT_NE(one->workOrderLocationMapper(), two->workOrderLocationMapper());
    EXPECT_NE(one->workOrderAssetMapper(), two->workOrderAssetMapper());
    EXPECT_NE(first->providerMapper(), second->providerMapper());

    // The root's shared objects, the same for every call.
    for (const auto& repository : {one, two}) {
        // Each repository is compared with the container's object and not merely with the other
        // repository. Two repositories sharing a private third object would pass the weaker
        // comparison but fail this one.
        EXPECT_EQ(repository->localDataSource(), r.container.workOrderLocalDataSource());
        EXPECT_EQ(repository->remoteDataSource(), r.container.workOrderRemoteDataSource());
        EXPECT_EQ(repository->categoriesRepository(), r.container.categoriesRepository());
        EXPECT_EQ(repository->providersRepository(), r.container.providersRepository());
        EXPECT_EQ(repository->locationsRepository(), r.container.locationsRepository());
        EXPECT_EQ(repository->assetRemoteDataSource(), r.container.assetRemoteDataSource());
        // The cache is compared with the host's own object, so a wrapper or a copy put in between
        // by the root would fail here.
        EXPECT_EQ(repository->globalCacheProvider(), r.host.cache);
    }
    for (const auto& interactor : {first, second}) {
        EXPECT_EQ(interactor->userRepository(), r.container.userRepository());
        EXPECT_EQ(interactor->failureMapper(), r.container.failureMapper());
        // Within one call the interactor's repositories are its work-order repository's.
        const auto repository = downcast<WorkOrderRepositoryImpl>(interactor->workOrderRepository());
        // The repository's two collaborators were matched with the container's above, so this
        // equality also ties the interactor to the container's objects.
        EXPECT_EQ(interactor->categoriesRepository(), repository->categoriesRepository());
        EXPECT_EQ(interactor->providersRepository(), repository->providersRepository());
    }
}

// Unlike the work-order component, which is kept and asked repeatedly, the categories component is
// itself new for each get(). What the root keeps is the provider.
TEST(CategoriesComponent, EachCallHasAComponentOfItsOwnOverTheOneCategoriesRepository) {
    Root r;
    const auto provider = r.root.categoriesProvider();
    EXPECT_EQ(r.root.categoriesProvider(), provider);
    // Two get() calls on the same provider must give two components; each then builds one
    // interactor, and these must differ as well.
    const auto one = provider->get();
    const auto two = provider->get();
    EXPECT_NE(one, two);
    const auto first = downcast<CategoriesInteractor>(one->provideCategories());
    const auto second = downcast<CategoriesInteractor>(two->provideCategories());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->categoriesRepository(), second->categoriesRepository());
    // Sharing this one repository is what lets separately obtained categories features work on the
    // same object, although their components and interactors differ.
    EXPECT_EQ(first->categoriesRepository(), r.container.categoriesRepository());
    EXPECT_EQ(first->userRepository(), r.container.userRepository());
    EXPECT_EQ(first->failureMapper(), r.container.failureMapper());
}

// The component is kept by the root, as with work orders, and only the interactor is new per call.
// The repository behind it is the container's.
TEST(SubscriberComponent, OneComponentGivesANewInteractorAtEveryCall) {
    Root r;
    const auto component = r.root.subscriberComponent();
    EXPECT_EQ(r.root.subscriberComponent(), component);
    const auto first = downcast<CreateWorkOrderInteractor>(component->provideSubscribers());
    const auto second = downcast<CreateWorkOrderInteractor>(component->provideSubscribers());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->subscribersRepository(), second->subscribersRepository());
    EXPECT_EQ(first->subscribersRepository(), r.container.subscribersRepository());
    // The user repository and the failure mapper are compared only between the two interactors
    // here; the subscribers repository is the one also matched with the container.
    EXPECT_EQ(first->userRepository(), second->userRepository());
    EXPECT_EQ(first->failureMapper(), second->failureMapper());
}

// The per-call part reaches deeper here than for work orders: interactor, repository and remote
// data source are all new, and only the user repository and failure mapper come from the
// container.
TEST(ProposalComponent, EachCallBuildsItsOwnChainOverTheSharedUserRepositoryAndMapper) {
    Root r;
    const auto component = r.root.proposalComponent();
    EXPECT_EQ(r.root.proposalComponent(), component);
    const auto first = downcast<ProposalInteractor>(component->provideProposal());
    const auto second = downcast<ProposalInteractor>(component->provideProposal());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    const auto one = downcast<ProposalRepositoryImpl>(first->proposalRepository());
    const auto two = downcast<ProposalRepositoryImpl>(second->proposalRepository());
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    // Contrast with the work-order repository, whose remote data source is the container's. Moving
    // this source into the container would break this expectation.
    EXPECT_NE(one->remoteDataSource(), two->remoteDataSource());
    EXPECT_NE(downcast<ProposalRemoteDataSourceImpl>(one->remoteDataSource()), nullptr);
    EXPECT_EQ(first->userRepository(), second->userRepository());
    EXPECT_EQ(first->userRepository(), r.container.userRepository());
    EXPECT_EQ(first->failureMapper(), second->failureMapper());
    EXPECT_EQ(first->failureMapper(), r.container.failureMapper());
}

// Checks the same rule from the outside, through the public QorSdk object instead of the root
// component.
TEST(QorSdk, TheWorkOrderAccessorsGiveANewFeatureObjectAtEveryCall) {
    RootValues host;
    QorSdk sdk(host.engines.factory(), host.device, host.cache, host.exceptions, nullptr, false,
               createSqlDriver(host.dataDirectory.path()));
    // Both temporaries live until the end of the whole statement, so the two addresses cannot be
    // equal through reuse of freed memory.
    EXPECT_NE(sdk.provideWorkOrder(), sdk.provideWorkOrder());
    EXPECT_NE(sdk.provideSubscribers(), sdk.provideSubscribers());
    EXPECT_NE(sdk.provideCategories(), sdk.provideCategories());
    EXPECT_NE(sdk.provideProposal(), sdk.provideProposal());
    // Two distinct interactors must still lead to one categories repository, so the new feature
    // object per call does not bring a new repository with it.
    EXPECT_EQ(downcast<CategoriesInteractor>(sdk.provideCategories())->categoriesRepository(),
              downcast<CategoriesInteractor>(sdk.provideCategories())->categoriesRepository());
}

}  // namespace components_test
