#pragma once

#include <QAbstractButton>

namespace kestrivalon {

// An on/off switch, drawn: a rounded track in the accent colour when on, with a white knob that
// sits at the trailing end when on (the leading end in right-to-left layouts mirrors it). The
// user's click or Space emits `clicked(bool)`; `setChecked` from the code emits no click.
class SwitchControl : public QAbstractButton {
    Q_OBJECT

public:
    // The regular size, or the smallest, which a switch beside another control of its row takes
    // (the pause screen's, beside its Preview button).
    enum class Size { regular, mini };

    explicit SwitchControl(QWidget* parent = nullptr, Size size = Size::regular);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    // The drawn track, which keeps room for the focus ring around it at any size.
    QRectF trackRect() const;
    // The track's own size at this switch's size.
    QSizeF trackSize() const;

    Size m_size;
};

} // namespace kestrivalon
