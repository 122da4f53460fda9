#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "PauseScreen/PauseContent.h"
#include "PauseScreen/WrappedText.h"

namespace kestrivalon {

// The Arabic line of a pause screen in the Quran font, right to left in every interface (two
// lines at most, shrinking to 0.7 of its size before it is cut, 900 wide at most), and under it
// its transliteration and meaning.
class VerseBlock : public QWidget {
    Q_OBJECT

public:
    static constexpr double maximumWidth = 900;
    static constexpr int maximumLines = 2;
    static constexpr double minimumScale = 0.7;
    static constexpr double glossSize = 13;
    static constexpr double glossSpacing = 4;

    // The line under the Arabic: "transliteration · meaning", or the meaning alone.
    static QString gloss(const PauseContent& content);

    explicit VerseBlock(PauseContent content, QWidget* parent = nullptr);

    const PauseContent& content() const { return m_content; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    WrappedText arabicLayout(double width) const;
    WrappedText glossLayout(double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The two layouts at the last width asked for: a row is measured on every frame of its
    // entrance.
    struct Layouts {
        int width;
        WrappedText arabic;
        WrappedText gloss;
    };
    const Layouts& layouts(int width) const;

    PauseContent m_content;
    mutable std::optional<Layouts> m_layouts;
};

} // namespace kestrivalon
