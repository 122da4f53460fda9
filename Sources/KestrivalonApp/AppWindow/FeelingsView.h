#pragma once

#include <string>
#include <vector>

#include <QAbstractButton>

#include "AppWindow/AppPage.h"
#include "Design/CrossFade.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class ContentLibrary;
class DigitRoll;
class WidgetFade;
class SystemSearchField;
class ThemedLabel;
struct Feeling;

// The "Quran for feelings" page: the user chooses a feeling (a chip, or typed words matched to the
// feelings) and reads its passages one at a time in a reading card, beside the list of the set
// and a related dua. The chosen feeling is remembered; the position in it is not.
class FeelingsView : public AppPage {
    Q_OBJECT

public:
    FeelingsView(AppModel& model, bool reduceMotion, QWidget* parent = nullptr);

    // How a passage enters and leaves: it slides in from the end of the reading direction moving
    // forward (from its start moving back) while the old one slides the other way, both blurring
    // and fading at the far end; with reduce motion the two only cross-fade.
    struct PassageMotion {
        Look insertion;
        Look removal;
        Movement movement;
    };
    static PassageMotion passageMotion(int direction, bool reduceMotion, bool rightToLeft);
    // The "Closest" row's fade in and out.
    static Movement closestFade();
    // Choosing another feeling: the old reading area fades out while the new one fades in, with
    // the choice's spring (a short ease-out with reduce motion).
    static Movement readingFade(bool reduceMotion);

    std::string selectedID() const;
    void select(const std::string& id);
    int index() const { return m_index; }
    int direction() const { return m_direction; }
    // Moves to the passage at `target` of the chosen feeling; a position outside its passages is
    // ignored.
    void go(int target);
    SystemSearchField* searchField() const { return m_search; }
    // The ids of the "Closest" chips, and whether the row says nothing matched.
    QStringList closestIDs() const { return m_closestIDs; }
    bool showsNoMatch() const { return m_showsNoMatch; }
    QAbstractButton* previousButton() const { return m_previous; }
    QAbstractButton* nextButton() const { return m_next; }
    // The reading card's counter text ("3 of 7"); empty for a feeling without passages.
    QString counterText() const;
    // The passage in place (the one coming in, during a move), and the reading card around it.
    QWidget* shownPassage() const { return m_passage; }
    QWidget* passageCard() const { return m_passageCard; }
    DigitRoll* counterRoll() const { return m_counterRoll; }
    WidgetFade* closestRow() const { return m_closestFade; }
    // The rows of "In this set", in order, and the highlight of each, 0 to 1.
    std::vector<QAbstractButton*> setRows() const;
    std::vector<MovingValue*> setHighlights() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void rebuildTyped();
    void rebuildReading(bool crossFade);
    void showPassage(int previousShown);
    void showPassageCardTop();
    QWidget* readingCard(const Feeling& feeling, const ContentLibrary& library);
    QWidget* passageView(const Feeling& feeling, const ContentLibrary& library, int position);
    QWidget* sideColumn(const Feeling& feeling, const ContentLibrary& library);
    const Feeling* chosenFeeling() const;

    AppModel& m_model;
    bool m_reduceMotion;
    int m_index = 0;
    int m_direction = 1;
    QString m_typed;
    SystemSearchField* m_search = nullptr;
    QWidget* m_closest = nullptr;
    QWidget* m_chips = nullptr;
    QWidget* m_reading = nullptr;
    QWidget* m_passageCard = nullptr;
    QWidget* m_passageArea = nullptr;
    QWidget* m_passage = nullptr;
    QWidget* m_setList = nullptr;
    ThemedLabel* m_counter = nullptr;
    DigitRoll* m_counterRoll = nullptr;
    WidgetFade* m_closestFade = nullptr;
    QAbstractButton* m_previous = nullptr;
    QAbstractButton* m_next = nullptr;
    QWidget* m_contextButton = nullptr;
    QStringList m_closestIDs;
    bool m_showsNoMatch = false;
};

} // namespace kestrivalon
