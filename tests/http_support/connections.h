// What the system says of this machine's connections to a loopback server, so that a test can see whether
// a client that gave up a request also closed its connection.
#pragma once

#include "tests/http_support/loopback_server.h"

namespace plumbay {

// Connections to the server that are open at the client's end.
int OpenConnectionsTo(const LoopbackServer& server);

}  // namespace plumbay
