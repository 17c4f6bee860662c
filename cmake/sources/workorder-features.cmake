# The work-order features behind the host's work-order, creation, categories and proposal
# objects: the guarded interactors over the work-order, providers, categories, subscribers and
# proposal repositories, their feature components and their facades.
list(APPEND QORSDK_SOURCES
  src/domain/interactor/WorkOrderInteractor.cpp
  src/domain/interactor/CreateWorkOrderInteractor.cpp
  src/domain/interactor/CategoriesInteractor.cpp
  src/domain/interactor/ProposalInteractor.cpp
  src/di/components/features/WorkOrderComponent.cpp
  src/di/components/features/SubscriberComponent.cpp
  src/di/components/features/CategoriesComponent.cpp
  src/di/components/features/ProposalComponent.cpp
  src/adapters/QorWorkOrderInteractor.cpp
  src/adapters/QorLookupInteractors.cpp
)
