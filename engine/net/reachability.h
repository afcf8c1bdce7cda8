#pragma once

namespace plumbay::Reachability {

// Whether a network interface other than loopback is up, which says nothing about any one server.
bool HasNetwork();
// Fixes the answer, for tests and scripted runs.
void Override(bool hasNetwork);

}  // namespace plumbay::Reachability
