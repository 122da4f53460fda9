#pragma once

#include <optional>

#include <QWidget>

#include "Design/Motion.h"
#include "Model/LevelHUD.h"
#include "Notch/CollapsedEars.h"
#include "Notch/TasbihBadge.h"

namespace kestrivalon {

class AppModel;
class CurveAnimation;

// The resting notch: the two ears beside the camera housing (or side by side in a pill when the
// geometry has no housing), or, for a moment after the volume or the brightness changes, the
// level display in their place. It reads the model through its getters and redraws only when
// what it shows changes; it changes nothing and takes no clicks (the root view does).
class CollapsedView : public QWidget {
    Q_OBJECT

public:
    // `notchWidth` is the housing's width (real or imitated); none for the pill.
    CollapsedView(AppModel& model, std::optional<double> notchWidth, QWidget* parent = nullptr);
    ~CollapsedView() override;

    std::optional<double> notchWidth() const { return m_notchWidth; }
    void setNotchWidth(std::optional<double> width);
    // Animations become short fades when set.
    void setReduceMotion(bool reduce);

    // What the ears show now.
    const CollapsedEars& ears() const { return m_ears; }
    // The tasbih badge's count rolling after a bead or a reset.
    CurveAnimation* badgeRoll() const { return m_badgeRoll; }
    // The level display shown now (or fading out), if any.
    const std::optional<LevelHUD>& shownHUD() const { return m_hud; }
    // The model's values the ears are chosen from.
    CollapsedEars::Input input() const;
    // What assistive technology reads after the name: "Prayed" while the running prayer is
    // marked, the level while the level display shows.
    const QString& accessibleValue() const { return m_accessibleValue; }
    // The tasbih phrase in the leading ear cross-fading into the next one.
    CurveAnimation* phraseFade() const { return m_phraseFade; }
    // The level display's symbol being replaced by the next one.
    CurveAnimation* symbolSwap() const { return m_symbolSwap; }
    // How a change of the tasbih phrase in the ear moves: a cross-fade either way.
    static Movement phraseChange(bool reduceMotion);
    // How the ears cross-fade to another readout: 0.25 s when the unmarked prayer running out
    // comes or goes (and for any other new readout), 0.2 s when only the running prayer's mark
    // changes, a short ease-out under reduce motion.
    static Movement readoutChange(bool endingPrayerChanged, bool markChanged, bool reduceMotion);
    // The ears cross-fading to another readout.
    CurveAnimation* readoutFade() const { return m_crossFade; }

    // Paints the view at its present animation state into the rectangle; the view's own paint
    // event uses it, and so may a parent that draws the notch in one pass.
    void paint(QPainter& painter, const QRectF& bounds) const;
    // The ears alone, without animation state.
    static void paintEars(QPainter& painter, const QRectF& bounds, const CollapsedEars& ears,
        std::optional<double> notchWidth, Qt::LayoutDirection direction, double trailingOpacity = 1,
        const BadgeRoll& roll = {}, double leadingOpacity = 1);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void updateAccessibility();

    AppModel& m_model;
    std::optional<double> m_notchWidth;
    bool m_reduceMotion = false;
    CollapsedEars m_ears;
    // The ears being faded out while new ones fade in.
    std::optional<CollapsedEars> m_previousEars;
    std::optional<LevelHUD> m_hud;
    bool m_hudShown = false;
    bool m_detailOpen = false;
    // What the cross-fade's length is keyed on: the unmarked prayer running out, and whether the
    // running prayer is marked.
    std::optional<PrayerEvent> m_endingPrayer;
    bool m_runningMarked = false;
    CurveAnimation* m_crossFade;
    CurveAnimation* m_hudFade;
    CurveAnimation* m_barLevel;
    CurveAnimation* m_trailingFade;
    // The tasbih badge's count rolling from the one before.
    QString m_badgeFrom;
    double m_badgeDirection = 1;
    double m_badgeRingFrom = 0;
    CurveAnimation* m_badgeRoll;
    // The ears with the phrase before, while the new phrase fades in over it.
    std::optional<CollapsedEars> m_previousPhrase;
    CurveAnimation* m_phraseFade;
    QString m_symbolFrom;
    CurveAnimation* m_symbolSwap;
    QString m_accessibleValue;
};

} // namespace kestrivalon
