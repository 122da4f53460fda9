#include "Settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <QLoggingCategory>
#include <QString>

#include "Support/DecimalText.h"
#include "Timetable/MosqueTimetableBound.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcSettingsStore, "kestrivalon.settings")

} // namespace

StoreOutcome SettingsStoreBase::write(std::string_view key, const std::function<Json()>& encode, Failure failure)
{
    std::string text;
    try {
        const Json encoded = encode();
        // JSON has no NaN or infinity and the writer would put null in their place: the record
        // would be saved and the value holding the number (the place, say) lost at the next
        // read. So such a number fails the encoding, and the previous record stays.
        if (const auto found = json::findNonFiniteNumber(encoded)) {
            const double number = found->value;
            const char* const name = std::isnan(number) ? "NaN" : number > 0 ? "infinity" : "-infinity";
            throw std::invalid_argument(found->path.text() + ": Unable to encode " + name + " directly in JSON.");
        }
        text = encoded.dump();
    } catch (const std::exception& error) {
        log(failure, error);
        return StoreOutcome::refused;
    }
    return writeText(key, text);
}

StoreOutcome SettingsStoreBase::writeText(std::string_view key, std::string_view text)
{
    return m_defaults.set(QByteArray(text.data(), static_cast<qsizetype>(text.size())), key);
}

StoreOutcome SettingsStoreBase::remove(std::string_view key)
{
    return m_defaults.removeObject(key);
}

void SettingsStoreBase::keepSettingsAside(const std::string& reason)
{
    const auto stored = m_defaults.object(appSettingsKey);
    if (!stored) {
        return;
    }
    // A record read only in part is kept whole here too: the settings it could not give are named.
    std::vector<std::string> reset;
    if (m_unkept && *stored == UserDefaultsValue(m_unkept->stored)) {
        reset = std::move(m_unkept->keys);
    }
    m_unkept.reset();
    // Apart from the store, where no later save writes the whole record again; only where that
    // cannot be had, among the store's keys as an unreadable record is.
    if (const auto where = m_defaults.keepApart(appSettingsKey, *stored)) {
        m_notice.add(StorageNotice{.keptAside = true, .copies = {KeptCopy{*where, {}}}, .resetSettings = reset});
        log(Failure::boundSettings, std::length_error(reason + "; the whole record is at " + where->toStdString()));
        return;
    }
    log(Failure::boundSettings, std::length_error(reason));
    keepAside(appSettingsKey, *stored, reset);
}

StoreOutcome SettingsStoreBase::keepAside(
    std::string_view key, const UserDefaultsValue& stored, const std::vector<std::string>& reset)
{
    const std::string first = std::string(key) + ".unreadable";
    for (int number = 1;; ++number) {
        const std::string backupKey = number == 1 ? first : first + "." + decimalText(number);
        const auto kept = m_defaults.object(backupKey);
        if (!kept) {
            const StoreOutcome outcome = m_defaults.set(stored, backupKey);
            noteCopy(backupKey, outcome, reset);
            return outcome;
        }
        if (*kept == stored) {
            noteCopy(backupKey, StoreOutcome::saved, reset);
            return StoreOutcome::saved;
        }
    }
}

void SettingsStoreBase::noteCopy(std::string_view key, StoreOutcome outcome, const std::vector<std::string>& reset)
{
    StorageNotice notice{.keptAside = true, .resetSettings = reset};
    if (outcome == StoreOutcome::saved) {
        notice.copies.push_back(KeptCopy{m_defaults.location(), QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))});
    } else {
        // Held in memory only until a later write carries it: no place to name yet.
        notice.notSaved = true;
    }
    m_notice.add(notice);
}

void SettingsStoreBase::noteUnkeptSettings(
    const QByteArray& stored, const Json& record, const std::vector<std::string>& passedOver)
{
    std::vector<std::string> keys;
    Json values = Json::object();
    bool keptAlready = true;
    for (const auto& [key, value] : record.items()) {
        if (std::ranges::find(passedOver, key) != passedOver.end()) {
            keys.push_back(key);
            values[key] = value;
            const auto kept = m_keptAsideValues.find(key);
            keptAlready = keptAlready && kept != m_keptAsideValues.end() && *kept == value;
        }
    }
    if (keys.empty() || keptAlready) {
        m_unkept.reset();
        return;
    }
    std::string names;
    for (const std::string& key : keys) {
        names += (names.empty() ? "" : ", ") + key;
    }
    log(Failure::readPartOfSettings, std::invalid_argument(names));
    m_unkept = UnkeptSettings{stored, std::move(keys), std::move(values)};
}

StoreOutcome SettingsStoreBase::keepUnkeptSettingsAside()
{
    if (!m_unkept) {
        return StoreOutcome::saved;
    }
    // Only while the store holds the record as it was read: another writer's replaced it otherwise.
    if (const auto stored = m_defaults.object(appSettingsKey); stored && *stored == UserDefaultsValue(m_unkept->stored)) {
        if (const StoreOutcome kept = keepAside(appSettingsKey, *stored, m_unkept->keys); kept != StoreOutcome::saved) {
            return kept;
        }
        m_keptAsideValues.update(m_unkept->values);
    }
    m_unkept.reset();
    return StoreOutcome::saved;
}

std::optional<StoreOutcome> boundTimetable(SettingsStore& store, AppSettings& settings, LocalDay today)
{
    std::optional<MosqueTimetable>& timetable = settings.mosqueTimetable;
    if (!timetable || timetable->days.size() <= maximumTimetableDays) {
        return std::nullopt;
    }
    store.keepSettingsAside("the mosque timetable holds " + decimalText(timetable->days.size()) + " days, more than the "
        + decimalText(maximumTimetableDays) + " that are kept");
    *timetable = keepingAtMost(*timetable, maximumTimetableDays, today);
    return store.save(settings);
}

Json SettingsStoreBase::parsed(const QByteArray& bytes)
{
    return json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SettingsStoreBase::log(Failure failure, const std::exception& error)
{
    QString format;
    switch (failure) {
    case Failure::readSettings:
        format = QStringLiteral("Kestrivalon: could not read saved settings (%1). Using defaults.");
        break;
    case Failure::readPartOfSettings:
        format = QStringLiteral("Kestrivalon: could not read some saved settings (%1). Using their defaults and "
                                "keeping the record as saved aside.");
        break;
    case Failure::boundSettings:
        format = QStringLiteral("Kestrivalon: the saved settings hold more than is kept (%1). Kept a backup.");
        break;
    case Failure::saveSettings:
        format = QStringLiteral("Kestrivalon: could not save settings (%1).");
        break;
    case Failure::readPrayerLog:
        format = QStringLiteral("Kestrivalon: could not read the saved prayer marks (%1). Kept a backup.");
        break;
    case Failure::savePrayerLog:
        format = QStringLiteral("Kestrivalon: could not save the prayer marks (%1).");
        break;
    case Failure::readTasbih:
        format = QStringLiteral("Kestrivalon: could not read the saved tasbih (%1). Kept a backup.");
        break;
    case Failure::saveTasbih:
        format = QStringLiteral("Kestrivalon: could not save the tasbih (%1).");
        break;
    }
    qCWarning(lcSettingsStore).noquote() << format.arg(QString::fromUtf8(error.what()));
}

} // namespace kestrivalon
