/*
 * Loads the kit's settings from one JSON document into presets for cars, regimes and tracks plus a
 * few plain sections. loadText parses the text, SettingsLoader fills a new KitSettings, and only a
 * complete load joins the list of loads, whose last entry is the current one. Presets refer to
 * each other by name in the file and by pointer in memory, so each kind is read after the kinds it
 * names. A failed check throws a DataError and leaves the earlier settings current.
 */
#include "platform/kit/KitSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/kit/AssetFolder.h"
#include "platform/kit/FieldReader.h"
#include "platform/kit/RecordsJson.h"
#include "platform/kit/SceneRoles.h"

namespace kit {

namespace {

// A list of names: references to other presets.
struct NameList {
  std::vector<std::string> names;
};

// Checks only that the entries are text; whether a car or track of that name exists is tested by
// the caller.
void readNames(const nlohmann::json& json, const std::string& path, NameList& list) {
  if (!json.is_array()) failData(path, "expected a list of names");
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!json[i].is_string()) failData(path + "/" + std::to_string(i), "expected a name");
    list.names.push_back(json[i].get<std::string>());
  }
}

// The lock of a car or a track as written in the file.
struct LockRule {
  std::string type = "Unlocked";
  int price = 0;
  std::string track;
};

void readLockRule(const nlohmann::json& json, const std::string& path, LockRule& rule) {
  FieldReader reader(json, path);
  reader.read("UnlockType", rule.type);
  reader.read("Price", rule.price);
  reader.read("Track", rule.track);
  reader.finish();
}

// A record that may be left out of the file.
template <class T>
void readPresent(const nlohmann::json& json, const std::string& path, std::optional<T>& value) {
  // FieldReader calls this only when the key exists, so an absent record leaves the optional empty
  // and a present one sets it.
  T record;
  readRecord(json, path, record);
  value = record;
}

// A list of records (the colours of a car).
template <class T>
void readList(const nlohmann::json& json, const std::string& path, std::vector<T>& list) {
  if (!json.is_array()) failData(path, "expected a list");
  for (std::size_t i = 0; i < json.size(); ++i) {
    T entry;
    readRecord(json[i], path + "/" + std::to_string(i), entry);
    list.push_back(entry);
  }
}

}  // namespace

// Works on references to the settings and their document, so both must outlive it; loadText uses
// it as a temporary for the one readAll call.
struct SettingsLoader {
  KitSettings& settings;
  const nlohmann::json& root;
  struct TrackLock {
    // Points into a preset held by unique_ptr, so it stays valid when the preset moves into cars_
    // or tracks_.
    LockedContent* locked;
    std::string track;
    std::string path;
  };
  std::vector<TrackLock> lockedByTrack;  // resolved once the tracks are read

  std::string at(const std::string& path) const { return settings.origin_ + ":" + path; }

  const nlohmann::json* member(const char* key) const {
    const auto found = root.find(key);
    return found == root.end() ? nullptr : &*found;
  }

  const nlohmann::json& list(const char* key) const {
    // Static, since a reference to it is returned; a missing list thus reads as one with no
    // entries.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* found = member(key);
    if (found == nullptr) return empty;
    if (!found->is_array()) failData(at(key), "expected a list");
    return *found;
  }

  // Reads the lock into a preset that the caller owns. It has to run before the owner's finish,
  // which would otherwise refuse the Locked key as unknown. A CompleteTrack lock stays without its
  // track until readTracks has read the tracks.
  void readLocked(FieldReader& owner, LockedContent& locked, std::string id) {
    LockRule rule;
    owner.read("Locked", rule, readLockRule);
    locked.id = std::move(id);
    locked.price = rule.price;
    const std::string path = owner.fieldPath("Locked");
    if (rule.type == "Unlocked") {
      locked.unlockType = LockedContent::UnlockType::Unlocked;
    } else if (rule.type == "Money") {
      locked.unlockType = LockedContent::UnlockType::Money;
      if (rule.price < 0) failData(path + ".Price", "a price cannot be negative");
    } else if (rule.type == "CompleteTrack") {
      locked.unlockType = LockedContent::UnlockType::CompleteTrack;
      lockedByTrack.push_back({&locked, rule.track, path + ".Track"});
    } else {
      failData(path + ".UnlockType", "expected Unlocked, Money or CompleteTrack, not \"" + rule.type + "\"");
    }
  }

  void readCars() {
    const nlohmann::json& cars = list("Cars");
    for (std::size_t i = 0; i < cars.size(); ++i) {
      auto car = std::make_unique<CarPreset>();
      FieldReader reader(cars[i], at("Cars/" + std::to_string(i)));
      reader.read("Caption", car->caption);
      reader.read("DisplayTemplate", car->displayTemplate);
      reader.read("RaceTemplate", car->raceTemplate);
      reader.read("AvailableColors", car->availableColors, readList<CarColorPreset>);
      // Comes after Caption is read, because the id is built from it: the caption "Comet" gives
      // "car:Comet".
      readLocked(reader, car->locked, "car:" + car->caption);
      reader.finish();
      if (car->caption.empty()) failData(reader.path(), "a car needs a Caption");
      if (car->raceTemplate.empty()) failData(reader.path(), "a car needs a RaceTemplate");
      // Looked up before the push, or the car would find itself.
      if (settings.findCar(car->caption) != nullptr) failData(reader.path(), "a second car \"" + car->caption + "\"");
      settings.cars_.push_back(std::move(car));
    }
  }

