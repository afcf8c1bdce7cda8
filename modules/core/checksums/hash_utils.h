// Digests of texts and files. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace plumbay {

enum class HashAlgorithmType { MD5, SHA1, SHA256, SHA384, SHA512 };

namespace HashUtils {

// Lowercase hex. The default encoding is UTF-8, and "Unicode" is little-endian UTF-16.
std::string GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type);
std::string GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type);
inline std::string GetHashDefaultEncoding(std::string_view source, HashAlgorithmType type) {
  return GetHashUtf8Encoding(source, type);
}

// The raw digest of each file directly in the folder, or nothing for one that cannot be read. Nothing at all
// when there is no such folder.
std::optional<std::vector<std::optional<Bytes>>> GetHashAllFilesInDirectory(const std::filesystem::path& path,
                                                                            HashAlgorithmType type);

// False when either cannot be read.
bool CompareFilesByHash(const std::filesystem::path& filePath0, const std::filesystem::path& filePath1,
                        HashAlgorithmType type);
bool CompareFilesByHash(const std::filesystem::path& directoryPath, std::string_view fileName0,
                        std::string_view fileName1, HashAlgorithmType type);

}  // namespace HashUtils

}  // namespace plumbay
