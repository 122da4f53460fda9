#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QStringList>

#include "Model/AppSettings.h"
#include "Settings/RecordChanges.h"
#include "Settings/StorageNotice.h"
#include "Settings/UserDefaults.h"
#include "Support/Json.h"
#include "Tasbih/TasbihSession.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

// A value kept as JSON: the project's `toJson()` and `fromJson(json, path)` pair.
template <class Record>
concept StoredRecord = requires(const Record& record, const Json& json) {
    { record.toJson() } -> std::convertible_to<Json>;
    { Record::fromJson(json, CodingPath{}) } -> std::convertible_to<Record>;
};

// The three records of the settings store and the two questions it asks of them beyond their
// JSON form. A `Records` type provides:
//   using Settings = ...;  default-constructed: every setting at its default
//   using Log = ...;       default-constructed: the empty prayer log; it also reads and writes
//                          its own JSON text (`fromJsonText`, `toJsonText`), so that a tracker of
//                          many years is never held whole as a JSON document
//   using Tasbih = ...;
//   static bool holdsNoDay(const Log&);           the log's list of days is empty
//   static bool isWorthKeeping(const Tasbih&);    not finished and at least one bead counted
//   static constexpr std::array<std::string_view, n> wholeSettings;
//                                                 the settings' keys whose values are taken
//                                                 whole when two writers' changes are brought
//                                                 together
// The log puts its changes from a base on top of another writer's log (`onTopOf`), and the
// session its beads counted since a base on top of another writer's count of the same session
// (`onTopOf`, nothing when there is no count to add up).
template <class Records>
concept SettingsStoreRecords = StoredRecord<typename Records::Settings> && StoredRecord<typename Records::Log>
    && StoredRecord<typename Records::Tasbih> && std::default_initializable<typename Records::Settings>
    && std::default_initializable<typename Records::Log>
    && requires(const typename Records::Log& log, const typename Records::Tasbih& session, std::string_view text) {
           { Records::Log::fromJsonText(text) } -> std::convertible_to<typename Records::Log>;
           { log.toJsonText() } -> std::convertible_to<std::string>;
           { log.onTopOf(log, log) } -> std::convertible_to<typename Records::Log>;
           { session.onTopOf(session, session) } -> std::convertible_to<std::optional<typename Records::Tasbih>>;
           { Records::holdsNoDay(log) } -> std::convertible_to<bool>;
           { Records::isWorthKeeping(session) } -> std::convertible_to<bool>;
           { std::span<const std::string_view>(Records::wholeSettings) };
       };

// What the settings store does regardless of the records' types: the keys, the log lines and
// the handling of bytes that do not decode.
class SettingsStoreBase {
public:
    static constexpr std::string_view appSettingsKey = "appSettings.v1";
    static constexpr std::string_view prayerLogKey = "prayerLog.v1";
    static constexpr std::string_view unreadableAppSettingsKey = "appSettings.v1.unreadable";
    static constexpr std::string_view unreadablePrayerLogKey = "prayerLog.v1.unreadable";
    static constexpr std::string_view tasbihSessionKey = "tasbihSession.v1";
    static constexpr std::string_view unreadableTasbihSessionKey = "tasbihSession.v1.unreadable";

    // What the user is to hear of since the last call: records kept aside (where, and which
    // settings are at their defaults now) and copies that could not be written.
    StorageNotice takeNotice() { return std::exchange(m_notice, StorageNotice{}); }
    // Keeps the stored settings aside as they are, as an unreadable record is, and logs why: the
    // caller is about to store a part of them, the rest being beyond what the program keeps.
    void keepSettingsAside(const std::string& reason);

protected:
    enum class Failure {
        readSettings,
        readPartOfSettings,
        boundSettings,
        saveSettings,
        readPrayerLog,
        savePrayerLog,
        readTasbih,
        saveTasbih
    };

    explicit SettingsStoreBase(UserDefaults& defaults)
        : m_defaults(defaults)
    {
    }

    // The record stored as JSON bytes under the key; nothing when the key is missing. A value
    // that is not the store's bytes (a JSON value put there by hand) or bytes that do not decode
    // are logged and handed to `unreadable`, and give nothing.
    template <StoredRecord Record, class Unreadable>
    std::optional<Record> read(std::string_view key, Failure failure, Unreadable unreadable) const
    {
        return read<Record>(key, failure, unreadable,
            [](const QByteArray& bytes) { return Record::fromJson(parsed(bytes), CodingPath{}); });
    }

