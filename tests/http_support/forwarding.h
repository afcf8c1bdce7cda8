// Hands a request that a loopback server took on to another server on this machine, and gives back its
// answer, so that a test's server can stand between the game and a stand-in and change what passes.
#pragma once

#include "tests/http_support/loopback_server.h"

namespace plumbay {

// A 502 when the other server does not answer.
Reply ForwardTo(int port, const ServedRequest& request);

}  // namespace plumbay
