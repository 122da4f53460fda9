#include "AppWindow/AdhkarView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "AppWindow/AdhkarCards.h"
#include "AppWindow/AdhkarFilter.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/ThemedLabel.h"
#include "Content/ContentStore.h"
#include "Content/ContentViews/FlowLayout.h"
#include "Content/ContentViews/ReadingViews.h"
#include "Design/UiFont.h"
#include "Model/AppModel.h"
#include "Views/SystemSearchField.h"

namespace kestrivalon {

namespace {


} // namespace

AdhkarView::AdhkarView(AppModel& model, std::function<void()> openTasbih, bool reduceMotion, QWidget* parent)
    : AppPage(22, nullptr, parent)
    , m_model(model)
    , m_openTasbih(std::move(openTasbih))
    , m_reduceMotion(reduceMotion)
    , m_search(new SystemSearchField(0))
{
    m_search->setPrompt(QCoreApplication::translate("AdhkarView", "Search", "Placeholder of the adhkar search field"));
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
    connect(m_search, &QLineEdit::textEdited, this, &AdhkarView::setQuery);
    connect(m_search, &QLineEdit::textChanged, this, &AdhkarView::setQuery);
    // The find shortcut puts the keyboard focus into the search field, again on every press, while
    // the page is shown: the focus may be anywhere in the window (the sidebar, or nowhere yet).
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] { m_search->setFocusRequest(++m_focusRequest); });

    ContentStore& store = m_model.content();
    connect(&store, &ContentStore::stateChanged, this, &AdhkarView::rebuild);
    connect(&store, &ContentStore::favouritesChanged, this, [this] {
        if (const ContentLibrary* library = m_model.content().state().library()) {
            rebuildChips(*library);
            if (m_selection == AdhkarFilter::favouritesID && !AdhkarFilter::isSearching(m_query)) {
                rebuildList(*library);
            }
        }
    });
    rebuild();
}

void AdhkarView::showEvent(QShowEvent* event)
{
    AppPage::showEvent(event);
    if (!event->spontaneous()) {
        m_model.content().loadIfNeeded();
        m_model.content().startNewDayIfNeeded();
    }
}

void AdhkarView::select(const std::string& id)
{
    if (id == m_selection) {
        return;
    }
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
        if (wasSearching != AdhkarFilter::isSearching(m_query)) {
            rebuildChips(*library);
        }
        rebuildList(*library);
    }
}

void AdhkarView::rebuild()
{
    clearBlocks();
    m_chips = m_list = m_information = nullptr;
    m_listIdentity.clear();
    m_entryIDs.clear();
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
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFocusPolicy(Qt::NoFocus);
    information->addWidget(icon, 0, Qt::AlignTop);
    auto* note = new ThemedLabel(QCoreApplication::translate("AdhkarView", "Duas from the Sunnah show the Arabic of their hadith. The translation comes after "
                                    "our scholar checks one; the full hadith opens on %1.")
                                     .arg(QLatin1String(ReadingText::hadithSiteName)),
        UiFont::font(12), AppTheme::tertiaryText, m_information);
    note->setWordWrap(true);
    information->addWidget(note, 1);
    layout->addWidget(m_information);
    layout->addWidget(new ContentSourcesFooter(library, content));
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
    m_chips->setVisible(!AdhkarFilter::isSearching(m_query));
    for (const AdhkarFilter::Chip& chip :
        AdhkarFilter::chips(library, !m_model.content().favourites().empty())) {
        auto* button = new FilterChip(chip.title, chip.id == m_selection, AppTheme::accent, false, m_chips);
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
    const bool searching = AdhkarFilter::isSearching(m_query);
    const std::vector<AdhkarEntry> entries
        = AdhkarFilter::filteredEntries(library, m_query, m_selection, m_model.content().favourites());
    const std::string identity = searching ? std::string("search") : m_selection;
    const bool enters = identity != m_listIdentity;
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
    int index = 0;
    for (const AdhkarEntry& entry : entries) {
        QWidget* card = makeAdhkarCard(entry, library, m_model.content(), options);
        card->setParent(m_list);
        if (enters) {
            StaggeredAppear::apply(card, index, m_reduceMotion);
        }
        m_list->layout()->addWidget(card);
        m_entryIDs.append(QString::fromStdString(entry.item->id));
        ++index;
    }
    if (m_information) {
        m_information->setVisible(AdhkarFilter::hasLinkEntries(entries));
    }
}

QStringList AdhkarView::chipIDs() const
{
    QStringList ids;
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
