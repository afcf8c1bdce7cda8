// A cache keeps what its servers sent, and a name in it that something other than a regular file holds (a
// folder, a link, a pipe) can be neither read nor written over: left there, it would have its module fetch
// the entry at every start and never keep it. So each cache clears the name before it writes or moves an
// entry to it: the odd entry is set aside beside itself ("<name>.aside1"), a line in the log names it, and
// `report` hears of it once, so that the module can send it on through its own failure reports. The name is
// then free for what is fetched again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace plumbay {

// The entry's path and what held it: "a folder is set aside as 5.aside1", or why it stays.
using OddCacheEntryReport = std::function<void(const std::filesystem::path& path, const std::string& what)>;

// False when an odd entry holds the name and stays there, which the write that follows meets as an error.
// `logTag` opens the log line, as "[liveops]".
bool ClearCacheEntry(const std::filesystem::path& path, std::string_view logTag,
                     const OddCacheEntryReport& report = {});

}  // namespace plumbay
