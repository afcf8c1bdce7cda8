// How much a downloaded pack may unpack to. A pack states the unpacked sizes of what it holds, and a few
// bytes on the wire can declare a gigabyte, so every reader of packs takes its bound from here: a pack
// that declares more than its kind holds is refused before anything is unpacked, and what is really
// unpacked stops at the bound whatever was declared. The bounds fit what the game keeps in each kind,
// with room to grow, and leave a refused pack in the game's usual memory.
#pragma once

#include <cstdint>

namespace plumbay::UnpackLimits {

// One resource of a package: a level, a month's or an event's list of levels, a text, the game's settings.
// The largest that ships is a few kilobytes.
inline constexpr std::uint64_t PackageResource = std::uint64_t{1} << 20;

// All the files of a bundle together: screens, their pictures and texts. The largest that ships unpacks to
// under a megabyte.
inline constexpr std::uint64_t Bundle = std::uint64_t{32} << 20;

// A bundle of one picture, such as an award's, which ships at a few tens of kilobytes.
inline constexpr std::uint64_t PictureBundle = std::uint64_t{4} << 20;

}  // namespace plumbay::UnpackLimits
