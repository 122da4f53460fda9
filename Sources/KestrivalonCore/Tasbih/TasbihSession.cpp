/*
 * Keeps a count running through an ordered list of phrases. The position is a phrase index, a
 * count within that phrase and a finished flag; increment moves it bead by bead, totalCount turns
 * it into a single number and moveTo turns such a number back into a position. onTopOf uses that
 * pair to merge two counts that grew from a common base. currentPhrase indexes without a check, so
 * whatever sets the index must leave it on an existing phrase.
 */
#include "Tasbih/TasbihSession.h"
#include "Support/DecimalText.h"
#include "Support/JsonHelpers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrivalon {

namespace {

// Both operands are never negative: counts and targets.
std::int64_t saturatingAdd(std::int64_t lhs, std::int64_t rhs)
{
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    // The room left is compared before adding, because signed overflow is undefined behaviour;
    // with rhs not negative, the subtraction itself cannot overflow.
    return lhs > largest - rhs ? largest : lhs + rhs;
}


} // namespace

TasbihSession::TasbihSession(std::string title, std::vector<Dhikr> phrases)
    : m_title(std::move(title))
    , m_phrases(std::move(phrases))
{
    if (m_phrases.empty()) {
        m_phrases.push_back(Dhikr::subhanAllah());
    }
}

TasbihSession TasbihSession::afterSalah()
{
    return TasbihSession("After salah", {Dhikr::subhanAllah(), Dhikr::alhamdulillah(), Dhikr::allahuAkbar()});
}

TasbihSession TasbihSession::istighfar()
{
    return TasbihSession("Istighfar", {Dhikr::astaghfirullah()});
}

std::optional<TasbihSession> TasbihSession::preset(std::string_view identifier)
{
    if (identifier == "afterSalah") {
        return afterSalah();
    }
    if (identifier == "istighfar") {
        return istighfar();
    }
    return std::nullopt;
}

const std::vector<Dhikr>& TasbihSession::customPhrases()
{
    static const std::vector<Dhikr> phrases{
        Dhikr::subhanAllah(), Dhikr::alhamdulillah(), Dhikr::allahuAkbar(), Dhikr::astaghfirullah()};
    return phrases;
}

TasbihSession TasbihSession::custom(const Dhikr& phrase, std::int64_t count)
{
    const std::int64_t target = std::clamp(count, customCountRange.lowerBound, customCountRange.upperBound);
    // U+00D7 MULTIPLICATION SIGN between spaces.
    std::string title = phrase.transliteration() + " \u00D7 " + decimalText(target);
    return TasbihSession(std::move(title), {Dhikr(phrase.transliteration(), phrase.arabic(), phrase.meaning(), target)});
}

const Dhikr& TasbihSession::currentPhrase() const
{
    return m_phrases[static_cast<std::size_t>(m_phraseIndex)];
}

std::optional<Dhikr> TasbihSession::nextPhrase() const
{
    if (isOnLastPhrase()) {
        return std::nullopt;
    }
    return m_phrases[static_cast<std::size_t>(m_phraseIndex) + 1];
}

bool TasbihSession::isPhraseComplete() const
{
    return !m_isFinished && m_current >= currentPhrase().target();
}

double TasbihSession::phraseProgress() const
{
    return static_cast<double>(m_current) / static_cast<double>(currentPhrase().target());
}

std::int64_t TasbihSession::totalCount() const
{
    std::int64_t total = 0;
    // Phrases before the current one count with their full target. In the after-salah session,
    // index 1 with 5 beads gives 33 + 5 = 38.
    for (std::size_t index = 0; index < static_cast<std::size_t>(m_phraseIndex); ++index) {
        total = saturatingAdd(total, m_phrases[index].target());
    }
    return saturatingAdd(total, m_current);
}

std::int64_t TasbihSession::totalTarget() const
{
    std::int64_t total = 0;
    for (const Dhikr& phrase : m_phrases) {
        total = saturatingAdd(total, phrase.target());
    }
    return total;
}

bool TasbihSession::isInProgress() const
{
    return !m_isFinished && totalCount() > 0;
}

