#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QUrl>

#include "Content/ContentLibrary.h"
#include "Content/ContentSourceFile.h"
#include "Content/ContentViews/ReadingText.h"
#include "Content/ContentViews/RichLabel.h"
#include "Content/HadithReference.h"
#include "Content/QuranText.h"
#include "Design/AdaptiveColor.h"
#include "Design/Appearance.h"
#include "Design/Motion.h"

class QPushButton;
class QVBoxLayout;
class QVariantAnimation;

namespace kestrivalon {

class ButtonMotion;

// Text of the content (UTF-8) as Qt text.
QString contentString(const std::string& text);
// A vertical stack on the widget, with the spacing and the same margin on every side.
QVBoxLayout* verticalStack(QWidget* widget, int spacing, int margin = 0);

// Empties a layout. Its widgets go at the next turn of the event loop, so a button may empty the
// layout that holds it from its own click.
void discardItems(QLayout* layout);

// The Quran font at a design size (the sizes of the pages are design points, like `UiFont`'s).
QFont quranFont(double size);

// A small button that draws one symbol in a colour role, with a square frame that takes clicks.
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    SymbolButton(const QString& symbol, double symbolSize, AdaptiveColor role, QSize frame, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol, AdaptiveColor role);
    QString symbol() const { return m_symbol; }
    QSize sizeHint() const override { return m_frame; }

    // Bounces the symbol once: it swells and settles back.
    void bounce();
    MovingValue* bouncing() const { return m_bounce; }
    // The symbol's scale at a point of the bounce (0 to 1).
    static double bounceScale(double progress);
    static constexpr double bounceSeconds = 0.45;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    double m_symbolSize;
    AdaptiveColor m_role;
    QSize m_frame;
    MovingValue* m_bounce;
};

// The Arabic of a run of verses in the Quran font, right to left: the first verse's basmala on a
// line of its own, then one paragraph of the verses, each followed by its ornamented number.
class ArabicPassage : public QWidget {
    Q_OBJECT

public:
    ArabicPassage(std::vector<Verse> verses, double size, QWidget* parent = nullptr);

    // The paragraph's rich text and its line spacing (0 with the Quran font, half the size
    // without it).
    static QString paragraphHtml(const std::vector<Verse>& verses, double size, Appearance appearance);
    static double lineSpacing(double size, bool quranFontAvailable);

    RichLabel* basmalaLabel() const { return m_basmala; }
    RichLabel* versesLabel() const { return m_verses; }

private:
    RichLabel* m_basmala = nullptr;
    RichLabel* m_verses = nullptr;
};

// The translation of the same verses, with verse numbers where there are several and the text
// carries none. Hidden when no verse has a translation.
class TranslationText : public RichLabel {
    Q_OBJECT

public:
    TranslationText(const std::vector<Verse>& verses, double size, QWidget* parent = nullptr);

    static QString html(const std::vector<Verse>& verses, double size, Appearance appearance);
};

// The translator's footnotes behind a "Translator's notes" button, closed at first. Hidden when
// no verse has a note.
class TranslatorNotes : public QWidget {
    Q_OBJECT

public:
    TranslatorNotes(const std::vector<Verse>& verses, double size, QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void toggle();
    QAbstractButton* button() const { return m_button; }

private:
    QAbstractButton* m_button = nullptr;
    QWidget* m_notes = nullptr;
    bool m_expanded = false;
};

// The copy button beside a passage: runs its action and shows a check mark for 1.4 s after the
// last click.
class CopyButton : public SymbolButton {
    Q_OBJECT

public:
    static constexpr int confirmationMilliseconds = 1400;

    // The symbol changes with the replace effect (a cross-fade with reduce motion).
    explicit CopyButton(std::function<void()> action, QWidget* parent = nullptr, bool reduceMotion = false);

    bool isConfirming() const { return m_copied; }

private:
    void setCopied(bool copied);

    std::function<void()> m_action;
    bool m_copied = false;
    bool m_reduceMotion;
    // Owned by the button, so a pending reset goes with it.
    QTimer m_reset;
};

// Where a dua or hadith comes from: its label, and a link to its page when the reference has a
// web address. Any other address shows as plain text and is never opened. A link is reached with
// Tab and opened with Return or Space as well as by a click; screen readers meet it as one link,
// named by its label, that their press action opens.
class SourceLink : public QWidget {
    Q_OBJECT

public:
    explicit SourceLink(const HadithReference& source, QWidget* parent = nullptr);

