#pragma once

#include <QAbstractButton>

namespace kestrivalon {

// An on/off switch, drawn: a rounded track in the accent colour when on, with a white knob that
// sits at the trailing end when on (the leading end in right-to-left layouts mirrors it). The
// user's click or Space emits `clicked(bool)`; `setChecked` from the code emits no click.
class SwitchControl : public QAbstractButton {
    Q_OBJECT

public:
    // One size for every switch of the program: a smaller one beside larger ones reads as squeezed.
    explicit SwitchControl(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    // The drawn track, which keeps room for the focus ring around it at any size.
    QRectF trackRect() const;
};

} // namespace kestrivalon
