#pragma once
// Headers most test programs include: parsed once for all of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "Printing.h"
#include "TemporaryDirectory.h"
#include "TestFixtures.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/QoFlow.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/Wrappers.h"
#include "qorsdk/json/JsonException.h"