    // The same, with the bytes decoded by `decode` (a record that reads its own text).
    template <StoredRecord Record, class Unreadable, class Decode>
    std::optional<Record> read(std::string_view key, Failure failure, Unreadable unreadable, Decode decode) const
    {
        const auto stored = m_defaults.object(key);
        if (!stored) {
            return std::nullopt;
        }
        try {
            const auto* bytes = std::get_if<QByteArray>(&*stored);
            if (!bytes) {
                throw std::invalid_argument("<root>: The record is a JSON value, not the encoded data.");
            }
            return decode(*bytes);
        } catch (const std::exception& error) {
            log(failure, error);
            unreadable(*stored);
            return std::nullopt;
        }
    }

    // Writes the JSON bytes of `encode()` under the key; when encoding fails, logs, writes nothing
    // and answers `refused`.
    StoreOutcome write(std::string_view key, const std::function<Json()>& encode, Failure failure);
    // Writes the record's JSON text as it is under the key.
    StoreOutcome writeText(std::string_view key, std::string_view text);
    StoreOutcome remove(std::string_view key);
    // Keeps an unreadable record aside as it was stored: under "<key>.unreadable", or when that
    // holds an earlier, different backup, under the first free "<key>.unreadable.<n>" (n from
    // 2). A backup is never overwritten, and a record already kept aside is not kept twice. The
    // settings named are those at their defaults now. Answers what became of the copy.
    StoreOutcome keepAside(std::string_view key, const UserDefaultsValue& stored, const std::vector<std::string>& reset = {});
    // Remembers stored settings of which reading passed over a part (the keys of the fields that
    // lost it, in the record's order), so that they are kept aside before a save replaces them.
    void noteUnkeptSettings(const QByteArray& stored, const Json& record, const std::vector<std::string>& passedOver);
    // Keeps the settings noted as not read whole aside, while the store still holds them as read;
    // answers what became of the copy (`saved` when there is nothing to keep).
    StoreOutcome keepUnkeptSettingsAside();
    // The settings record from stored bytes, as this version reads and writes it (`normal`) or as
    // it is stored; nothing when they are not the store's bytes or do not read as settings.
    template <class Settings>
    static std::optional<Json> readableSettings(const std::optional<UserDefaultsValue>& stored, bool normal)
    {
        return decoded(stored, [normal](const QByteArray& bytes) {
            Json record = parsed(bytes);
            Settings settings = Settings::fromJson(record, CodingPath{});
            return normal ? settings.toJson() : record;
        });
    }
    // What `decode` makes of a stored value; nothing when nothing is stored, the value is not the
    // store's bytes, or they do not decode.
    template <class Decode>
    static auto decoded(const std::optional<UserDefaultsValue>& stored, Decode decode)
        -> std::optional<decltype(decode(QByteArray()))>
    {
        const auto* bytes = stored ? std::get_if<QByteArray>(&*stored) : nullptr;
        if (bytes == nullptr) {
            return std::nullopt;
        }
        try {
            return decode(*bytes);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    static QByteArray bytesOf(std::string_view text)
    {
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    }
    static Json parsed(const QByteArray& bytes);
    static void log(Failure failure, const std::exception& error);

    UserDefaults& m_defaults;

private:
    struct UnkeptSettings {
        QByteArray stored;
        std::vector<std::string> keys;
        // The stored values of those fields.
        Json values;
    };

    // A copy kept under `key` of the defaults, for the notice.
    void noteCopy(std::string_view key, StoreOutcome outcome, const std::vector<std::string>& reset);

    StorageNotice m_notice;
    std::optional<UnkeptSettings> m_unkept;
    // The values of fields that did not read that a copy kept aside already holds: a record that
    // comes in again with them (another writer's record, merged with this process's changes)
    // is not kept aside once more for them.
    Json m_keptAsideValues = Json::object();
};

// The one place where the application's persistent state meets the user defaults: the
// settings, the prayer log and the running tasbih session, each as JSON bytes under its key.
// No operation throws: a failure is logged and the caller gets a usable value (the defaults,
// an empty log, no session), or the stored record stays as it was.
template <SettingsStoreRecords Records>
class BasicSettingsStore : public SettingsStoreBase {
public:
    using Settings = typename Records::Settings;
    using Log = typename Records::Log;
    using Tasbih = typename Records::Tasbih;

    explicit BasicSettingsStore(UserDefaults& defaults)
        : SettingsStoreBase(defaults)
    {
        defaults.setMerge(appSettingsKey, &mergeSettings);
        defaults.setMerge(prayerLogKey, &mergeLogs);
        defaults.setMerge(tasbihSessionKey, &mergeTasbih);
    }

    // The stored settings; the defaults when there are none (silently) or they do not decode.
    // Undecodable bytes are copied aside and stay under their own key until the next save. Of
    // settings that read only in part (a value passed over, its default standing in), the record
    // as stored is copied aside at once too, so that the user hears of it now; when the defaults
    // do not take that copy, the next save tries again first and is not made without it.
    Settings load()
    {
        std::optional<Settings> settings = read<Settings>(
            appSettingsKey, Failure::readSettings,
            [this](const UserDefaultsValue& stored) { keepAside(appSettingsKey, stored); },
            [this](const QByteArray& bytes) {
                const Json stored = parsed(bytes);
                const json::PassedOver passedOver;
                Settings readSettings = Settings::fromJson(stored, CodingPath{});
                noteUnkeptSettings(bytes, stored, passedOver.members());
                return readSettings;
            });
        keepUnkeptSettingsAside();
        return settings.value_or(Settings());
    }

    // Each save answers what became of the record: `refused` leaves the stored one as it was. The
    // first save over a record that was read only in part keeps that record aside first, and
    // when that copy cannot be written, leaves the record as it is.
    StoreOutcome save(const Settings& settings)
    {
        if (const StoreOutcome kept = keepUnkeptSettingsAside(); kept != StoreOutcome::saved) {
            return kept;
        }
        return write(appSettingsKey, [&settings] { return settings.toJson(); }, Failure::saveSettings);
    }

    // Brings this process's change of the settings together with another writer's: each setting
    // this process changed since it last read them takes its value, every other one the other
    // writer's (see `recordChanges::onTopOf`). This process's change is told as this version
    // reads both records, so that a value merely written in another form counts as unchanged;
    // the other writer's record is taken as it is stored: a value of it that cannot be read here
    // (a setting of another form) stays in the result as it was written, so that reading the
    // result, as any stored record is read, keeps the record aside and says so, instead of the
    // merge putting the default in its place unseen.
    static std::expected<std::optional<UserDefaultsValue>, std::string> mergeSettings(
        const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
        const std::optional<UserDefaultsValue>& theirs)
    {
        // Settings missing are read as the defaults; this process never removes its own.
        const Json defaults = Settings().toJson();
        const auto asRead = [&defaults](const std::optional<UserDefaultsValue>& stored, bool normal) {
            return stored ? readableSettings<Settings>(stored, normal) : std::optional(defaults);
        };
        const auto theirSettings = asRead(theirs, false);
        const auto mySettings = asRead(mine, true);
        if (!theirSettings || !mySettings) {
            return std::unexpected(std::string("the other writer's settings cannot be read"));
        }
        // A base that did not read was read as the defaults here too.
        const Json baseSettings = asRead(base, true).value_or(defaults);
        const auto merged = recordChanges::onTopOf(&baseSettings, &*mySettings, &*theirSettings, Records::wholeSettings);
        return UserDefaultsValue(bytesOf(merged.value_or(defaults).dump()));
    }

    // Brings this process's marks together with another writer's (`onTopOf` of the log).
    static std::expected<std::optional<UserDefaultsValue>, std::string> mergeLogs(
        const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
        const std::optional<UserDefaultsValue>& theirs)
    {
        const auto asRead = [](const std::optional<UserDefaultsValue>& stored) -> std::optional<Log> {
            if (!stored) {
                return Log();
            }
            return decoded(stored, [](const QByteArray& bytes) {
                return Log::fromJsonText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            });
        };
        const auto theirLog = asRead(theirs);
        const auto myLog = asRead(mine);
        if (!theirLog || !myLog) {
            return std::unexpected(std::string("the other writer's prayer marks cannot be read"));
        }
        const Log merged = myLog->onTopOf(asRead(base).value_or(Log()), *theirLog);
        if (Records::holdsNoDay(merged)) {
            return std::optional<UserDefaultsValue>();
        }
        return UserDefaultsValue(bytesOf(merged.toJsonText()));
    }

    // An undecodable log gives the empty log; its bytes are copied aside exactly and stay
    // under their own key until the next save replaces or removes them.
    Log loadPrayerLog()
    {
        // The log reads its own text: a tracker of many years is never held whole as a JSON
        // document.
        return read<Log>(
            prayerLogKey, Failure::readPrayerLog,
            [this](const UserDefaultsValue& stored) { keepAside(prayerLogKey, stored); },
            [](const QByteArray& bytes) {
                return Log::fromJsonText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            })
            .value_or(Log());
    }

    // A log without days is not stored: its key is removed.
    StoreOutcome savePrayerLog(const Log& log)
    {
        if (Records::holdsNoDay(log)) {
            return remove(prayerLogKey);
        }
        // The log writes its own text, so a tracker of many years is never built as a JSON
        // document to be saved; it holds no number JSON could not.
        return writeText(prayerLogKey, log.toJsonText());
    }

    // Brings the beads this process counted since it last read the session together with the
    // other writer's count of the same session (`onTopOf` of the session). Anything else (a
    // session started, reset, ended or given another phrase or target on either side, or one of
    // the other writer's that does not read) is no count to add up: the later change, this
    // process's, stands.
    static std::expected<std::optional<UserDefaultsValue>, std::string> mergeTasbih(
        const std::optional<UserDefaultsValue>& base, const std::optional<UserDefaultsValue>& mine,
        const std::optional<UserDefaultsValue>& theirs)
    {
        const auto asRead = [](const std::optional<UserDefaultsValue>& stored) {
            return decoded(stored, [](const QByteArray& bytes) { return Tasbih::fromJson(parsed(bytes), CodingPath{}); });
        };
        const auto baseSession = asRead(base);
        const auto mySession = asRead(mine);
        const auto theirSession = asRead(theirs);
        if (!baseSession || !mySession || !theirSession) {
            return mine;
        }
        const auto counted = mySession->onTopOf(*baseSession, *theirSession);
        if (!counted) {
            return mine;
        }
        if (!Records::isWorthKeeping(*counted)) {
            return std::optional<UserDefaultsValue>();
        }
        return UserDefaultsValue(bytesOf(counted->toJson().dump()));
    }

    // A stored session that is finished or has counted nothing gives none; its key stays until
    // the next save. An undecodable one is copied aside as the other records are: the next save
    // removes or replaces it, and a session the user had counted must not go unseen.
    std::optional<Tasbih> loadTasbih()
    {
        auto session = read<Tasbih>(tasbihSessionKey, Failure::readTasbih,
            [this](const UserDefaultsValue& stored) { keepAside(tasbihSessionKey, stored); });
        if (session && !Records::isWorthKeeping(*session)) {
            return std::nullopt;
        }
        return session;
    }

    // Only a session in progress is stored; otherwise the key is removed.
    StoreOutcome saveTasbih(const std::optional<Tasbih>& session)
    {
        if (!session || !Records::isWorthKeeping(*session)) {
            return remove(tasbihSessionKey);
        }
        return write(tasbihSessionKey, [&session] { return session->toJson(); }, Failure::saveTasbih);
    }
};

// The records the application keeps.
struct ApplicationRecords {
    using Settings = AppSettings;
    using Log = PrayerLog;
    using Tasbih = TasbihSession;
    // A place and a timetable: each means something only whole.
    static constexpr std::array<std::string_view, 2> wholeSettings{"location", "mosqueTimetable"};
    static bool holdsNoDay(const PrayerLog& log) { return log.isEmpty(); }
    // A finished session, or one not yet begun, is not worth bringing back at the next launch.
    static bool isWorthKeeping(const TasbihSession& session) { return session.isInProgress(); }
};

using SettingsStore = BasicSettingsStore<ApplicationRecords>;

// Settings whose timetable is longer than any the import takes (from an earlier version, or
// edited by hand) get the timetable's `maximumTimetableDays` days from `today` on: the
// whole stored record is kept apart first, and the cut record is stored at once, so that no
// later save writes the excess again. Answers that save's outcome; nothing when nothing is cut.
std::optional<StoreOutcome> boundTimetable(SettingsStore& store, AppSettings& settings, LocalDay today);

} // namespace kestrivalon
