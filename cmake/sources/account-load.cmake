# Loading the signed-in user's account: the profile endpoints with their mappers, the user and
# child-subscriber repositories, the account-load, child-switch, refresh and sign-out use cases.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/user/UserRemoteDataSourceImpl.cpp
  src/data/mapper/account/AccountRemoteMappers.cpp
  src/data/mapper/account/AccountModelMappers.cpp
  src/data/core/local/user/SubsidiariesStoreImpl.cpp
  src/data/repositories/NoteSettingsFetch.cpp
  src/data/repositories/UserRepositoryImpl.cpp
  src/data/repositories/ChildUserRepositoryImpl.cpp
  src/domain/usecase/TaskGroup.cpp
  src/domain/usecase/account/GetChildProfileUseCase.cpp
  src/domain/usecase/account/AuthChildSubscriberUseCase.cpp
  src/domain/usecase/account/GetProfileUseCase.cpp
  src/domain/usecase/account/GetAccountDataUseCase.cpp
  src/domain/usecase/account/RefreshAccountDataUseCase.cpp
)
