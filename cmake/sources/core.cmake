# Run model, logging, failures and small tools.
list(APPEND QORSDK_SOURCES
  src/platform/AsioImpl.cpp
  src/platform/MainLoop.cpp
  src/platform/ConsoleLogSink.cpp
  src/core/Logger.cpp
  src/core/Throwable.cpp
  src/core/ValueTraits.cpp
  src/core/MainLoopDispatcher.cpp
  src/core/Notifier.cpp
  src/core/AsyncMutex.cpp
  src/core/Spawn.cpp
  src/core/ChildScope.cpp
  src/core/QoFlow.cpp
  src/tools/Extensions.cpp
)
