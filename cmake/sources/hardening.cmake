# Hardening of the facades and of the HTTP stack.
list(APPEND QORSDK_SOURCES
  src/core/Wrappers.cpp
  src/http/JsonContent.cpp
)
