// The shapes in which the asset service hands things over.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/files.h"

namespace plumbay::ulvas {

using ResourceIds = std::vector<std::string>;
using BytesById = std::map<std::string, Bytes>;
using PathsById = std::map<std::string, std::string>;

template <class T>
using Receiver = std::function<void(const T&)>;

}  // namespace plumbay::ulvas
