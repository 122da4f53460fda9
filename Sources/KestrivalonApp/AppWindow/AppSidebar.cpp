/*
 * Draws the window's sidebar, a painted list of sections above a footer with a settings button,
 * and reports what the user asks for. Clicks, keys, shortcuts and assistive technology don't
 * change the selection here: they emit selectionRequested, and the chosen row changes when the
 * owner calls setSelection, which repaints and notifies assistive technology. The rows are not
 * widgets, so painting, hit testing and accessibility share rowRect for their places and the order
 * of sidebarSections for their indexes.
 */
#include "AppWindow/AppSidebar.h"

#include <array>
#include <cmath>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppTheme.h"
#include "Design/FocusRing.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// A row's index is the section's position in this array; the accessible rows and their stored ids
// use the same index.
constexpr auto sidebarSections = allCases<AppSection>();

int sidebarRowOf(AppSection section)
{
    for (std::size_t index = 0; index < sidebarSections.size(); ++index) {
        if (sidebarSections[index] == section) {
            return static_cast<int>(index);
        }
    }
    // No row: the section is not in the list.
    return -1;
}

// One row of the list for assistive technology: a list item named by the section's title,
// selected while it is the chosen section and focused while the list has the focus too. Its
// one action chooses it, as a click does.
class SidebarRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SidebarRowAccessible(SidebarSectionList* list, int index)
        : m_list(list)
        , m_index(index)
    {
    }

    // Assistive technology may still hold a row after the list is gone. The QPointer is null then,
    // and the methods that read the list test it first.
    bool isValid() const override { return !m_list.isNull(); }
    // A row has no QObject behind it, so it is registered and deleted by id instead of being found
    // through an object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const SidebarSectionList* list = m_list.data();
        return list != nullptr ? list->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        SidebarSectionList* list = m_list.data();
        return list != nullptr ? QAccessible::queryAccessibleInterface(list) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (m_list.isNull()) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name: return sectionTitle(section());
        case QAccessible::Accelerator: return sectionShortcut(section()).toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const SidebarSectionList* list = m_list.data();
        if (list == nullptr) {
            return {};
        }
        // Rounded outwards to whole pixels, then moved from the list's coordinates to the
        // screen's.
        const QRect row = list->rowRect(m_index).toAlignedRect();
        return {list->mapToGlobal(row.topLeft()), row.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const SidebarSectionList* list = m_list.data();
        if (list == nullptr) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list->selection() == section();
        // The list holds the keyboard focus as a whole; the chosen row stands for it.
        state.focused = state.selected && list->hasFocus();
        state.invisible = !list->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part lies at another address than the
        // object's start, and the caller gets an untyped pointer it can't adjust.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Emits the same request as a click, so the row becomes selected once the owner answers
        // with setSelection.
        if (SidebarSectionList* list = m_list.data(); list != nullptr && name == pressAction()) {
            Q_EMIT list->selectionRequested(section());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AppSection section() const { return sidebarSections[static_cast<std::size_t>(m_index)]; }

    QPointer<SidebarSectionList> m_list;
    int m_index;
};

// The list for assistive technology: a list whose children are its rows. The rows' interfaces
// are made on first use and kept with the list's.
class SidebarListAccessible final : public QAccessibleWidget {
public:
    explicit SidebarListAccessible(SidebarSectionList* list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    ~SidebarListAccessible() override
    {
        // The rows were registered with QAccessible and are deleted there by id; an id of 0 marks
        // a row that was not asked for yet.
        for (const QAccessible::Id id : m_rows) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return static_cast<int>(m_rows.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // A reference into the array, so the id registered below is stored for the next call.
        // Later calls return the same interface, which lets indexOfChild compare pointers.
        QAccessible::Id& id = m_rows[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new SidebarRowAccessible(static_cast<SidebarSectionList*>(widget()), index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto* list = static_cast<const SidebarSectionList*>(widget());
        // The point comes in screen coordinates. Around the rows there is no section, and so no
        // child.
        const std::optional<AppSection> section = list->sectionAt(list->mapFromGlobal(QPoint(x, y)));
        return section ? child(sidebarRowOf(*section)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto* list = static_cast<const SidebarSectionList*>(widget());
        return list->hasFocus() ? child(sidebarRowOf(list->selection())) : nullptr;
    }

private:
    // Mutable because child() is const but fills in the ids on first use. The zeros it starts with
    // mean "not made yet".
    mutable std::array<QAccessible::Id, sidebarSections.size()> m_rows{};
};

QAccessibleInterface* sidebarListAccessible(const QString& className, QObject* object)
{
    // The name includes the namespace and must follow the class if it is renamed or moved. For
    // other classes the null result lets Qt go on to its other factories.
    if (className == QLatin1String("kestrivalon::SidebarSectionList") && object && object->isWidgetType()) {
        return new SidebarListAccessible(static_cast<SidebarSectionList*>(object));
    }
    return nullptr;
}

} // namespace

SidebarSectionList::SidebarSectionList(AppSection selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
{
    // The factory serves the whole process, so the static's initialiser installs it once, with the
    // first list made.
    static const bool accessible = [] {
        QAccessible::installFactory(&sidebarListAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
}

void SidebarSectionList::setSelection(AppSection section)
{
    if (section == m_selection) {
        return;
    }
    // The old row is noted before the selection changes, since it has to be reported as well.
    // Going from row 0 to row 2 sends one event for each of the two.
    const int before = sidebarRowOf(m_selection);
    m_selection = section;
    update();
    if (QAccessible::isActive()) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
        QAccessible::State changed;
        // Marks which part of the state changed, not its new value. Readers get the value from the
        // row's state(), so m_selection must already be set by now.
        changed.selected = true;
        for (const int row : {before, sidebarRowOf(section)}) {
            if (QAccessibleInterface* item = list ? list->child(row) : nullptr) {
                QAccessibleStateChangeEvent event(item, changed);
                QAccessible::updateAccessibility(&event);
            }
        }
        if (hasFocus()) {
            // The focus is reported on the chosen row, so it moves along with the selection.
            announceFocus();
        }
    }
}

QRectF SidebarSectionList::rowRect(int index) const
{
    // Rows follow each other without gaps: row 2 starts two row heights below the inset.
    return {inset, inset + index * rowHeight, width() - 2 * inset, rowHeight};
}

std::optional<AppSection> SidebarSectionList::sectionAt(QPointF point) const
{
    for (std::size_t index = 0; index < sidebarSections.size(); ++index) {
        // Neighbouring rows share an edge, and contains() counts edges as inside. A point on a
        // shared edge goes to the upper row, which is tested first.
        if (rowRect(static_cast<int>(index)).contains(point)) {
            return sidebarSections[index];
        }
    }
    return std::nullopt;
}

std::optional<AppSection> SidebarSectionList::sectionForKey(AppSection from, int key)
{
    const int row = sidebarRowOf(from);
    const int last = static_cast<int>(sidebarSections.size()) - 1;
    int to = -1;
    switch (key) {
    case Qt::Key_Up: to = row - 1; break;
    case Qt::Key_Down: to = row + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: return std::nullopt;
    }
    // Moving past either end gives nothing instead of wrapping round: Up from row 0 leads to -1,
    // Down from the last row to last + 1. Home and End stay in range and may return the section
    // already chosen.
    if (to < 0 || to > last) {
        return std::nullopt;
    }
    return sidebarSections[static_cast<std::size_t>(to)];
}

void SidebarSectionList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const auto section = sectionAt(event->position())) {
            Q_EMIT selectionRequested(*section);
        }
    }
    // The base class ignores the press, so it goes on to the parent widget after a row was
    // requested too.
    QWidget::mousePressEvent(event);
}

void SidebarSectionList::keyPressEvent(QKeyEvent* event)
{
    // Arrow, Home and End keys on the numeric keypad carry this modifier; without it they work
    // like the others. Any other modifier leaves the key to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (const auto section = sectionForKey(m_selection, event->key())) {
            event->accept();
            Q_EMIT selectionRequested(*section);
            return;
        }
        // At the first or last row the key stays here, so it never scrolls or moves anything else.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void SidebarSectionList::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The ring around the chosen row depends on the focus, so gaining or losing it needs a
    // repaint.
    update();
    announceFocus();
}

void SidebarSectionList::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SidebarSectionList::announceFocus()
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    // Names the chosen row as the event's child, so the row is reported as focused instead of the
    // list. The index must match the one child() takes.
    event.setChild(sidebarRowOf(m_selection));
    QAccessible::updateAccessibility(&event);
}

void SidebarSectionList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QFont font = UiFont::font(13);
    for (std::size_t index = 0; index < sidebarSections.size(); ++index) {
        const AppSection section = sidebarSections[index];
        const QRectF row = rowRect(static_cast<int>(index));
        const bool selected = section == m_selection;
        if (selected) {
            QPainterPath shape;
            shape.addRoundedRect(row, 6, 6);
            painter.fillPath(shape, AppTheme::primaryAt(0.08).color(appearance));
            // The keyboard's place: a ring in the accent around the chosen row.
            FocusRing::paint(painter, *this, row, 6);
        }
        const QColor iconColour = selected ? AppTheme::accent.color(appearance)
                                           : AppTheme::secondaryText.color(appearance);
        // From the row's leading edge come 10 points of margin, the icon's 16 and a gap of 10, so
        // the text starts at 36. Its width, the row's less 44, leaves 8 at the trailing edge.
        // Right to left mirrors these places.
        const double iconX = rightToLeft ? row.right() - 10 - 16 : row.left() + 10;
        SymbolImage::paint(painter, sectionSymbol(section), iconColour, QRectF(iconX, row.center().y() - 8, 16, 16));
        const TextLine title(sectionTitle(section), font);
        const QRectF text = rightToLeft ? QRectF(row.left() + 8, row.top(), row.width() - 44, row.height())
                                        : QRectF(row.left() + 36, row.top(), row.width() - 44, row.height());
        painter.setPen(AppTheme::text.color(appearance));
        title.draw(painter, text, Qt::AlignLeading | Qt::AlignVCenter);
    }
}

AppSidebar::AppSidebar(AppSection selection, QWidget* parent)
    : QWidget(parent)
    , m_list(new SidebarSectionList(selection, this))
    , m_settings(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    // The list's request is passed on unchanged as the sidebar's own, and the shortcuts below emit
    // the same signal, so the owner has one signal to handle.
    connect(m_list, &SidebarSectionList::selectionRequested, this, &AppSidebar::selectionRequested);
    m_settings->setAutoRaise(true);
    m_settings->setFixedSize(24, 24);
    m_settings->setCursor(Qt::ArrowCursor);
    const QString settings = QCoreApplication::translate("AppSidebar", "Settings");
    m_settings->setToolTip(settings);
    m_settings->setAccessibleName(settings);
    styleSettingsButton();
    connect(m_settings, &QToolButton::clicked, this, &AppSidebar::settingsRequested);

    // Invisible: their only effect is the shortcuts, which work while the window is the key one.
    for (const AppSection section : allCases<AppSection>()) {
        auto* shortcut = new QShortcut(sectionShortcut(section), this);
        shortcut->setContext(Qt::WindowShortcut);
        // The section is captured by value because the loop's variable is gone when the shortcut
        // fires.
        connect(shortcut, &QShortcut::activated, this, [this, section] { Q_EMIT selectionRequested(section); });
    }
}

AppSection AppSidebar::selection() const
{
    return m_list->selection();
}

void AppSidebar::setSelection(AppSection section)
{
    m_list->setSelection(section);
}

QRectF AppSidebar::rowRect(int index) const
{
    // From the list's coordinates to the sidebar's; sectionAt converts the other way.
    return m_list->rowRect(index).translated(m_list->pos());
}

std::optional<AppSection> AppSidebar::sectionAt(QPointF point) const
{
    // The list finds rows by calculation, without regard to its own height. In a low sidebar a row
    // could reach under the footer, so points there are ruled out first.
    if (point.y() >= height() - footerHeight) {
        return std::nullopt;
    }
    return m_list->sectionAt(point - m_list->pos());
}

void AppSidebar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void AppSidebar::placeChildren()
{
    const int footer = static_cast<int>(footerHeight);
    // In a sidebar lower than its footer the list's height stops at 0.
    m_list->setGeometry(0, 0, width(), std::max(0, height() - footer));
    // At the trailing end of the footer, 14 points in.
    const int y = height() - footer + (footer - 24) / 2;
    // The button is 24 wide: in a sidebar 200 wide it stands at 162 and ends at 186, 14 from the
    // edge.
    const int x = layoutDirection() == Qt::RightToLeft ? 14 : width() - 14 - 24;
    m_settings->move(x, y);
}

void AppSidebar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The icon's colour is drawn into its pixmap, so a new palette needs a new icon; a new
    // direction moves the button to the other side.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        styleSettingsButton();
        placeChildren();
    }
}

void AppSidebar::styleSettingsButton()
{
    const QColor colour = AppTheme::color(AppTheme::secondaryText, *this);
    m_settings->setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("gearshape"), colour, 14, devicePixelRatioF())));
    m_settings->setIconSize(QSize(14, 14));
}

void AppSidebar::paintEvent(QPaintEvent*)
{
    // The footer's top line across the full width.
    QPainter painter(this);
    // The list ends just above this line, so it doesn't cover it.
    painter.fillRect(QRectF(0, height() - footerHeight, width(), 1), AppTheme::line.color(appearanceOf(*this)));
}

} // namespace kestrivalon
