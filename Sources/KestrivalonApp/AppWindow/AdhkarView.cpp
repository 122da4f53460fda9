/*
 * Shows the adhkar page and keeps it in step with the content store, the search field and the
 * chosen chip. A change of the store's state goes through `rebuild`, which lays out the page and
 * fills chips and list; a new query or selection refills only the parts it affects. The list first
 * holds places of estimated height, and `buildCardsInView` turns them into real cards as they come
 * near the view. `m_cards` is shared by both steps: the list fills it in order, and the cards are
 * built from its front on.
 */
#include "AppWindow/AdhkarView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AppWindow/AdhkarCards.h"
#include "AppWindow/AdhkarFilter.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/DeferredCard.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentStore.h"
#include "Content/ContentViews/FlowLayout.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/AccessibleMarks.h"
#include "Design/UiFont.h"
#include "Model/AppModel.h"
#include "Views/SystemSearchField.h"

namespace kestrivalon {

namespace {

// How far below the view the cards are built before they come into it, so that a scroll by the
// wheel or a key finds the next card laid out.
constexpr int adhkarBuildAhead = 400;

} // namespace

AdhkarView::AdhkarView(AppModel& model, std::function<void()> openTasbih, bool reduceMotion, QWidget* parent)
    : AppPage(22, nullptr, parent)
    , m_model(model)
    , m_openTasbih(std::move(openTasbih))
    , m_reduceMotion(reduceMotion)
    , m_search(new SystemSearchField(0))
{
    m_search->setPrompt(QCoreApplication::translate("AdhkarView", "Search", "Placeholder of the adhkar search field"));
    // Screen readers name the field by its prompt, which is all the label it has.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setFixedWidth(240);
    auto* accessory = new QWidget;
    auto* accessoryLayout = new QHBoxLayout(accessory);
    accessoryLayout->setContentsMargins(0, 0, 0, 0);
    accessoryLayout->setSpacing(16);
    accessoryLayout->addWidget(m_search);
    setHeader(new PageHeader(QCoreApplication::translate("AdhkarView", "Adhkar & duas"),
        PageHeader::subtitleLabel(
            QCoreApplication::translate("AdhkarView", "Quran adhkar, each with the hadith that recommends it. Counts start again every day.")),
        accessory));
    // Typing emits both signals, while text set by code emits only `textChanged`. `setQuery`
    // returns early for a query it already has, so the second signal of a keystroke costs nothing.
    connect(m_search, &QLineEdit::textEdited, this, &AdhkarView::setQuery);
    connect(m_search, &QLineEdit::textChanged, this, &AdhkarView::setQuery);
    // The find shortcut puts the keyboard focus into the search field, again on every press, while
    // the page is shown: the focus may be anywhere in the window (the sidebar, or nowhere yet).
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] { m_search->setFocusRequest(++m_focusRequest); });

    ContentStore& store = m_model.content();
    connect(&store, &ContentStore::stateChanged, this, &AdhkarView::rebuild);
    // Any change can bring or remove the favourites chip, so the chips are made again. The list
    // depends on the favourites only while it shows them, and a search overrides that selection,
    // so otherwise the cards stay as they are.
    connect(&store, &ContentStore::favouritesChanged, this, [this] {
        if (const ContentLibrary* library = m_model.content().state().library()) {
            rebuildChips(*library);
            if (m_selection == AdhkarFilter::favouritesID && !AdhkarFilter::isSearching(m_query)) {
                rebuildList(*library);
            }
        }
    });
    // A scroll builds the cards it brings near at once, before they are drawn; a new size of the
    // page (a taller window, a card folded) may bring some near too.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &AdhkarView::buildCardsInView);
    widget()->installEventFilter(this);
    viewport()->installEventFilter(this);
    // The card after the one with the keyboard focus is built, so that Tab goes on to it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the application's widgets.
        if (now && m_list && m_list->isAncestorOf(now)) {
            buildCardsInView();
        }
    });
    // The store may hold its content already, in which case no state change would come to fill the
    // page.
    rebuild();
}

