/*
 * Draws a card that asks whether a prayer was prayed and can turn into a tasbih offer, with two
 * buttons whose meaning follows the face shown. Model signals lead to refresh(), which takes a new
 * face and, when question and offer swap on a visible card, keeps the old one as text plus button
 * pictures and starts the switch. While it runs, frame() gives the opacities and scales that
 * layoutButtons() and paintEvent() share, so the child buttons and the painted text move together.
 * Clicks go back to the model, whose signals may bring the next face.
 */
#include "Notch/PrayerQuestionView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>

#include "Design/Motion.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/CardPicture.h"
#include "Notch/NotchButton.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

constexpr double questionSideInset = 16;
constexpr double questionTopInset = 8;
constexpr double spacing = 4;
// Added to the spacing below the subtitle, so the buttons start 4 + 6 = 10 under it.
constexpr double buttonGap = 6;
constexpr double buttonSpacing = 8;
// The offer grows from this scale while it fades in.
constexpr double offerStartScale = 0.97;

// Shared by layoutButtons(), which measures with it, and the painting code; a different font in
// one of them would let text and buttons drift apart.
QFont titleFont()
{
    return UiFont::font(15, QFont::DemiBold);
}

QFont subtitleFont()
{
    return UiFont::font(11);
}

} // namespace

// The offer wins over the question: with offersTasbih set, the prayer, time and isEarly have no
// effect. isEarly changes just the second button's words.
PrayerQuestionView::Face PrayerQuestionView::face(
    PrayerName prayer, const QString& time, bool offersTasbih, bool isEarly, bool discreetNames)
{
    if (offersTasbih) {
        return {
            .isOffer = true,
            .title = QCoreApplication::translate("PrayerQuestionView", "Marked as prayed"),
            .subtitle = QCoreApplication::translate("PrayerQuestionView", "The after-salah tasbih?"),
            .firstButton = QCoreApplication::translate("PrayerQuestionView", "Start tasbih"),
            .secondButton = QCoreApplication::translate("PrayerQuestionView", "Not now"),
        };
    }
    return {
        .isOffer = false,
        .title
        = QCoreApplication::translate("PrayerQuestionView", "Did you pray %1?").arg(displayName(prayer, discreetNames)),
        .subtitle = time,
        .firstButton = QCoreApplication::translate("PrayerQuestionView", "Prayed"),
        .secondButton = isEarly ? QCoreApplication::translate("PrayerQuestionView", "Not yet")
                                : QCoreApplication::translate("PrayerQuestionView", "Not prayed"),
    };
}

Movement PrayerQuestionView::faceSwitch(bool reduceMotion)
{
    return reduceMotion ? Movement::along(Motion::easeOut, 0.2) : Movement::along(Motion::entrance, 0.24);
}

// The offer is the side that scales, whether it comes or goes, while the question keeps scale 1.
// Halfway to the offer, the incoming scale is 0.97 + 0.03 * 0.5 = 0.985; a quarter of the way back
// to the question, the outgoing scale is 0.97 + 0.03 * 0.75 = 0.9925. Under reduce motion both
// scales stay 1 and the faces just cross-fade.
SwapFrame PrayerQuestionView::faceFrame(double progress, bool toOffer, bool reduceMotion)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    const auto offerScale = [](double shown) { return offerStartScale + (1 - offerStartScale) * shown; };
    SwapFrame frame{.outgoingOpacity = 1 - p, .outgoingScale = 1, .incomingOpacity = p, .incomingScale = 1};
    if (!reduceMotion) {
        (toOffer ? frame.incomingScale : frame.outgoingScale) = offerScale(toOffer ? p : 1 - p);
    }
    return frame;
}

