#include "tests/http_support/forwarding.h"

#include <httplib.h>

#include "engine/base/strings.h"

namespace plumbay {
namespace {

constexpr int BadGateway = 502;

// Those that belong to one connection or one encoding of the body, which the new exchange makes for itself.
bool BelongsToTheExchange(const std::string& name) {
  const std::string lower = ToLower(name);
  return lower == "content-length" || lower == "transfer-encoding" || lower == "connection" ||
         lower == "keep-alive" || lower == "host" || lower == "content-encoding" || lower == "content-type";
}

}  // namespace

Reply ForwardTo(int port, const ServedRequest& request) {
  httplib::Client client("127.0.0.1", port);
  httplib::Headers headers;
  for (const auto& [name, value] : request.Headers) {
    if (!BelongsToTheExchange(name)) headers.emplace(name, value);
  }
  const std::string type = request.Headers.Find("Content-Type").value_or("application/octet-stream");
  httplib::Result result = request.Method == "POST" ? client.Post(request.Target, headers, request.Body, type)
                           : request.Method == "PUT" ? client.Put(request.Target, headers, request.Body, type)
                                                     : client.Get(request.Target, headers);
  if (!result) return {.Status = BadGateway};
  Reply reply{.Status = result->status, .Body = result->body};
  for (const auto& [name, value] : result->headers) {
    if (!BelongsToTheExchange(name)) reply.Headers.Set(name, value);
  }
  return reply;
}

}  // namespace plumbay