void AdhkarView::showEvent(QShowEvent* event)
{
    AppPage::showEvent(event);
    // Spontaneous show events come from the window system, such as a minimised window restored;
    // only a show from within the application asks for loading and the new day. The cards are
    // looked after in both cases, since a list filled while hidden has none built yet.
    if (!event->spontaneous()) {
        m_model.content().loadIfNeeded();
        m_model.content().startNewDayIfNeeded();
    }
    buildCardsInView();
}

bool AdhkarView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == widget() || watched == viewport()) && event->type() == QEvent::Resize) {
        // The build is put off because it runs pending layouts itself, and a resize often arrives
        // in the middle of one.
        buildCardsInViewLater();
    }
    return AppPage::eventFilter(watched, event);
}

void AdhkarView::select(const std::string& id)
{
    if (id == m_selection) {
        return;
    }
    // The choice is kept even before the content is loaded: `rebuild` picks a default only for an
    // empty selection.
    m_selection = id;
    if (const ContentLibrary* library = m_model.content().state().library()) {
        // The chips stay, so that the selection eases from one to the other.
        showSelectedChip();
        rebuildList(*library);
    }
}

void AdhkarView::setQuery(const QString& query)
{
    if (query == m_query) {
        return;
    }
    const bool wasSearching = AdhkarFilter::isSearching(m_query);
    m_query = query;
    if (const ContentLibrary* library = m_model.content().state().library()) {
        // The chips change only when a search begins or ends. Going from "fa" to "fat" leaves them
        // alone, and so does a query of blanks, which does not count as a search.
        if (wasSearching != AdhkarFilter::isSearching(m_query)) {
            rebuildChips(*library);
        }
        rebuildList(*library);
    }
}

void AdhkarView::rebuild()
{
    clearBlocks();
    // The pointers must not outlast the blocks just cleared. While the content is loading or has
    // failed they stay null, which the other methods check before they touch chips, list or
    // information line. `m_selection` and `m_query` are kept, so a reload comes back to the same
    // choice.
    m_chips = m_list = m_information = nullptr;
    // With no identity to match, the next list counts as a new one and plays its entrance.
    m_listIdentity.clear();
    m_entryIDs.clear();
    m_cards.clear();
    const ContentStore::State& state = m_model.content().state();
    switch (state.kind()) {
    case ContentStore::State::Kind::idle:
    case ContentStore::State::Kind::loading: addBlock(new ContentLoadingView); return;
    case ContentStore::State::Kind::failed:
        addBlock(new ContentUnavailableView(QCoreApplication::translate("AdhkarView", "Adhkar couldn't load"), QStringLiteral("exclamationmark.triangle"),
            QString::fromStdString(state.failure())));
        return;
    case ContentStore::State::Kind::loaded: break;
    }
    const ContentLibrary& library = *state.library();
    if (m_selection.empty()) {
        const std::optional<PrayerStatus>& status = m_model.status();
        const std::optional<PrayerName> current
            = status && status->current ? std::optional(status->current->prayer) : std::nullopt;
        m_selection = AdhkarFilter::defaultCategory(library, current, m_model.ramadan().has_value());
    }
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    m_chips = new QWidget(content);
    new FlowLayout(8, 8, m_chips);
    layout->addWidget(m_chips);
    m_list = new QWidget(content);
    auto* list = new QVBoxLayout(m_list);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    layout->addWidget(m_list);
    m_information = new QWidget(content);
    auto* information = new QHBoxLayout(m_information);
    information->setContentsMargins(0, 0, 0, 0);
    information->setSpacing(6);
    auto* icon = new SymbolButton(QStringLiteral("info.circle"), 12, AppTheme::tertiaryText, QSize(14, 14), m_information);
    // The button serves only as a picture here: clicks pass through it, Tab skips it and screen
    // readers do not hear of it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(icon);
    information->addWidget(icon, 0, Qt::AlignTop);
    auto* note = new ThemedLabel(QCoreApplication::translate("AdhkarView", "Duas from the Sunnah show the Arabic of their hadith. The translation comes after "
                                    "our scholar checks one; the full hadith opens on %1.")
                                     .arg(QLatin1String(ReadingText::hadithSiteName)),
        UiFont::font(12), AppTheme::tertiaryText, m_information);
    note->setWordWrap(true);
    information->addWidget(note, 1);
    layout->addWidget(m_information);
    layout->addWidget(new ContentSourcesFooter(library, content));
    // The content joins the page before the list is filled, because `rebuildList` builds cards at
    // once only if `m_list` is visible, which it cannot be inside a widget that is not shown.
    addBlock(content);
    rebuildChips(library);
    rebuildList(library);
}

