# Site-audit interactor: the operation frame, search history, the local audit lifecycle, check
# lists, check items and templates.
list(APPEND QORSDK_SOURCES
  src/domain/interactor/SiteAuditInteractor.cpp
)