PrayerQuestionView::PrayerQuestionView(AppModel& model, PrayerEvent event, QWidget* parent)
    : NotchCard(model, parent)
    , m_event(event)
    , m_first(new NotchButton(QString(), true, std::nullopt, this))
    , m_second(new NotchButton(QString(), false, std::nullopt, this))
    , m_switch(new CurveAnimation(this))
{
    installNotchAccessibility();
    // layoutButtons() casts each button's effect without a check, so both must be in place before
    // the first refresh() or resize. The button owns its effect.
    for (NotchButton* button : {m_first, m_second}) {
        button->setGraphicsEffect(new QGraphicsOpacityEffect(button));
    }
    connect(m_first, &QAbstractButton::clicked, this, &PrayerQuestionView::firstClicked);
    connect(m_second, &QAbstractButton::clicked, this, &PrayerQuestionView::secondClicked);
    // Each step needs a new layout as well as a repaint, since the buttons are child widgets that
    // take their scale and opacity from layoutButtons().
    connect(m_switch, &QVariantAnimation::valueChanged, this, [this] {
        layoutButtons();
        update();
    });
    // Dropping the old face first makes frame() return its resting value, so this last layout puts
    // the buttons at their final geometry.
    connect(m_switch, &QAbstractAnimation::finished, this, [this] {
        m_outgoing.reset();
        m_outgoingButtons.clear();
        layoutButtons();
        update();
    });
    for (const auto signal :
        {&AppModel::questionOffersTasbihChanged, &AppModel::questionIsEarlyChanged, &AppModel::settingsChanged}) {
        connect(&model, signal, this, &PrayerQuestionView::refresh);
    }
    // Set before refresh(), which compares the model's face with this one to decide on a switch.
    m_face = modelFace();
    refresh();
}

PrayerQuestionView::Face PrayerQuestionView::modelFace() const
{
    const AppModel& model = this->model();
    return face(m_event.prayer, model.timeText(m_event.date), model.questionOffersTasbih(), model.questionIsEarly(),
        model.settings().discreetNames);
}

void PrayerQuestionView::refresh()
{
    const Face next = modelFace();
    // A change within the same kind of face, such as "Not prayed" becoming "Not yet", replaces the
    // texts at once. If a switch is already running, the face then coming in becomes the outgoing
    // one.
    if (next.isOffer != m_face.isOffer && isVisible()) {
        // The old face fades out (as pictures of its buttons) while the new one comes in.
        m_outgoing = m_face;
        m_outgoingButtons.clear();
        // The pictures must be taken before setText() below gives the buttons their new labels.
        // The effect is off meanwhile, and layoutButtons() turns it on again for the fade.
        for (NotchButton* button : {m_first, m_second}) {
            button->graphicsEffect()->setEnabled(false);
            m_outgoingButtons.emplace_back(QRectF(button->geometry()), cardPicture(*button));
        }
        m_switch->run(0, 1, faceSwitch(reduceMotion()));
    }
    m_face = next;
    m_first->setText(m_face.firstButton);
    m_second->setText(m_face.secondButton);
    // Title and subtitle are painted rather than held in labels, so the card's accessible name
    // carries them.
    setAccessibleName(m_face.title + listSeparator() + m_face.subtitle);
    layoutButtons();
    update();
}

// m_face changes at the start of a switch, so a click during the fade already acts for the
// incoming face.
void PrayerQuestionView::firstClicked()
{
    if (m_face.isOffer) {
        model().acceptTasbihOffer();
    } else {
        model().answerQuestion(PrayerAnswer::prayed);
    }
}

void PrayerQuestionView::secondClicked()
{
    if (m_face.isOffer) {
        model().skipTasbihOffer();
    } else {
        // "Not yet" sends the same answer; the model records nothing in the early follow-up.
        model().answerQuestion(PrayerAnswer::notPrayed);
    }
}

SwapFrame PrayerQuestionView::frame() const
{
    if (!m_outgoing || m_switch->state() == QAbstractAnimation::Stopped) {
        return {};
    }
    // m_face is the incoming face by now, so its isOffer gives the direction of the switch.
    return faceFrame(m_switch->currentValue().toDouble(), m_face.isOffer, reduceMotion());
}

QSize PrayerQuestionView::sizeHint() const
{
    return {300, 108};
}

void PrayerQuestionView::resizeEvent(QResizeEvent* event)
{
    NotchCard::resizeEvent(event);
    layoutButtons();
}