void AdhkarView::rebuildChips(const ContentLibrary& library)
{
    if (!m_chips) {
        return;
    }
    discardItems(m_chips->layout());
    // A search runs over all categories, so no chip would describe its results.
    m_chips->setVisible(!AdhkarFilter::isSearching(m_query));
    for (const AdhkarFilter::Chip& chip :
        AdhkarFilter::chips(library, !m_model.content().favourites().empty())) {
        auto* button = new FilterChip(chip.title, chip.id == m_selection, AppTheme::accent, false, m_chips);
        // The object name carries the chip's id; `showSelectedChip` and `chipIDs` read it back
        // from there.
        button->setObjectName(QString::fromStdString(chip.id));
        connect(button, &QAbstractButton::clicked, this, [this, id = chip.id] { select(id); });
        m_chips->layout()->addWidget(button);
    }
    showSelectedChip();
}

void AdhkarView::showSelectedChip()
{
    if (!m_chips) {
        return;
    }
    for (FilterChip* chip : m_chips->findChildren<FilterChip*>()) {
        const bool selected = chip->objectName().toStdString() == m_selection;
        chip->setSelected(selected);
        chip->setAccessibleDescription(selected ? QCoreApplication::translate("AdhkarView", "Selected") : QString());
    }
}

void AdhkarView::rebuildList(const ContentLibrary& library)
{
    if (!m_list) {
        return;
    }
    discardItems(m_list->layout());
    m_cards.clear();
    const bool searching = AdhkarFilter::isSearching(m_query);
    const std::vector<AdhkarEntry> entries
        = AdhkarFilter::filteredEntries(library, m_query, m_selection, m_model.content().favourites());
    // Every search shares one identity, so typing further letters does not replay the entrance,
    // and neither does a favourite removed from the favourites list. Moving from "sleep" to a
    // search, or to another category, does.
    const std::string identity = searching ? std::string("search") : m_selection;
    m_entering = identity != m_listIdentity;
    m_listIdentity = identity;
    m_entryIDs.clear();
    if (entries.empty()) {
        m_list->layout()->addWidget(new EmptySearchView(AdhkarFilter::trimmedQuery(m_query), m_list));
    }
    const AdhkarCardOptions options{
        .accent = AppTheme::accent,
        .showsCategory = searching || m_selection == AdhkarFilter::favouritesID,
        .reduceMotion = m_reduceMotion,
        .startTasbih =
            [this](const std::string& preset) {
                m_model.startTasbih(preset, false);
                if (m_openTasbih) {
                    m_openTasbih();
                }
            },
    };
    for (const AdhkarEntry& entry : entries) {
        // The card is made later, perhaps only after much scrolling, and `entry` and `library`
        // still refer to the store's content then. The library must therefore stay in place until
        // `rebuild` has dropped these cards. The extent is worked out once here, so a new width
        // needs no second look at the content.
        auto* card = new DeferredCard(
            [entry, &library, this, options] { return makeAdhkarCard(entry, library, m_model.content(), options); },
            [extent = AdhkarCardText::Extent::of(entry, library, options.showsCategory)](int width) {
                return AdhkarCardText::estimatedHeight(extent, width);
            },
            m_list);
        m_list->layout()->addWidget(card);
        m_cards.push_back(card);
        m_entryIDs.append(QString::fromStdString(entry.item->id));
    }
    if (m_information) {
        m_information->setVisible(AdhkarFilter::hasLinkEntries(entries));
    }
    // For a hidden page the building waits for `showEvent`, and `m_entering` stays set until then,
    // so the entrance still plays.
    if (m_list->isVisible()) {
        // On screen the places show at once, so that the layout below measures them.
        for (DeferredCard* card : m_cards) {
            card->show();
        }
        buildCardsInView();
    }
}

