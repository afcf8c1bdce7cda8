// A month pack as the CDNs serve it: one text that names the level of a day.
#pragma once

#include <string_view>

#include "modules/zor/zor_package_writer.h"

namespace plumbay {

inline Bytes TestMonthPack(std::string_view level) {
  ZorPackageWriter writer;
  writer.AddResource("dc03_2024", AsBytes(level));
  return writer.Build();
}

}  // namespace plumbay