void PrayerQuestionView::layoutButtons()
{
    const double titleHeight = TextLine(m_face.title, titleFont()).height();
    const double subtitleHeight = TextLine(m_face.subtitle, subtitleFont(), true).height();
    const double top = questionTopInset + titleHeight + spacing + subtitleHeight + spacing + buttonGap;
    const QSize first = m_first->sizeHint();
    const QSize second = m_second->sizeHint();
    const double available = std::max(0.0, width() - 2 * questionSideInset);
    const double total = first.width() + buttonSpacing + second.width();
    // Buttons too wide for the card shrink together with their gap. At width 300, 268 is
    // available; widths 180 and 147 plus the gap 8 make 335, so squeeze is 0.8 and the parts
    // become 144, 117.6 and 6.4, filling the 268 from left = 16.
    const double squeeze = total > available && total > 0 ? available / total : 1.0;
    const double firstWidth = first.width() * squeeze;
    const double secondWidth = second.width() * squeeze;
    const double left = (width() - (firstWidth + buttonSpacing * squeeze + secondWidth)) / 2;

    // Laid out at full size, then scaled about the card's centre with the face.
    const SwapFrame now = frame();
    const double s = now.incomingScale;
    // One centre serves both buttons, so they close in on each other as a pair instead of each
    // shrinking in place.
    const QPointF centre(width() / 2.0, top + first.height() / 2.0);
    // Scales the distance from the centre as well as the size: at 0.97, a button centred 100 to
    // the left ends up 97 to the left. The result is rounded to whole pixels for setGeometry().
    const auto scaled = [&](QRectF rect) {
        const QPointF c = centre + (rect.center() - centre) * s;
        return QRectF(c - QPointF(rect.width() * s / 2, rect.height() * s / 2), rect.size() * s).toRect();
    };
    m_first->setGeometry(scaled(placed(QRectF(left, top, firstWidth, first.height()))));
    m_second->setGeometry(
        scaled(placed(QRectF(left + firstWidth + buttonSpacing * squeeze, top, secondWidth, second.height()))));
    // The fade only works while the faces switch; at rest the buttons draw directly.
    for (NotchButton* button : {m_first, m_second}) {
        auto* fade = static_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
        fade->setOpacity(now.incomingOpacity);
        fade->setEnabled(now.incomingOpacity < 1);
    }
}

// Paints title and subtitle; the live buttons draw themselves as child widgets. The text is fitted
// to the width between the side insets.
void PrayerQuestionView::paintFace(QPainter& painter, const Face& face, double opacity, double scale) const
{
    if (opacity <= 0) {
        return;
    }
    painter.save();
    painter.setOpacity(opacity);
    const double available = std::max(0.0, width() - 2 * questionSideInset);
    const TextLine title = TextLine::fitted(face.title, titleFont(), available, 1);
    const TextLine subtitle = TextLine::fitted(face.subtitle, subtitleFont(), available, 1, true);
    const QPointF centre(width() / 2.0, questionTopInset + title.height());
    // Moving the centre to the origin and back keeps the title's lower edge in place while the
    // text scales around it.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    painter.setPen(QColor(Theme::primaryText));
    title.draw(painter, QRectF(questionSideInset, questionTopInset, available, title.height()), Qt::AlignHCenter);
    painter.setPen(QColor(Theme::secondaryText));
    subtitle.draw(painter, QRectF(questionSideInset, questionTopInset + title.height() + spacing, available, subtitle.height()),
        Qt::AlignHCenter);
    painter.restore();
}

void PrayerQuestionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setLayoutDirection(layoutDirection());
    const SwapFrame now = frame();
    // The outgoing face goes first so that the incoming text lies over it.
    if (m_outgoing && now.outgoingOpacity > 0) {
        paintFace(painter, *m_outgoing, now.outgoingOpacity, now.outgoingScale);
        // The buttons leaving, as they stood, under the live buttons coming in.
        const double topOfTitle = questionTopInset + TextLine(m_outgoing->title, titleFont()).height();
        painter.save();
        painter.setOpacity(now.outgoingOpacity);
        // The same kind of pivot as in paintFace(), the title's lower edge, so the old buttons
        // shrink along with their text.
        const QPointF centre(width() / 2.0, topOfTitle);
        painter.translate(centre);
        painter.scale(now.outgoingScale, now.outgoingScale);
        painter.translate(-centre);
        for (const auto& [rect, picture] : m_outgoingButtons) {
            painter.drawPixmap(rect, picture, QRectF(QPointF(), QSizeF(picture.size()) / picture.devicePixelRatio()));
        }
        painter.restore();
    }
    paintFace(painter, m_face, now.incomingOpacity, now.incomingScale);
}

} // namespace kestrivalon