void AdhkarView::buildCardsInView()
{
    // Running layouts and moving the scroll bar below can call this method again through its own
    // connections; the flag turns those calls away.
    if (m_buildingCards || !m_list || !m_list->isVisible()) {
        return;
    }
    m_buildingCards = true;
    // Cards are built from the first on without gaps, so this count is also the index of the first
    // one not built.
    int built = static_cast<int>(std::ranges::count_if(m_cards, &DeferredCard::isBuilt));
    // The card at the top of the view, and where it stood: a scroll that jumped over estimates
    // builds cards above it, and the view follows it rather than the estimates' error.
    const DeferredCard* anchor = nullptr;
    int anchorTop = 0;
    // A built card is seldom exactly as high as its estimate, so the places below it move. Each
    // pass lays out, measures again and builds what is now needed, until nothing more is.
    for (;;) {
        // The places stand where the layouts put them once the pending layouts have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (anchor) {
            verticalScrollBar()->setValue(
                verticalScrollBar()->value() + anchor->mapTo(viewport(), QPoint(0, 0)).y() - anchorTop);
        }
        std::vector<int> tops;
        tops.reserve(m_cards.size());
        for (const DeferredCard* card : m_cards) {
            tops.push_back(card->mapTo(viewport(), QPoint(0, 0)).y());
        }
        const QWidget* focus = QApplication::focusWidget();
        const auto focused = std::ranges::find_if(
            m_cards, [focus](const DeferredCard* card) { return focus && card->isAncestorOf(focus); });
        const int height = viewport()->height();
        const int needed = DeferredCard::neededCount(tops, height, adhkarBuildAhead,
            focused == m_cards.end() ? -1 : static_cast<int>(focused - m_cards.begin()));
        if (needed <= built) {
            break;
        }
        // Picks the last card whose top is at or above the view's upper edge. With tops of -300,
        // -40 and 160 that is the second, with `anchorTop` -40. If the cards built above push it
        // to 60, the next pass scrolls on by 60 + 40 = 100 and it stands at -40 again.
        const auto above = std::ranges::find_if(tops, [](int top) { return top > 0; });
        if (above != tops.begin()) {
            anchor = m_cards[static_cast<std::size_t>(above - tops.begin() - 1)];
            anchorTop = *(above - 1);
        }
        for (int index = built; index < needed; ++index) {
            // The list's entrance plays for the cards on screen; the others are simply there
            // when they are scrolled to.
            const bool enters = m_entering && tops[static_cast<std::size_t>(index)] < height;
            m_cards[static_cast<std::size_t>(index)]->build([this, enters, index](QWidget* card) {
                if (enters) {
                    StaggeredAppear::apply(card, index, m_reduceMotion);
                }
            });
        }
        built = needed;
    }
    // Cards built by later scrolls belong to the same list and come without an entrance.
    m_entering = false;
    m_buildingCards = false;
}

void AdhkarView::buildCardsInViewLater()
{
    if (m_buildPending) {
        return;
    }
    // Several resizes before the event loop runs share one build. The flag is cleared before
    // building, so that a resize the build itself causes can queue another.
    m_buildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_buildPending = false;
            buildCardsInView();
        },
        Qt::QueuedConnection);
}

QStringList AdhkarView::chipIDs() const
{
    QStringList ids;
    // `isHidden` tells whether the chips were hidden themselves, as during a search, and not
    // whether the page is on screen, so the answer also holds for a page not shown.
    if (m_chips && !m_chips->isHidden()) {
        for (const FilterChip* chip : m_chips->findChildren<FilterChip*>()) {
            ids.append(chip->objectName());
        }
    }
    return ids;
}

QStringList AdhkarView::entryIDs() const
{
    return m_entryIDs;
}

bool AdhkarView::showsInformationLine() const
{
    return m_information && !m_information->isHidden();
}

} // namespace kestrivalon