  void readRegimes() {
    const nlohmann::json& regimes = list("Regimes");
    for (std::size_t i = 0; i < regimes.size(); ++i) {
      auto regime = std::make_unique<RegimeSettings>();
      FieldReader reader(regimes[i], at("Regimes/" + std::to_string(i)));
      std::string kind = "Race";
      NameList cars;
      reader.read("Name", regime->name);
      reader.read("Kind", kind);
      reader.read("Caption", regime->caption);
      reader.read("SceneName", regime->sceneName);
      reader.read("Icon", regime->icon);
      reader.read<CarDriftConfig>("DriftConfig", regime->driftConfig, readRecord);
      // Optionals tell a missing wheel record from one that is present, which the check for a pair
      // below needs.
      std::optional<WheelConfig> front;
      std::optional<WheelConfig> rear;
      reader.read("FrontWheels", front, readPresent<WheelConfig>);
      reader.read("RearWheels", rear, readPresent<WheelConfig>);
      reader.read("AvailableCars", cars, readNames);
      reader.finish();
      if (regime->name.empty()) failData(reader.path(), "a regime needs a Name");
      if (front.has_value() != rear.has_value()) failData(reader.path(), "FrontWheels and RearWheels go together");
      if (front) regime->wheels = RegimeSettings::Wheels{*front, *rear};
      if (kind == "Race") {
        regime->kind = RegimeKind::Race;
      } else if (kind == "Drift") {
        regime->kind = RegimeKind::Drift;
      } else {
        failData(reader.fieldPath("Kind"), "expected Race or Drift, not \"" + kind + "\"");
      }
      for (const std::string& caption : cars.names) {
        const CarPreset* car = settings.findCar(caption);
        if (car == nullptr) failData(reader.fieldPath("AvailableCars"), "no car \"" + caption + "\"");
        regime->availableCars.push_back(car);
      }
      if (settings.findRegime(regime->name) != nullptr) failData(reader.path(), "a second regime \"" + regime->name + "\"");
      settings.regimes_.push_back(std::move(regime));
    }
  }

  // Throws rather than return null, so the callers can store the result without a test.
  const RegimeSettings* regimeNamed(const std::string& name, const std::string& path) const {
    const RegimeSettings* regime = settings.findRegime(name);
    if (regime == nullptr) failData(path, "no regime \"" + name + "\"");
    return regime;
  }

