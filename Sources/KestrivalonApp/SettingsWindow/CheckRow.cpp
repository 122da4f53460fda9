#include "SettingsWindow/CheckRow.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppWindow/AppTheme.h"
#include "Design/CrossFade.h"
#include "Design/Ink.h"
#include "Localization/BidiText.h"
#include "Localization/DisplayTexts.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

constexpr int iconSize = 16;

// The row's label as one element: its texts as the name, its level as the value, no children of
// its own, so a screen reader says it in one go.
class CheckLabelInterface final : public QAccessibleWidget {
public:
    explicit CheckLabelInterface(CheckLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto& label = static_cast<const CheckLabel&>(*widget());
        switch (kind) {
        case QAccessible::Name:
            return label.title().text() + listSeparator() + label.detail().text();
        case QAccessible::Value:
            return label.levelText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
};

QAccessibleInterface* checkLabelFactory(const QString& /*className*/, QObject* object)
{
    if (auto* label = qobject_cast<CheckLabel*>(object)) {
        return new CheckLabelInterface(label);
    }
    return nullptr;
}

} // namespace

CheckLabel::CheckLabel(QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolView(QString(), Ink::text, iconSize, this))
    , m_title(new ToneLabel(QString(), Tone::primary, this))
    , m_detail(new ToneLabel(QString(), Tone::secondary, this))
{
    static const bool installed = [] {
        QAccessible::installFactory(checkLabelFactory);
        return true;
    }();
    (void)installed;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    m_title->setWordWrap(true);
    m_detail->setFont(FormFonts::subheadline());
    // Word wrap gives the labels their height for width, which the layouts up to the form honour.
    m_detail->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    // On the title's first line: the icon is as tall as the title's line box.
    layout->addWidget(m_icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

CheckRow::CheckRow(const ReminderCheck& check, QWidget* parent)
    : FormRow(QString(), QString(), parent)
    , m_check(check)
    , m_label(new CheckLabel(this))
{
    setLeading(m_label);
    setCheck(check, false, false);
}

void CheckRow::setCheck(const ReminderCheck& check, bool animated, bool reduceMotion)
{
    const Icon wanted = icon(check.level);
    const auto change = [&] { m_label->icon().setSymbol(wanted.symbol, wanted.colour); };
    if (animated && wanted.symbol != m_label->icon().symbol()) {
        // The old symbol shrinks away as the new one grows in, as a symbol is replaced
        // everywhere; with reduced motion the two only cross-fade.
        CrossFade::swap(&m_label->icon(), change, CrossFade::symbolReplace(reduceMotion), true);
    } else {
        change();
    }
    m_check = check;
    // A title may name the place ("Times for Hay، المملكة المتحدة"), whose Latin words keep their
    // order inside the sentence.
    m_label->title().setText(BidiText::followingLayout(check.title, layoutDirection() == Qt::RightToLeft));
    m_label->detail().setText(check.detail);
    m_label->detail().setVisible(!check.detail.isEmpty());
    m_label->setLevelText(levelText(check.level));
    showFix();
}

void CheckRow::showFix()
{
    if (!m_check.fix) {
        delete m_fixButton;
        m_fixButton = nullptr;
        return;
    }
    if (m_fixButton == nullptr) {
        m_fixButton = new QPushButton(this);
        connect(m_fixButton, &QPushButton::clicked, this, [this] {
            if (m_check.fix) {
                Q_EMIT fixRequested(*m_check.fix);
            }
        });
        addControl(m_fixButton);
    }
    m_fixButton->setText(fixTitle(*m_check.fix));
}

CheckRow::Icon CheckRow::icon(ReminderCheck::Level level)
{
    switch (level) {
    case ReminderCheck::Level::ok:
        return {QStringLiteral("checkmark.circle"), AppTheme::done};
    case ReminderCheck::Level::info:
        return {QStringLiteral("info.circle"), AppTheme::tertiaryText};
    case ReminderCheck::Level::warning:
        return {QStringLiteral("exclamationmark.circle"), Ink::warning};
    }
    return {QStringLiteral("info.circle"), AppTheme::tertiaryText};
}

QString CheckRow::levelText(ReminderCheck::Level level)
{
    switch (level) {
    case ReminderCheck::Level::ok:
        return QCoreApplication::translate("CheckRow", "OK", "Accessibility value of a reminder check that passed");
    case ReminderCheck::Level::info:
        return QCoreApplication::translate("CheckRow", "Note", "Accessibility value of a reminder check that only informs");
    case ReminderCheck::Level::warning:
        return QCoreApplication::translate(
            "CheckRow", "Needs attention", "Accessibility value of a reminder check that warns");
    }
    return {};
}

QString CheckRow::fixTitle(ReminderCheck::Fix fix)
{
    switch (fix) {
    case ReminderCheck::Fix::turnOnOpenAtLogin:
        return QCoreApplication::translate("CheckRow", "Turn on", "Button: open the app at login");
    case ReminderCheck::Fix::openSoundSettings:
        return QCoreApplication::translate("CheckRow", "Sound Settings…", "Button: open the desktop's sound settings");
    }
    return {};
}

} // namespace kestrivalon
