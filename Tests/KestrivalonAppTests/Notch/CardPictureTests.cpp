#include <gtest/gtest.h>

#include <QLabel>

#include "Notch/CardPicture.h"
#include "TestSupport/LogCapture.h"

using namespace kestrivalon;

// A card that the layout squeezed to no size in one direction has no picture, and asking for one
// writes nothing to the log (painting into a pixmap of no size warned on every start); a card with
// a size is drawn at its size.
TEST(CardPictureTest, ACardOfNoSizeHasNoPictureAndWritesNoWarning)
{
    QLabel card(QStringLiteral("Dhuhr"));
    LogCapture log;
    for (const QSize size : {QSize(0, 0), QSize(120, 0), QSize(0, 40)}) {
        card.resize(size);
        EXPECT_TRUE(cardPicture(card).isNull()) << size.width() << "x" << size.height();
    }
    card.resize(120, 40);
    const QPixmap picture = cardPicture(card);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(120, 40));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
}