  void readTracks() {
    const nlohmann::json& tracks = list("Tracks");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      auto track = std::make_unique<TrackPreset>();
      FieldReader reader(tracks[i], at("Tracks/" + std::to_string(i)));
      std::string regime;
      reader.read("Name", track->objectName);
      reader.read("Icon", track->icon);
      reader.read("DisplayName", track->displayName);
      reader.read("SceneName", track->sceneName);
      reader.read("Regime", regime);
      reader.read("AICount", track->aiCount);
      readLocked(reader, track->locked, "track:" + track->objectName);
      reader.finish();
      if (track->objectName.empty()) failData(reader.path(), "a track needs a Name");
      if (track->aiCount < 0) failData(reader.fieldPath("AICount"), "cannot be negative");
      track->regime = regimeNamed(regime, reader.fieldPath("Regime"));
      if (settings.findTrack(track->objectName) != nullptr) {
        failData(reader.path(), "a second track \"" + track->objectName + "\"");
      }
      settings.tracks_.push_back(std::move(track));
    }
    // Done after the loop so that a car or track can depend on a track listed later.
    for (const TrackLock& lock : lockedByTrack) {
      lock.locked->trackToComplete = settings.findTrack(lock.track);
      if (lock.locked->trackToComplete == nullptr) failData(lock.path, "no track \"" + lock.track + "\"");
    }
  }

  void readGame() {
    const nlohmann::json* json = member("GameSettings");
    if (json == nullptr) failData(at("GameSettings"), "missing");
    FieldReader reader(*json, at("GameSettings"));
    GameSettings& game = settings.game_;
    std::string defaultRegime;
    std::string raceRegime;
    std::string driftRegime;
    NameList tracks;
    NameList bots;
    reader.read("MainMenuSceneName", game.MainMenuSceneName);
    reader.read("DefaultRegime", defaultRegime);
    reader.read("RaceRegime", raceRegime);
    reader.read("DriftRegime", driftRegime);
    reader.read("Tracks", tracks, readNames);
    reader.read("BotNames", bots, readNames);
    reader.finish();
    // The three regimes are mandatory: readRegimes refuses a regime without a Name, so a field
    // left out here finds none.
    game.DefaultRegime = regimeNamed(defaultRegime, reader.fieldPath("DefaultRegime"));
    game.RaceRegime = regimeNamed(raceRegime, reader.fieldPath("RaceRegime"));
    game.DriftRegime = regimeNamed(driftRegime, reader.fieldPath("DriftRegime"));
    for (const std::string& name : tracks.names) {
      const TrackPreset* track = settings.findTrack(name);
      if (track == nullptr) failData(reader.fieldPath("Tracks"), "no track \"" + name + "\"");
      game.Tracks.push_back(track);
    }
    game.BotNames = std::move(bots.names);
  }

  // Runs read on an optional section: a missing one leaves the settings as they are, a present one
  // is closed with finish, so read must ask for each key it allows.
  template <class Read>
  void readSection(const char* key, Read&& read) {
    const nlohmann::json* json = member(key);
    if (json == nullptr) return;
    FieldReader reader(*json, at(key));
    read(reader);
    reader.finish();
  }

  // The order matters: regimes look up cars, tracks look up regimes, and GameSettings looks up
  // both regimes and tracks. Top-level keys with no reader here are not refused; section hands
  // them out raw.
  void readAll() {
    if (!root.is_object()) failData(settings.origin_, "expected an object");
    readCars();
    readRegimes();
    readTracks();
    readGame();
    readSection("GraphicsSettings", [&](FieldReader& r) {
      r.read("TargetFPSStandalone", settings.graphics_.TargetFPSStandalone);
      r.read("TargetFPSMobile", settings.graphics_.TargetFPSMobile);
    });
    readSection("LayerSettings", [&](FieldReader& r) {
      // FieldReader has no overload for unsigned, so the mask comes in as an int; -1 converts to
      // all bits set.
      int mask = 0;
      r.read("BrakingGroundMask", mask);
      settings.layers_.BrakingGroundMask = static_cast<unsigned>(mask);
    });
    readSection("SoundSettings", [&](FieldReader& r) {
      r.read("GroundSlipClip", settings.sounds_.GroundSlipClip);
      r.read("AsphaltSlipClip", settings.sounds_.AsphaltSlipClip);
    });
    readSection("ResourcesSettings", [&](FieldReader& r) {
      r.read("MessageBoxTemplate", settings.resources_.MessageBoxTemplate);
      r.read("SoundControllerInUITemplate", settings.resources_.SoundControllerInUITemplate);
    });
  }
};

namespace {

// Loads are added and not removed, so references returned by get and pointers to presets stay
// valid after a reload. Holding them by unique_ptr keeps the settings in place when the vector
// grows.
std::vector<std::unique_ptr<KitSettings>>& loads() {
  static std::vector<std::unique_ptr<KitSettings>> all;
  return all;
}

}  // namespace

KitSettings::KitSettings() : document_(std::make_unique<nlohmann::json>()) {}
KitSettings::~KitSettings() = default;

// The first call loads the default file if nothing was loaded before. A later loadFile or loadText
// changes what get returns, so a kept reference goes on showing the older settings.
const KitSettings& KitSettings::get() {
  if (loads().empty()) loadFile(assetFolder() / (std::string(assetName) + ".json"));
  return *loads().back();
}

const KitSettings& KitSettings::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return loadText(text.str(), file.string());
}

// The new settings stay in a local unique_ptr until the load has succeeded, so an exception
// destroys them. The main menu's scene name is passed on only after readAll, and the list grows
// last.
const KitSettings& KitSettings::loadText(std::string_view json, const std::string& origin) {
  std::unique_ptr<KitSettings> settings(new KitSettings());
  settings->origin_ = origin;
  try {
    *settings->document_ = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    throw DataError(origin + ": not valid JSON (" + error.what() + ")");
  }
  SettingsLoader{*settings, *settings->document_, {}}.readAll();
  setMainMenuSceneName(settings->game_.MainMenuSceneName);
  loads().push_back(std::move(settings));
  return *loads().back();
}

// Grows by one with each successful load, so a caller that remembers the number can tell that the
// settings changed.
int KitSettings::generation() noexcept { return static_cast<int>(loads().size()); }

// A linear search by exact, case-sensitive caption. The loader also calls it while cars_ is still
// filling, and then it sees only the cars read so far.
const CarPreset* KitSettings::findCar(std::string_view caption) const noexcept {
  for (const auto& car : cars_) {
    if (car->caption == caption) return car.get();
  }
  return nullptr;
}

const RegimeSettings* KitSettings::findRegime(std::string_view name) const noexcept {
  for (const auto& regime : regimes_) {
    if (regime->name == name) return regime.get();
  }
  return nullptr;
}

const TrackPreset* KitSettings::findTrack(std::string_view objectName) const noexcept {
  for (const auto& track : tracks_) {
    if (track->objectName == objectName) return track.get();
  }
  return nullptr;
}

// Gives raw access to a top-level entry. The pointer leads into the document these settings own
// and null means the file has no such entry.
const nlohmann::json* KitSettings::section(std::string_view name) const {
  const auto found = document_->find(name);
  return found == document_->end() ? nullptr : &*found;
}

}  // namespace kit
