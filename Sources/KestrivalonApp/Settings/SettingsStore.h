#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QStringList>

#include "Model/AppSettings.h"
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
template <class Records>
concept SettingsStoreRecords = StoredRecord<typename Records::Settings> && StoredRecord<typename Records::Log>
    && StoredRecord<typename Records::Tasbih> && std::default_initializable<typename Records::Settings>
    && std::default_initializable<typename Records::Log>
    && requires(const typename Records::Log& log, const typename Records::Tasbih& session, std::string_view text) {
           { Records::Log::fromJsonText(text) } -> std::convertible_to<typename Records::Log>;
           { log.toJsonText() } -> std::convertible_to<std::string>;
           { Records::holdsNoDay(log) } -> std::convertible_to<bool>;
           { Records::isWorthKeeping(session) } -> std::convertible_to<bool>;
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

    // Whether a load of this store kept an unreadable record aside.
    bool hasKeptAside() const { return m_keptAside; }
    // Keeps the stored settings aside as they are, as an unreadable record is, and logs why: the
    // caller is about to store a part of them, the rest being beyond what the program keeps.
    void keepSettingsAside(const std::string& reason);
    // Where records were kept apart from the store, for the user.
    const QStringList& keptApartAt() const { return m_keptApartAt; }

protected:
    enum class Failure { readSettings, boundSettings, saveSettings, readPrayerLog, savePrayerLog, readTasbih, saveTasbih };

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
    // 2). A backup is never overwritten, and a record already kept aside is not kept twice.
    void keepAside(std::string_view key, const UserDefaultsValue& stored);

private:
    static Json parsed(const QByteArray& bytes);
    static void log(Failure failure, const std::exception& error);

    UserDefaults& m_defaults;
    bool m_keptAside = false;
    QStringList m_keptApartAt;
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
    }

    // The stored settings; the defaults when there are none (silently) or they do not decode.
    // Undecodable bytes are copied aside and stay under their own key until the next save.
    Settings load()
    {
        return read<Settings>(appSettingsKey, Failure::readSettings,
            [this](const UserDefaultsValue& stored) { keepAside(appSettingsKey, stored); })
            .value_or(Settings());
    }

    // Each save answers what became of the record: `refused` leaves the stored one as it was.
    StoreOutcome save(const Settings& settings)
    {
        return write(appSettingsKey, [&settings] { return settings.toJson(); }, Failure::saveSettings);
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
