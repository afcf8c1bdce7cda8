// Asks the stand-ins through the engine's own HTTP client, as the modules will.
#pragma once

#include "engine/net/http_request.h"
#include "tests/http_support/network_frames.h"
#include "tests/support/engine_test.h"

namespace plumbay {

// Base of the fixtures here: it owns the server and turns the asynchronous client into calls that
// wait for the response.
class ServiceTest : public EngineTest {
 protected:
  // Drives the network until the completion callback sets `done`. If that does not happen in time
  // the test is marked failed, but the response is still returned as it stands.
  static HttpResponse Fetch(HttpOptions options) {
    bool done = false;
    const HttpRequest request(std::move(options), [&] { done = true; });
    EXPECT_TRUE(RunNetworkUntil([&] { return done; }));
    return request.Response();
  }

  static HttpResponse Get(const std::string& url, HttpHeaders headers = {}) {
    return Fetch({.Url = url, .Headers = std::move(headers)});
  }

  static HttpResponse Post(const std::string& url, std::string_view body, HttpHeaders headers = {}) {
    return Fetch(
        {.Method = HttpMethod::Post, .Url = url, .Headers = std::move(headers), .Body = ToBytes(body)});
  }

  // As a base member it is built before a derived fixture's service and destroyed after it, which
  // the service's reference to it needs.
  LoopbackServer _server;
};

}  // namespace plumbay
