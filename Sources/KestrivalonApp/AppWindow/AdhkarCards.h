#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QWidget>

#include "AppWindow/AdhkarFilter.h"
#include "Design/AdaptiveColor.h"
#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"

class QVBoxLayout;

namespace kestrivalon {

class ContentLibrary;
class ContentStore;
class CurveAnimation;
class SymbolButton;

// The daily counter of a dhikr said several times a day: a ring with the count and the target,
// and a button to start again once something was counted.
class RepeatCounter : public QWidget {
    Q_OBJECT

public:
    RepeatCounter(const AdhkarItem& item, ContentStore& store, AdaptiveColor accent, bool reduceMotion,
        QWidget* parent = nullptr);

    // How the counter moves: a press (the ring), the digits' roll, the check mark coming in from a
    // scale, and "Start again" coming and going.
    struct Motions {
        Movement press;
        DigitRoll::Style digits;
        Movement check;
        double checkFrom = 0.6;
        Movement startAgain;
        Look startAgainFrom;
    };
    static Motions motions(bool reduceMotion);

    // Count, target and whether the item is done, as shown.
    std::int64_t shownCount() const;
    bool isDone() const;
    QAbstractButton* countButton() const { return m_count; }
    QAbstractButton* startAgainButton() const;
    // "3/7", or nothing once done.
    static QString digits(std::int64_t shown, std::int64_t target);
    DigitRoll* digitRoll() const;
    // 0 while the digits show, 1 once the check mark is in.
    MovingValue* checkMark() const;

private:
    void refresh(bool animated);
    void showRing();

    AdhkarItem m_item;
    ContentStore& m_store;
    AdaptiveColor m_accent;
    bool m_reduceMotion;
    QAbstractButton* m_count;
    SymbolButton* m_startAgain;
    CurveAnimation* m_progress;
    std::int64_t m_lastShown = 0;
    bool m_startAgainShown = false;
};

// The card of one adhkar entry, by the item's kind: Quran passages with a favourite star, copy and
// counter; a tasbih dhikr with its start button; or a dua known by its hadith, with its Arabic and
// a link to its page.
struct AdhkarCardOptions {
    AdaptiveColor accent;
    bool showsCategory = false;
    bool reduceMotion = false;
    // Starts the tasbih preset of the given id.
    std::function<void(const std::string&)> startTasbih;
};
QWidget* makeAdhkarCard(
    const AdhkarEntry& entry, const ContentLibrary& library, ContentStore& store, const AdhkarCardOptions& options);

// A Quran card's passage texts: the reference line ("Quran 2:255 · 2:285-286") and the number of
// verses a passage shows (its first 4 when it has 7 or more and the card is not expanded).
namespace AdhkarCardText {
QString referenceLine(const std::vector<VerseRange>& refs);
QString copiedReference(const std::vector<VerseRange>& refs);
bool isLong(std::size_t verseCount);
std::size_t shownVerses(std::size_t verseCount, bool expanded);

// What a card's height is estimated from before it is built: its kind and how much it says.
struct Extent {
    AdhkarItem::Kind::Case kind = AdhkarItem::Kind::Case::link;
    bool showsCategory = false;
    // A Quran card's passages, and the characters of the Arabic and of the translation they
    // show folded.
    std::size_t passages = 0;
    std::size_t arabicCharacters = 0;
    std::size_t translationCharacters = 0;
    // The characters of the hadith's Arabic (none without it); `instruction` when it says what to
    // do, which brings a note above it.
    std::size_t hadithCharacters = 0;
    bool instruction = false;

    static Extent of(const AdhkarEntry& entry, const ContentLibrary& library, bool showsCategory);
};
// An estimate of the card's height at a width, from its extent alone: the height its place in the
// list keeps (`DeferredCard`) until the card is built and lays itself out.
int estimatedHeight(const Extent& extent, int width);
} // namespace AdhkarCardText

// The Quran card, exposed for tests: its passages fold and unfold together.
class QuranAdhkarCard : public QWidget {
    Q_OBJECT

public:
    QuranAdhkarCard(const AdhkarEntry& entry, const ContentLibrary& library, ContentStore& store,
        const AdhkarCardOptions& options, QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    // Folds or unfolds the passages; on screen their height moves from the old to the new.
    void setExpanded(bool expanded);
    static Movement expandMotion(bool reduceMotion);
    // The height shown while the passages fold or unfold.
    MovingValue* unfoldingHeight() const;
    // The verses the passages show now, all passages together.
    std::size_t shownVerseCount() const { return m_shownVerses; }
    QAbstractButton* favouriteButton() const;
    QAbstractButton* copyButton() const;

private:
    void buildPassages();

    AdhkarEntry m_entry;
    const ContentLibrary& m_library;
    ContentStore& m_store;
    AdhkarCardOptions m_options;
    bool m_expanded = false;
    std::size_t m_shownVerses = 0;
    QWidget* m_passages = nullptr;
    QWidget* m_unfolding = nullptr;
    SymbolButton* m_favourite = nullptr;
    QAbstractButton* m_copy = nullptr;
};

} // namespace kestrivalon
