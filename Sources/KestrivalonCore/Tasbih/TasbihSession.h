#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Json.h"
#include "Tasbih/Dhikr.h"

namespace kestrivalon {

// What one tap did.
enum class TasbihStep { counted, phraseCompleted, finished, ignored };

// One run of counting dhikr: the phrases in order and how far the count has got. There is
// always at least one phrase, the index always points at one of them and the count never
// passes that phrase's target, however the session was built or decoded.
class TasbihSession {
public:
    struct CountRange {
        std::int64_t lowerBound;
        std::int64_t upperBound;
    };
    // The counts a custom session may be given.
    static constexpr CountRange customCountRange{1, 10'000};

    // An empty list of phrases counts SubhanAllah instead.
    TasbihSession(std::string title, std::vector<Dhikr> phrases);

    // SubhanAllah 33, Alhamdulillah 33, Allahu Akbar 34.
    static TasbihSession afterSalah();
    // Astaghfirullah 100.
    static TasbihSession istighfar();
    // "afterSalah" or "istighfar", exactly; nothing for any other identifier.
    static std::optional<TasbihSession> preset(std::string_view identifier);
    // The phrases offered for a custom session.
    static const std::vector<Dhikr>& customPhrases();
    // The phrase alone, counted `count` times (clamped into customCountRange), titled as in
    // "SubhanAllah × 250". The phrase's own target is not used.
    static TasbihSession custom(const Dhikr& phrase, std::int64_t count);

    const std::string& title() const { return m_title; }
    const std::vector<Dhikr>& phrases() const { return m_phrases; }
    std::int64_t phraseIndex() const { return m_phraseIndex; }
    std::int64_t current() const { return m_current; }
    bool isFinished() const { return m_isFinished; }

    const Dhikr& currentPhrase() const;
    // Nothing on the last phrase.
    std::optional<Dhikr> nextPhrase() const;
    // The current phrase has reached its target and the session is not finished.
    bool isPhraseComplete() const;
    // The current count as a fraction of the current phrase's target.
    double phraseProgress() const;
    // Beads counted so far and beads in the whole session. Both stop at the largest 64-bit
    // integer instead of overflowing when the targets are absurdly large.
    std::int64_t totalCount() const;
    std::int64_t totalTarget() const;
    // Counting has begun and not yet ended.
    bool isInProgress() const;

    // One bead. A completed phrase stays at its full count until the next tap, which moves
    // on to the next phrase and already counts 1 there.
    TasbihStep increment();
    // Back to the first bead of the first phrase; title and phrases stay.
    void reset();

    // Two counts of one session brought together: the beads this session counted since `base`
    // added to `other`, when both went on from `base` by counting alone (the same title and
    // phrases, and no fewer beads). Nothing when either did anything else (a reset, another
    // session, another phrase or target), for which there is nothing to add up.
    std::optional<TasbihSession> onTopOf(const TasbihSession& base, const TasbihSession& other) const;

    // "title", "phrases", "phraseIndex", "current", "isFinished", always all, in that order.
    Json toJson() const;
    // "title" and "phrases" are required and fail the whole record; the counters are read
    // leniently and clamped into range, so a decoded session is always one that can be counted.
    static TasbihSession fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const TasbihSession&, const TasbihSession&) = default;

private:
    bool isOnLastPhrase() const;
    // Goes on from `base` by counting alone.
    bool continues(const TasbihSession& base) const;
    // Where counting `count` beads from the start leads, a completed phrase staying at its
    // full count; finished at the last bead.
    void moveTo(std::int64_t count);

    std::string m_title;
    std::vector<Dhikr> m_phrases;
    std::int64_t m_phraseIndex = 0;
    std::int64_t m_current = 0;
    bool m_isFinished = false;
};

} // namespace kestrivalon
