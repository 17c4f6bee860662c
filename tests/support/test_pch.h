#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Wrappers.h"