TasbihStep TasbihSession::increment()
{
    if (m_isFinished) {
        return TasbihStep::ignored;
    }
    // The phrase is already full from an earlier tap, so this tap moves on and then falls through
    // to count 1 on the next phrase. After salah, tap 33 completes the first phrase and tap 34
    // lands on index 1 with count 1.
    if (m_current >= currentPhrase().target()) {
        if (isOnLastPhrase()) {
            // Counting never stops here without finishing; only an edited record does. There is
            // no phrase to move on to, so this tap finishes the session.
            m_isFinished = true;
            return TasbihStep::finished;
        }
        ++m_phraseIndex;
        m_current = 0;
    }
    ++m_current;
    // Checked after a move as well, so a next phrase with a target of 1 is completed by the very
    // tap that enters it.
    if (m_current < currentPhrase().target()) {
        return TasbihStep::counted;
    }
    if (isOnLastPhrase()) {
        m_isFinished = true;
        return TasbihStep::finished;
    }
    return TasbihStep::phraseCompleted;
}

void TasbihSession::reset()
{
    m_phraseIndex = 0;
    m_current = 0;
    m_isFinished = false;
}

std::optional<TasbihSession> TasbihSession::onTopOf(const TasbihSession& base, const TasbihSession& other) const
{
    if (!continues(base) || !other.continues(base)) {
        return std::nullopt;
    }
    TasbihSession result = other;
    // The difference cannot be negative, because continues has checked it. With the base at 10
    // beads, this session at 15 and the other at 12, the result stands at 12 + 5 = 17.
    result.moveTo(saturatingAdd(other.totalCount(), totalCount() - base.totalCount()));
    return result;
}

bool TasbihSession::continues(const TasbihSession& base) const
{
    return m_title == base.m_title && m_phrases == base.m_phrases && totalCount() >= base.totalCount();
}

void TasbihSession::moveTo(std::int64_t count)
{
    std::size_t index = 0;
    std::int64_t left = count;
    // Strictly greater, so a phrase that is exactly full stays current, as increment leaves it.
    // With targets 33, 33 and 34, a count of 33 gives index 0 with 33 beads, and 34 gives index 1
    // with 1 bead.
    while (index + 1 < m_phrases.size() && left > m_phrases[index].target()) {
        left -= m_phrases[index].target();
        ++index;
    }
    m_phraseIndex = static_cast<std::int64_t>(index);
    // Beads beyond the whole session are dropped: with those targets, 103 leaves 37 for the last
    // phrase, which is cut to 34 and counts as finished.
    m_current = std::min(left, m_phrases[index].target());
    m_isFinished = index + 1 == m_phrases.size() && left >= m_phrases[index].target();
}

bool TasbihSession::isOnLastPhrase() const
{
    return static_cast<std::size_t>(m_phraseIndex) + 1 >= m_phrases.size();
}

Json TasbihSession::toJson() const
{
    Json phrases = Json::array();
    for (const Dhikr& phrase : m_phrases) {
        phrases.push_back(phrase.toJson());
    }
    Json object = Json::object();
    object["title"] = m_title;
    object["phrases"] = std::move(phrases);
    object["phraseIndex"] = m_phraseIndex;
    object["current"] = m_current;
    object["isFinished"] = m_isFinished;
    return object;
}

TasbihSession TasbihSession::fromJson(const Json& value, const CodingPath& path)
{
    std::string title = json::readMember(value, "title", path, json::string);
    TasbihSession session(std::move(title), json::readMember(value, "phrases", path, json::arrayOf(json::record<Dhikr>)));

    // Taken after construction, when an empty list has already been replaced, so the upper bound
    // is at least 0 and the clamp is valid.
    const auto lastIndex = static_cast<std::int64_t>(session.m_phrases.size()) - 1;
    session.m_phraseIndex
        = std::clamp<std::int64_t>(json::readLenientMember(value, "phraseIndex", json::integer<std::int64_t>).value_or(0), 0, lastIndex);
    // The index has to be clamped first, since currentPhrase uses it to find this upper bound.
    // With three phrases, a stored index of 9 becomes 2.
    session.m_current = std::clamp<std::int64_t>(
        json::readLenientMember(value, "current", json::integer<std::int64_t>).value_or(0), 0, session.currentPhrase().target());
    session.m_isFinished = json::readLenientMember(value, "isFinished", json::boolean).value_or(false);
    return session;
}

} // namespace kestrivalon
