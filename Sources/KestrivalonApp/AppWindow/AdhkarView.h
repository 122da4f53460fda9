#pragma once

#include <functional>
#include <string>

#include "AppWindow/AppPage.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class DeferredCard;
class ContentLibrary;
class SystemSearchField;

// The "Adhkar & duas" page: the content's adhkar one category at a time (or the favourites),
// chosen with a row of chips, as cards; a search in the header runs over every entry.
class AdhkarView : public AppPage {
    Q_OBJECT

public:
    AdhkarView(AppModel& model, std::function<void()> openTasbih, bool reduceMotion, QWidget* parent = nullptr);

    const std::string& selection() const { return m_selection; }
    // Selects a chip, as a click on it does.
    void select(const std::string& id);
    QString query() const { return m_query; }
    SystemSearchField* searchField() const { return m_search; }
    int searchFocusRequest() const { return m_focusRequest; }
    // The ids of the chips shown (none while searching) and of the entries listed.
    QStringList chipIDs() const;
    QStringList entryIDs() const;
    bool showsInformationLine() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setQuery(const QString& query);
    void rebuild();
    void rebuildChips(const ContentLibrary& library);
    // Marks the chip of the selected category, for the eye and for accessibility.
    void showSelectedChip();
    void rebuildList(const ContentLibrary& library);
    // Builds the cards that have come near the view, and every card before them.
    void buildCardsInView();
    // Does so once the loop turns, after a change of the page's size.
    void buildCardsInViewLater();

    AppModel& m_model;
    std::function<void()> m_openTasbih;
    bool m_reduceMotion;
    std::string m_selection;
    QString m_query;
    int m_focusRequest = 0;
    SystemSearchField* m_search;
    QWidget* m_chips = nullptr;
    QWidget* m_list = nullptr;
    QWidget* m_information = nullptr;
    // The list's identity: "search" while searching, else the selection. A new identity plays
    // the cards' entrance again.
    std::string m_listIdentity;
    QStringList m_entryIDs;
    // The listed entries' places, each built as it comes near the view.
    std::vector<DeferredCard*> m_cards;
    // The cards built first after a new list play its entrance, those on screen only.
    bool m_entering = false;
    bool m_buildingCards = false;
    bool m_buildPending = false;
};

} // namespace kestrivalon
