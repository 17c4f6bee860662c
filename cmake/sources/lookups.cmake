# Work-order lookups: the subscriber, trade, note-address, GL-code and approval-code lookups,
# categories with their in-memory cache, the proposals of a work order and the filtered asset
# search, with their answers, mappers, repositories and public records.
list(APPEND QORSDK_SOURCES
  src/api/workorder/CreationLookupModels.cpp
  src/data/core/remote/models/createworkorder/LookupAnswers.cpp
  src/data/core/remote/models/proposal/ProposalRemote.cpp
  src/data/mapper/account/SubscriberMapper.cpp
  src/data/mapper/createworkorder/ApprovalCodesRemoteMapper.cpp
  src/data/mapper/createworkorder/ApprovalCodesMapper.cpp
  src/data/mapper/proposal/ProposalRemoteMapper.cpp
  src/data/mapper/proposal/ProposalMapper.cpp
  src/data/mapper/asset/AssetsRemoteMapper.cpp
  src/data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.cpp
  src/data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.cpp
  src/data/core/remote/categories/CategoriesRemoteDataSourceImpl.cpp
  src/data/core/remote/ProposalRemoteDataSourceImpl.cpp
  src/data/core/remote/asset/AssetRemoteDataSourceImpl.cpp
  src/data/repositories/createworkorder/SubscribersRepositoryImpl.cpp
  src/data/repositories/categories/CategoriesRepositoryImpl.cpp
  src/data/repositories/ProposalRepositoryImpl.cpp
)
