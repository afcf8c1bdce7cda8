// Stores of one object stream per file, plain or compressed. A value that cannot be written, or a damaged
// stream, is logged and changes nothing; a file that holds another type throws InvalidCastError.
#pragma once

#include "modules/core/data/binary_serializer.h"
#include "modules/core/data/folder_data_provider.h"

namespace plumbay {

// Byte arrays are stored as they are.
class BinaryFileDataProvider : public FolderDataProvider {
 public:
  // Creates the folder.
  explicit BinaryFileDataProvider(std::filesystem::path prepath);

  // Says on the console why there are none.
  static std::optional<Bytes> GetBytes(const std::filesystem::path& path);

 protected:
  bool Read(const std::string& key, const ValueSlot& slot) const override;
  void WriteAt(const std::filesystem::path& path, const StoredValue& value) override;
  bool ReadAt(const std::filesystem::path& path, const ValueSlot& slot) const override;

 private:
  static bool Deserialize(const std::filesystem::path& path, const ValueSlot& slot);
};

// Each file is one gzip member; damaged compressed data throws GZipError.
class CompressedBinaryFileDataProvider : public FolderDataProvider {
 public:
  // Does not create the folder.
  explicit CompressedBinaryFileDataProvider(std::filesystem::path prepath)
      : FolderDataProvider(std::move(prepath)) {}

  // The content of a file, without the file.
  template <class T>
  static std::optional<Bytes> SerializeToBytes(const T& data) {
    return Encode(StoredValue(&data));
  }

  template <class T>
  static T DeserializeBytes(ByteSpan bytes, T defaultValue = {}) {
    return detail::ReadOr(std::move(defaultValue),
                          [&](const ValueSlot& slot) { return Decode(bytes, slot); });
  }

 protected:
  void WriteAt(const std::filesystem::path& path, const StoredValue& value) override;
  bool ReadAt(const std::filesystem::path& path, const ValueSlot& slot) const override;

 private:
  static std::optional<Bytes> Encode(const StoredValue& value);
  static bool Decode(ByteSpan bytes, const ValueSlot& slot);
};

}  // namespace plumbay
