// Sets of language files. Their order matters: the last file wins a tie, and the first one flagged default is
// the default.
#pragma once

#include "modules/localization/files/localization_file.h"

namespace plumbay {

using LocalizationFileList = std::vector<std::shared_ptr<ILocalizationTextFile>>;

class ILocalizationFiles {
 public:
  virtual ~ILocalizationFiles() = default;

  virtual LocalizationFileList Files() const = 0;
  // Whether right-to-left texts get Eastern Arabic digits.
  virtual bool UseHindu() const = 0;
  virtual bool UseHijriCalendar() const = 0;
};

template <class Descriptor>
class LocalizationFilesAsset : public Asset, public ILocalizationFiles {
 public:
  static void Describe(TypeBuilder<LocalizationFilesAsset>& type) {
    type.template Base<Asset>()
        .Field("useHindu", &LocalizationFilesAsset::_useHindu)
        .Field("useHijriCalendar", &LocalizationFilesAsset::_useHijriCalendar)
        .Field("filesList", &LocalizationFilesAsset::FilesList);
  }

  LocalizationFileList Files() const override {
    LocalizationFileList files;
    for (const Descriptor& file : FilesList) files.push_back(std::make_shared<Descriptor>(file));
    return files;
  }
  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }

  std::vector<Descriptor> FilesList;

 private:
  bool _useHindu = false;
  bool _useHijriCalendar = false;
};

// The set that a feature's bundle carries.
class LocalizationTextFiles : public LocalizationFilesAsset<LocalizationTextFile> {};

// The game's own set.
class LocalizationFontFiles : public LocalizationFilesAsset<LocalizationTextFontFile> {};

class SimpleLocalizationFiles : public ILocalizationFiles {
 public:
  SimpleLocalizationFiles(bool useHindu, bool useHijriCalendar, LocalizationFileList files)
      : _useHindu(useHindu), _useHijriCalendar(useHijriCalendar), _files(std::move(files)) {}

  LocalizationFileList Files() const override { return _files; }
  bool UseHindu() const override { return _useHindu; }
  bool UseHijriCalendar() const override { return _useHijriCalendar; }

 private:
  bool _useHindu;
  bool _useHijriCalendar;
  LocalizationFileList _files;
};

}  // namespace plumbay
