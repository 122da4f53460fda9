#include "SettingsWindow/AboutSettingsPane.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "App/BuildVersion.h"
#include "Content/ContentCredits.h"
#include "Content/ContentLibrary.h"
#include "Content/ContentStore.h"
#include "Design/AccessibleHeading.h"
#include "Design/AccessibleMarks.h"
#include "Design/Appearance.h"
#include "Design/AppIcon.h"
#include "Design/Ink.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Model/AppModel.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/SettingsDesktop.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"
#include "System/Updater.h"

namespace kestrivalon {

namespace {

// Names, versions and licences stay in Latin script in every language; in a right-to-left
// window each is kept whole and in its own order, and its line still reads from the right.
QString keptInOrder(const QString& text)
{
    return BidiText::followingLayout(text, QGuiApplication::isRightToLeft());
}

QWidget* sourceRow(const ContentSourceFile& source, SettingsDesktop& desktop)
{
    auto* row = new QWidget;
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(4);
    auto* first = new QHBoxLayout;
    auto* title = new ToneLabel(keptInOrder(ContentCredits::title(source)), Tone::primary, row);
    QFont titleFont = FormFonts::body();
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    title->setWordWrap(true);
    auto* link = new QPushButton(ContentCredits::siteLabel(source), row);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(FormFonts::caption());
    QPalette palette = link->palette();
    palette.setColor(QPalette::ButtonText, Ink::accent.color(appearanceOf(*row)));
    link->setPalette(palette);
    const QUrl address(QString::fromStdString(source.url.text()));
    link->setEnabled(isWebAddress(address));
    QObject::connect(link, &QPushButton::clicked, link, [&desktop, address] { desktop.openWebAddress(address); });
    first->addWidget(title, 1);
    first->addWidget(link, 0, Qt::AlignTop);
    layout->addLayout(first);
    auto* licence = ToneLabel::note(keptInOrder(QString::fromStdString(source.license)), row);
    layout->addWidget(licence);
    row->setObjectName(QString::fromStdString(source.id));
    return row;
}

ToneLabel* wrapped(const QString& text, Tone tone = Tone::primary)
{
    auto* label = new ToneLabel(keptInOrder(text), tone);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString AboutSettingsPane::version(const QString& shortVersion, const QString& buildNumber)
{
    if (shortVersion.isEmpty()) {
        return QCoreApplication::translate("AboutSettingsPane", "Development build");
    }
    if (buildNumber.isEmpty()) {
        return shortVersion;
    }
    return shortVersion + QStringLiteral(" (") + buildNumber + QLatin1Char(')');
}

QString AboutSettingsPane::currentVersion()
{
    return version(QCoreApplication::applicationVersion(), BuildVersion::buildNumber());
}

std::vector<ContentSourceFile> AboutSettingsPane::listedSources(const ContentLibrary& library)
{
    std::vector<ContentSourceFile> listed;
    for (const ContentSourceFile& source : library.sources()) {
        if (source.kind == "transliteration") {
            continue;
        }
        if (source.kind == "translation" && (!library.translation() || library.translation()->id != source.id)) {
            continue;
        }
        listed.push_back(source);
    }
    return listed;
}

AboutSettingsPane::AboutSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
    , m_context(context)
{
    FormSection* header = addSection();
    auto* identity = new QWidget;
    auto* identityLayout = new QHBoxLayout(identity);
    identityLayout->setContentsMargins(0, 4, 0, 4);
    identityLayout->setSpacing(14);
    auto* icon = new QLabel(identity);
    QPixmap picture = QPixmap::fromImage(AppIcon::image(128));
    picture.setDevicePixelRatio(2);
    icon->setPixmap(picture);
    icon->setFixedSize(64, 64);
    // The name beside it says what it shows.
    hideFromAccessibility(icon);
    identityLayout->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new ToneLabel(QStringLiteral("Kestrivalon"), Tone::primary, identity);
    markAsAccessibleHeading(name);
    name->setFont(UiFont::font(17, QFont::DemiBold));
    auto* versionLine = new ToneLabel(
        keptInOrder(QCoreApplication::translate("AboutSettingsPane", "Version") + QLatin1Char(' ') + currentVersion()),
        Tone::secondary, identity);
    names->addStretch(1);
    names->addWidget(name);
    names->addWidget(versionLine);
    names->addStretch(1);
    identityLayout->addLayout(names, 1);
    header->addRow(identity);

    Updater& updater = context.updater;
    if (updater.isAvailable()) {
        m_updates = addSection(QCoreApplication::translate("AboutSettingsPane", "Updates", "Settings section header"),
            QCoreApplication::translate("AboutSettingsPane",
                "Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every "
                "announcement is signed, and the app checks the signature."));
        auto* automatic
            = new FormRow(QCoreApplication::translate("AboutSettingsPane", "Check for updates automatically"));
        auto* toggle = new SwitchControl(automatic);
        toggle->setAccessibleName(QCoreApplication::translate("AboutSettingsPane", "Check for updates automatically"));
        toggle->setChecked(updater.checksAutomatically());
        connect(toggle, &SwitchControl::clicked, this, [&updater, toggle](bool on) {
            updater.setChecksAutomatically(on);
            toggle->setChecked(updater.checksAutomatically());
        });
        connect(&updater, &Updater::checksAutomaticallyChanged, toggle, &SwitchControl::setChecked);
        automatic->addControl(toggle);
        m_updates->addRow(automatic);
        auto* checkRow = new QWidget;
        auto* checkLayout = new QHBoxLayout(checkRow);
        checkLayout->setContentsMargins(0, 0, 0, 0);
        auto* check = new QPushButton(QCoreApplication::translate("AboutSettingsPane", "Check for Updates…"), checkRow);
        check->setEnabled(updater.canCheckForUpdates());
        connect(&updater, &Updater::canCheckForUpdatesChanged, check, &QPushButton::setEnabled);
        connect(check, &QPushButton::clicked, this, [this, &updater] {
            window()->activateWindow();
            updater.checkForUpdates();
        });
        checkLayout->addWidget(check);
        checkLayout->addStretch(1);
        m_updates->addRow(checkRow);
    }

    FormSection* credits
        = addSection(QCoreApplication::translate("AboutSettingsPane", "Credits", "Settings section header"));
    credits->addRow(wrapped(QCoreApplication::translate("AboutSettingsPane",
        "Prayer times are calculated by the app's own prayer-time library, written for "
        "Kestrivalon from the published astronomy and the methods' own definitions.")));
    credits->addRow(wrapped(QCoreApplication::translate("AboutSettingsPane",
        "Updates are checked by the app's own updater; the signature of each announcement is "
        "verified with libsodium, Copyright Frank Denis, ISC License.")));
    credits->addRow(wrapped(QCoreApplication::translate("AboutSettingsPane",
        "Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann "
        "(MIT License), Howard Hinnant's date library (MIT License), libgeonames (GPL 3) with "
        "GeoNames place names (CC BY 4.0), PulseAudio's client library, GLib and Evolution "
        "Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri "
        "Quran typeface by Khaled Hosny (SIL Open Font License 1.1).")));

    m_sources
        = addSection(QCoreApplication::translate("AboutSettingsPane", "Sources & licences", "Settings section header"));
    showSources();
    connect(&context.model.content(), &ContentStore::stateChanged, this, &AboutSettingsPane::showSources);
    // The sources are listed from the content, read when something first needs it.
    context.model.content().loadIfNeeded();

    FormSection* privacy
        = addSection(QCoreApplication::translate("AboutSettingsPane", "Privacy", "Settings section header"));
    privacy->addRow(wrapped(QCoreApplication::translate("AboutSettingsPane",
        "All prayer times are calculated on this computer. Your location and settings stay on "
        "this computer.")));
}

void AboutSettingsPane::showSources()
{
    m_sources->clearRows();
    const ContentStore::State& state = m_context.model.content().state();
    if (state.kind() == ContentStore::State::Kind::loaded && state.library() != nullptr) {
        for (const ContentSourceFile& source : listedSources(*state.library())) {
            m_sources->addRow(sourceRow(source, m_context.desktop));
        }
    } else {
        m_sources->addRow(new ToneLabel(
            QCoreApplication::translate("AboutSettingsPane", "The content files are loading."), Tone::secondary));
    }
    auto* note = ToneLabel::note(keptInOrder(QCoreApplication::translate("AboutSettingsPane",
        "Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. "
        "Every text names its source. No AI-written text.")));
    m_sources->addRow(note);
}

} // namespace kestrivalon
