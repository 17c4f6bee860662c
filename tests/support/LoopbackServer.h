#pragma once
// The loopback server under the names the tests use.
#include "qorsdk/loopback/LoopbackServer.h"

namespace qorsdk::test {

using loopback::AnswerGate;
using loopback::LoopbackServer;
using loopback::RecordedRequest;
using loopback::ScriptedReply;

}  // namespace qorsdk::test