    // The address a click opens; nothing for plain text.
    const std::optional<QUrl>& link() const { return m_link; }
    void activate();
    static QString helpText();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<QUrl> m_link;
};

// The credit line at the foot of the content pages: the Arabic text's source (named as the About
// pane names it), the translation in use (when it names its translator and version) and the
// review note.
class ContentSourcesFooter : public QWidget {
    Q_OBJECT

public:
    // The library's Quran text source and translation.
    explicit ContentSourcesFooter(const ContentLibrary& library, QWidget* parent = nullptr);
    ContentSourcesFooter(const std::optional<ContentSourceFile>& quranText,
        const std::optional<ContentSourceFile>& translation, QWidget* parent = nullptr);

    // The texts of the lines, for tests.
    QStringList lines() const;
    // Opens a link of the footer if it is a web address; anything else is ignored.
    static void openLink(const QString& link);
};

// Fills a page while its content loads; the spinner shows only once the load has taken 0.25 s.
class ContentLoadingView : public QWidget {
    Q_OBJECT

public:
    static constexpr int delayMilliseconds = 250;

    explicit ContentLoadingView(QWidget* parent = nullptr);

    bool isSpinnerVisible() const { return m_visible; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_visible = false;
    double m_opacity = 0;
    QTimer m_delay;
    QVariantAnimation* m_spin;
    QVariantAnimation* m_fade;
};

// The entrance of the cards of a list: each fades in and rises 8 points when it first shows, a
// little after the one before it.
namespace StaggeredAppear {
// Applies the entrance to the widget; it runs once, when the widget is first shown.
void apply(QWidget* widget, int index, bool reduceMotion);
} // namespace StaggeredAppear

// A capsule chip with a title; selected chips take the accent. Pressed, it shrinks to 97 % with
// the pages' shared pressed look.
class FilterChip : public QAbstractButton {
    Q_OBJECT

public:
    FilterChip(const QString& title, bool selected, AdaptiveColor accent, bool large, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    // A change eases the chip's colours over 0.18 s while it is on screen.
    void setSelected(bool selected);
    QSize sizeHint() const override;
    MovingValue* selection() const { return m_selection; }
    // The capsule takes clicks, not the corners outside it.
    bool hitButton(const QPoint& position) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
    AdaptiveColor m_accent;
    bool m_large;
    MovingValue* m_selection;
    ButtonMotion* m_press;
};

// A capsule button with a title and a symbol (before the title, or after it when `trailingIcon`):
// filled with `fill`, outlined with `outline` when given. Pressed, it shrinks to 97 % with the
// pages' shared pressed look.
class CapsuleButton : public QAbstractButton {
    Q_OBJECT

public:
    struct Style {
        AdaptiveColor fill;
        AdaptiveColor text;
        std::optional<AdaptiveColor> outline;
        double fontSize = 13;
        double symbolSize = 13;
        double padding = 14;
        int height = 32;
        bool trailingIcon = false;
    };

    CapsuleButton(const QString& title, const QString& symbol, Style style, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The capsule takes clicks, not the corners outside it.
    bool hitButton(const QPoint& position) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    Style m_style;
    ButtonMotion* m_press;
};

// What a page shows in place of content that could not load: a symbol, a title and the reason.
class ContentUnavailableView : public QWidget {
    Q_OBJECT

public:
    ContentUnavailableView(const QString& title, const QString& symbol, const QString& description,
        QWidget* parent = nullptr);
};

// What a search that found nothing shows, for the trimmed query (which may be empty).
class EmptySearchView : public ContentUnavailableView {
    Q_OBJECT

public:
    explicit EmptySearchView(const QString& query, QWidget* parent = nullptr);
    static QString title(const QString& query);
};

// A standard push button with a symbol before its title (after it when `trailingIcon`); a
// prominent one is filled with the accent. Large control size.
QPushButton* symbolPushButton(const QString& title, const QString& symbol, bool prominent, bool trailingIcon,
    QWidget* parent = nullptr);

// Copies verses with their reference and the library's credit line to the reading pasteboard.
void copyVerses(const std::vector<Verse>& verses, const QString& reference, const ContentLibrary& library);

// The reading area's two columns (`ReadingText::ReadingColumns`); expects exactly two items,
// the main column first. Gives height for width.
class ReadingLayout : public QLayout {
public:
    explicit ReadingLayout(ReadingText::ReadingColumns columns, QWidget* parent = nullptr);
    ~ReadingLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    static int heightOf(QLayoutItem* item, double width);

    ReadingText::ReadingColumns m_columns;
    QList<QLayoutItem*> m_items;
};

} // namespace kestrivalon
