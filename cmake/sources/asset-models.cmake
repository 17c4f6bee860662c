# JSON records of assets and troubleshooting questions: the asset with its warranty, the assets
# block, the asset search body and answer, the issue field and its decisions.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/asset/AssetRemote.cpp
  src/data/core/remote/models/asset/AssetsInfoRemote.cpp
  src/data/core/remote/models/asset/FilteredAssetsRemoteParams.cpp
  src/data/core/remote/models/asset/AssetsRemote.cpp
  src/data/core/remote/models/servicerequestinfo/QoriIssueFieldRemote.cpp
)
