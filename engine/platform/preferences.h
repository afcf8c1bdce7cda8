// Small texts by key, held in memory and kept in one file of the data folder. The file is replaced in one
// step by Save, at pause and at quit. A damaged one is set aside, never overwritten. After a first use on the
// main thread, any thread may use the store.
#pragma once

#include <filesystem>
#include <string>

namespace plumbay::Preferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, std::string value);
// Stored as decimal text.
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the changes, if there are any. A failure is logged, and the next call tries again.
bool Save();

std::filesystem::path FilePath();

}  // namespace plumbay::Preferences
