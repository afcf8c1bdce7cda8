#pragma once

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "engine/base/strings.h"
#include "modules/local_data_storage/local_storage.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay::local_storage {

// A real disk with a hook before and after each operation. A hook that throws makes the operation fail.
class WatchedDisk : public Disk {
 public:
  enum class Step { Read, Write, Delete };

  WatchedDisk() : Disk([this] { return FreeBytes.load(); }) {}

  Bytes Read(const Path& file) override {
    Before(Step::Read, file);
    return Disk::Read(file);
  }
  void Write(const Path& file, ByteSpan bytes) override {
    Before(Step::Write, file);
    Disk::Write(file, bytes);
    AfterChange();
  }
  void Delete(const Path& file) override {
    Before(Step::Delete, file);
    Disk::Delete(file);
    AfterChange();
  }

  void Fail(Step failing) {
    Before = [failing](Step step, const Path&) {
      if (step == failing) throw std::runtime_error("refused");
    };
  }
  void Mend() {
    Before = [](Step, const Path&) {};
  }
  // Holds up each write until Release. It gives up after a while, so that a caller that waits for the disk
  // makes the test fail rather than hang.
  void HoldWrites() {
    Before = [this](Step step, const Path&) {
      if (step != Step::Write) return;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!_isReleased && std::chrono::steady_clock::now() < end) std::this_thread::yield();
      ++HeldWrites;
    };
  }
  void Release() { _isReleased = true; }

  std::function<void(Step, const Path&)> Before = [](Step, const Path&) {};
  Action AfterChange = [] {};
  std::atomic<std::int64_t> FreeBytes = 1 << 20;
  std::atomic<int> HeldWrites = 0;  // Those that have been let through.

 private:
  std::atomic<bool> _isReleased = false;
};

class StorageTest : public NativeServicesTest {
 protected:
  using Step = WatchedDisk::Step;

  LocalStorage Storage(int backupsToKeep = 2) const { return {LocalStorageConfig(backupsToKeep), _disk}; }

  Path SaveFolder() const { return Folder() / "data/files/save"; }
  Path Save() const { return SaveFolder() / "GameSave"; }
  Path File(std::string_view id) const { return Save().concat("_back").concat(id); }

  void Put(const Path& file, std::string_view text) const { ASSERT_FALSE(WriteFile(file, AsBytes(text))); }
  // Files that each hold their own id, the earliest first.
  void PutFiles(const std::vector<std::string>& ids) const {
    auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& id : ids) {
      Put(File(id), id);
      std::filesystem::last_write_time(File(id), time += std::chrono::seconds(1));
    }
  }

  // Everything in the save folder, the save's files by their ids alone: "00 02 03".
  std::string Listing() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
      names.insert(Replace(entry.path().filename().native(), "GameSave_back", ""));
    }
    return Join(names, " ");
  }

  // Those since the last call, as "reason; source; message".
  std::vector<std::string> TakeReports() {
    RunFrames();
    return Native().TakeEvents("game_handled_exception", {"reason", "source", "message"}, "; ");
  }

  std::shared_ptr<WatchedDisk> _disk = std::make_shared<WatchedDisk>();
};

}  // namespace plumbay::local_storage
