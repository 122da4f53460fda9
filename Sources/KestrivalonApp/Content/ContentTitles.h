#pragma once

// Written by tools/content_titles.py from the shipped content; do not edit by hand.
// The content's titles, written out so that the translation tools find them: the views look
// each one up by its English under "Content" (ReadingText::contentText). A test keeps these
// lists equal to the content files.

#include <array>

#include <QtGlobal>

namespace kestrivalon::ContentTitles {

// The adhkar page's categories.
inline constexpr std::array adhkarCategories{
    QT_TRANSLATE_NOOP("Content", "Morning & evening"),
    QT_TRANSLATE_NOOP("Content", "After prayer"),
    QT_TRANSLATE_NOOP("Content", "Before sleep"),
    QT_TRANSLATE_NOOP("Content", "Everyday duas"),
    QT_TRANSLATE_NOOP("Content", "Ramadan"),
};

// The feelings page's chips.
inline constexpr std::array feelings{
    QT_TRANSLATE_NOOP("Content", "Sad"),
    QT_TRANSLATE_NOOP("Content", "Anxious"),
    QT_TRANSLATE_NOOP("Content", "Grateful"),
    QT_TRANSLATE_NOOP("Content", "Lonely"),
    QT_TRANSLATE_NOOP("Content", "Angry"),
    QT_TRANSLATE_NOOP("Content", "Hopeful"),
    QT_TRANSLATE_NOOP("Content", "Guilty"),
    QT_TRANSLATE_NOOP("Content", "Overwhelmed"),
    QT_TRANSLATE_NOOP("Content", "Afraid"),
    QT_TRANSLATE_NOOP("Content", "Impatient"),
    QT_TRANSLATE_NOOP("Content", "Lost"),
    QT_TRANSLATE_NOOP("Content", "Tired"),
    QT_TRANSLATE_NOOP("Content", "Happy"),
    QT_TRANSLATE_NOOP("Content", "Envious"),
    QT_TRANSLATE_NOOP("Content", "Doubting"),
    QT_TRANSLATE_NOOP("Content", "Grieving"),
    QT_TRANSLATE_NOOP("Content", "Unwell"),
    QT_TRANSLATE_NOOP("Content", "Worried about money"),
    QT_TRANSLATE_NOOP("Content", "Hurt by others"),
};

// The heading of each feeling's reading.
inline constexpr std::array feelingHeadings{
    QT_TRANSLATE_NOOP("Content", "When your heart feels heavy"),
    QT_TRANSLATE_NOOP("Content", "When worry won't let go"),
    QT_TRANSLATE_NOOP("Content", "Counting your blessings"),
    QT_TRANSLATE_NOOP("Content", "When you feel alone"),
    QT_TRANSLATE_NOOP("Content", "When anger rises"),
    QT_TRANSLATE_NOOP("Content", "Hoping in Allah's mercy"),
    QT_TRANSLATE_NOOP("Content", "When you regret what you did"),
    QT_TRANSLATE_NOOP("Content", "When everything feels like too much"),
    QT_TRANSLATE_NOOP("Content", "When fear takes hold"),
    QT_TRANSLATE_NOOP("Content", "When waiting is hard"),
    QT_TRANSLATE_NOOP("Content", "When you don't know which way to go"),
    QT_TRANSLATE_NOOP("Content", "When you are worn out"),
    QT_TRANSLATE_NOOP("Content", "When your heart is glad"),
    QT_TRANSLATE_NOOP("Content", "When you compare yourself with others"),
    QT_TRANSLATE_NOOP("Content", "When your faith feels weak"),
    QT_TRANSLATE_NOOP("Content", "When you have lost someone"),
    QT_TRANSLATE_NOOP("Content", "When you are ill or in pain"),
    QT_TRANSLATE_NOOP("Content", "When provision feels tight"),
    QT_TRANSLATE_NOOP("Content", "When someone has wronged you"),
};

} // namespace kestrivalon::ContentTitles
