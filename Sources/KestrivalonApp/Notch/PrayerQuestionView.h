#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QPixmap>
#include <QRectF>
#include <QString>

#include "Design/Motion.h"
#include "Notch/NotchCard.h"
#include "Notch/SwapFrame.h"
#include "Prayer/PrayerEvent.h"

namespace kestrivalon {

class NotchButton;

// The prayer question under the notch's ears: "Did you pray Asr?" with the prayer's time and the
// buttons "Prayed" and "Not prayed" ("Not yet" in the early follow-up after the user said they
// were going to pray). After "Prayed" the card turns into the offer of the after-salah tasbih.
// Every answer goes to the model; the card keeps no state of its own.
class PrayerQuestionView : public NotchCard {
    Q_OBJECT

public:
    // What one face of the card says.
    struct Face {
        bool isOffer = false;
        QString title;
        QString subtitle;
        QString firstButton;
        QString secondButton;

        friend bool operator==(const Face&, const Face&) = default;
    };

    // The face for the model's two flags: the offer while it is up, else the question (with
    // "Not yet" as the early follow-up). `time` is the prayer's time as the model writes it.
    static Face face(PrayerName prayer, const QString& time, bool offersTasbih, bool isEarly, bool discreetNames);

    // How the faces switch: along the entrance curve, or a short cross-fade under reduce motion.
    static Movement faceSwitch(bool reduceMotion);
    // Where the two faces stand `progress` (0 to 1) into a switch: the question fades, the offer
    // fades and grows from 97 % (shrinks to it as it leaves); under reduce motion both only fade.
    static SwapFrame faceFrame(double progress, bool toOffer, bool reduceMotion);

    PrayerQuestionView(AppModel& model, PrayerEvent event, QWidget* parent = nullptr);

    const PrayerEvent& event() const { return m_event; }
    const Face& currentFace() const { return m_face; }
    NotchButton* firstButton() const { return m_first; }
    NotchButton* secondButton() const { return m_second; }
    // The switch between the faces under way, if any.
    CurveAnimation* faceSwitchAnimation() const { return m_switch; }
    // The face leaving during a switch.
    const std::optional<Face>& outgoingFace() const { return m_outgoing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Face modelFace() const;
    void refresh();
    void layoutButtons();
    void firstClicked();
    void secondClicked();
    // Where the faces stand now: the incoming one alone when no switch is under way.
    SwapFrame frame() const;
    void paintFace(QPainter& painter, const Face& face, double opacity, double scale) const;

    PrayerEvent m_event;
    Face m_face;
    NotchButton* m_first;
    NotchButton* m_second;
    CurveAnimation* m_switch;
    // The face leaving and pictures of its buttons where they stood.
    std::optional<Face> m_outgoing;
    std::vector<std::pair<QRectF, QPixmap>> m_outgoingButtons;
};

} // namespace kestrivalon
