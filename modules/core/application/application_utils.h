// Where every module keeps its files, and other small things that concern the program as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/files.h"

namespace plumbay::ApplicationUtils {

// Saves lie in the persistent folder and downloads beside it. None of these creates its folder.
std::filesystem::path SaveDirectory();
std::filesystem::path OpsSaveDirectory();
std::filesystem::path GameResources();
std::filesystem::path OpsResources();

// With its missing parents. True also when it exists already.
bool CreateDirectory(const std::filesystem::path& directory, std::error_code& error);

// Of dotted versions: 1 when the SECOND is newer, -1 when the first is. Missing parts read as 0; an empty
// version, or a part that is no number, is the older.
int CompareVersions(std::string_view v1, std::string_view v2);

// The sum of the bytes modulo 256; for a text, of its UTF-32 bytes.
int CalculateChecksum(ByteSpan bytes);
int CalculateChecksum(std::string_view text);

bool IsInternetConnection();
void GoToBackground();
void Quit();
// Always opens the web address here.
void OpenURL(const std::string& appUrl, const std::string& httpsUrl);
constexpr bool IsCanOpenAppUrl(std::string_view /*appUrl*/) { return true; }
constexpr bool IsBuildOrSimulator() { return true; }

// These provoke an error, a freeze and a crash, to check that they are reported.
[[noreturn]] void TestNonfatal();
void TestAnr();
void TestCrash();

}  // namespace plumbay::ApplicationUtils
