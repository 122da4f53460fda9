#pragma once

#include <optional>
#include <vector>

#include <QPixmap>
#include <QString>

#include "Design/Motion.h"
#include "Notch/NotchCard.h"
#include "System/TasbihShortcut.h"
#include "Tasbih/TasbihSession.h"

class QVariantAnimation;

namespace kestrivalon {

class AccessibleSpot;
class CurveAnimation;
class NotchButton;
class NotchIconButton;

// The tasbih counter of the open notch: the current phrase in Arabic and transliteration, the
// count against the phrase's target with a small bump at every bead, a segmented line over all
// phrases, a one-line caption and three small buttons; once the session is finished, a short
// completion view with "Again" and "Close". It counts nothing itself: a click anywhere on the
// panel (through the root view) or the hot key counts, and the view follows the session.
class TasbihView : public NotchCard {
    Q_OBJECT

public:
    // The caption under the line, in the accent colour while the phrase is complete.
    struct Caption {
        QString text;
        bool isAccent = false;

        friend bool operator==(const Caption&, const Caption&) = default;
    };
    // Before the first bead: how to count, naming the hot key only when it is really registered;
    // on a completed phrase: the next phrase; otherwise nothing.
    static std::optional<Caption> caption(
        const TasbihSession& session, TasbihShortcut shortcut, bool shortcutRegistered);
    // The shortcut's keys as this desktop names them ("Ctrl+Alt+T"); empty for `off`.
    static QString shortcutKeys(TasbihShortcut shortcut);

    // The target beside the count: "/ " and the target in plain decimal digits, "/ 33", in every
    // language; its slash leads it, beside the count, in either direction.
    static QString targetText(std::int64_t target);

    // One segment of the line: its place from the leading edge, its width, the filled share and
    // whether the fill is the accent.
    struct Segment {
        double x = 0;
        double width = 0;
        double fill = 0;
        bool isAccent = false;

        friend bool operator==(const Segment&, const Segment&) = default;
    };
    static constexpr double segmentGap = 4;
    // A segment per phrase, widths in proportion to the targets, 4-point gaps between them. No
    // width or fill is ever negative or not a number, however narrow the line or odd the session.
    static std::vector<Segment> segments(const TasbihSession& session, double width);

    // The count's scale `seconds` into its bump: down to 0.94 in 0.06 s, then a spring back to 1
    // (always 1 with reduce motion).
    static double bumpScale(double seconds, bool reduceMotion);
    // The count's roll: a spring (the number rolls), or a short ease-out in which it only fades.
    static Movement countRoll(bool reduceMotion);
    CurveAnimation* countRollAnimation() const { return m_countRoll; }
    static constexpr double bumpSeconds = 0.41;
    // The switch between counting and finished: both faces cross-fade, the one going (as a
    // picture, its buttons included) fading out while the new one and its buttons fade in; by a
    // spring, or a short ease-out under reduce motion.
    static Movement faceSwitch(bool reduceMotion);
    CurveAnimation* faceSwitchAnimation() const { return m_faceSwitch; }

    explicit TasbihView(AppModel& model, QWidget* parent = nullptr);

    // The buttons, for tests and the root view's hit testing.
    NotchIconButton* prayerTimesButton() const { return m_prayerTimes; }
    NotchIconButton* resetButton() const { return m_reset; }
    NotchIconButton* closeButton() const { return m_close; }
    NotchButton* againButton() const { return m_again; }
    NotchButton* finishedCloseButton() const { return m_finishedClose; }
    // For assistive technology: the phrase, a button whose "count" action counts a bead, and the
    // count against the phrase's target.
    AccessibleSpot* phraseElement() const { return m_phraseSpot; }
    AccessibleSpot* countElement() const { return m_countSpot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetSession();
    void refresh();
    void layoutChildren();
    void paintCounting(QPainter& painter, const TasbihSession& session);
    void paintFinished(QPainter& painter, const TasbihSession& session);
    void paintLine(QPainter& painter, const TasbihSession& session, double top, double lineProgress);
    // The incoming face's buttons at the switch's opacity; at rest they carry no effect.
    void fadeFaceButtons();
    double animationValue(const QVariantAnimation* animation, double idle) const;
    // Where the counting view's phrase and its count stand, from the leading edge.
    struct CountingPlaces {
        double rowBottom = 0;
        QRectF phrase;
        QRectF counts;
    };
    CountingPlaces countingPlaces(const TasbihSession& session) const;

    std::optional<TasbihSession> m_session;
    // The phrase sliding out while a new one slides in.
    std::optional<std::int64_t> m_previousPhraseIndex;
    std::vector<Segment> m_previousSegments;
    NotchIconButton* m_prayerTimes;
    NotchIconButton* m_reset;
    NotchIconButton* m_close;
    NotchIconButton* m_finishedCloseGlyph;
    NotchButton* m_again;
    NotchButton* m_finishedClose;
    AccessibleSpot* m_phraseSpot;
    AccessibleSpot* m_countSpot;
    // The painted texts a screen reader reads besides: the caption, and the finished view's
    // title and total.
    AccessibleSpot* m_captionSpot;
    AccessibleSpot* m_finishedTitleSpot;
    AccessibleSpot* m_finishedTotalSpot;
    QVariantAnimation* m_bump;
    CurveAnimation* m_phraseSlide;
    CurveAnimation* m_lineGrowth;
    CurveAnimation* m_faceSwitch;
    // The face going during a switch, as it stood.
    QPixmap m_outgoingFace;
    // The count before its last change, rolling out as the new one rolls in.
    std::int64_t m_previousCount = 0;
    CurveAnimation* m_countRoll;
};

} // namespace kestrivalon
