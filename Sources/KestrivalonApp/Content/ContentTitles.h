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

// The adhkar cards' titles.
inline constexpr std::array adhkarTitles{
    QT_TRANSLATE_NOOP("Content", "Al-Ikhlas, Al-Falaq and An-Nas"),
    QT_TRANSLATE_NOOP("Content", "The best way of asking forgiveness"),
    QT_TRANSLATE_NOOP("Content", "In the name of Allah, with whose name nothing can harm"),
    QT_TRANSLATE_NOOP("Content", "Glory be to Allah and praise be to Him"),
    QT_TRANSLATE_NOOP("Content", "None has the right to be worshipped but Allah alone"),
    QT_TRANSLATE_NOOP("Content", "Refuge in the perfect words of Allah"),
    QT_TRANSLATE_NOOP("Content", "Asking Allah's forgiveness"),
    QT_TRANSLATE_NOOP("Content", "Forgiveness and peace after the salam"),
    QT_TRANSLATE_NOOP("Content", "None can withhold what You give"),
    QT_TRANSLATE_NOOP("Content", "SubhanAllah, Alhamdulillah, Allahu Akbar"),
    QT_TRANSLATE_NOOP("Content", "Ayat al-Kursi"),
    QT_TRANSLATE_NOOP("Content", "The last two verses of Al-Baqarah"),
    QT_TRANSLATE_NOOP("Content", "I have submitted myself to You"),
    QT_TRANSLATE_NOOP("Content", "In Your name I die and I live"),
    QT_TRANSLATE_NOOP("Content", "On waking up"),
    QT_TRANSLATE_NOOP("Content", "Before eating"),
    QT_TRANSLATE_NOOP("Content", "Leaving home"),
    QT_TRANSLATE_NOOP("Content", "Entering the toilet"),
    QT_TRANSLATE_NOOP("Content", "Entering the mosque"),
    QT_TRANSLATE_NOOP("Content", "Leaving the mosque"),
    QT_TRANSLATE_NOOP("Content", "When sneezing"),
    QT_TRANSLATE_NOOP("Content", "In distress"),
    QT_TRANSLATE_NOOP("Content", "Refuge from worry and grief"),
    QT_TRANSLATE_NOOP("Content", "Istikhara: asking Allah to choose"),
    QT_TRANSLATE_NOOP("Content", "Fasting is prescribed for you"),
    QT_TRANSLATE_NOOP("Content", "I am near"),
    QT_TRANSLATE_NOOP("Content", "Surah Al-Qadr"),
    QT_TRANSLATE_NOOP("Content", "The supplication for Laylat al-Qadr"),
    QT_TRANSLATE_NOOP("Content", "On breaking the fast"),
    QT_TRANSLATE_NOOP("Content", "Take the suhoor meal"),
};

// When each dhikr is said, under its card's title.
inline constexpr std::array adhkarWhen{
    QT_TRANSLATE_NOOP("Content", "Three times in the morning and three times in the evening"),
    QT_TRANSLATE_NOOP("Content", "In the morning and in the evening"),
    QT_TRANSLATE_NOOP("Content", "A hundred times in the morning and a hundred times in the evening"),
    QT_TRANSLATE_NOOP("Content", "A hundred times in the day"),
    QT_TRANSLATE_NOOP("Content", "In the evening"),
    QT_TRANSLATE_NOOP("Content", "Right after the salam of an obligatory prayer"),
    QT_TRANSLATE_NOOP("Content", "After each obligatory prayer"),
    QT_TRANSLATE_NOOP("Content", "33, 33 and 34 times after each obligatory prayer"),
    QT_TRANSLATE_NOOP("Content", "When going to bed"),
    QT_TRANSLATE_NOOP("Content", "At night"),
    QT_TRANSLATE_NOOP("Content", "In bed: blow into the cupped hands, recite, and wipe over the body, three times"),
    QT_TRANSLATE_NOOP("Content", "33, 33 and 34 times when going to bed"),
    QT_TRANSLATE_NOOP("Content", "After wudu, lying on the right side, as the last words before sleep"),
    QT_TRANSLATE_NOOP("Content", "When lying down to sleep"),
    QT_TRANSLATE_NOOP("Content", "When waking up"),
    QT_TRANSLATE_NOOP("Content", "Before a meal"),
    QT_TRANSLATE_NOOP("Content", "When going out of the house"),
    QT_TRANSLATE_NOOP("Content", "Before entering"),
    QT_TRANSLATE_NOOP("Content", "When entering the mosque"),
    QT_TRANSLATE_NOOP("Content", "When leaving the mosque"),
    QT_TRANSLATE_NOOP("Content", "After a sneeze, and in reply"),
    QT_TRANSLATE_NOOP("Content", "At a time of distress"),
    QT_TRANSLATE_NOOP("Content", "When worried or sad"),
    QT_TRANSLATE_NOOP("Content", "Before a decision, after two rak'ahs of voluntary prayer"),
    QT_TRANSLATE_NOOP("Content", "In the last ten nights"),
    QT_TRANSLATE_NOOP("Content", "After breaking the fast"),
    QT_TRANSLATE_NOOP("Content", "Before dawn"),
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

// The titles of the feelings' duas.
inline constexpr std::array duaTitles{
    QT_TRANSLATE_NOOP("Content", "The supplication of Yunus in the belly of the whale"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Moses: expand my chest"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Solomon for gratitude"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Zechariah: do not leave me alone"),
    QT_TRANSLATE_NOOP("Content", "Seeking refuge from the incitements of the devils"),
    QT_TRANSLATE_NOOP("Content", "Good in this world and in the Hereafter"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Adam and Eve for forgiveness"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Talut's army facing Goliath: pour patience upon us"),
    QT_TRANSLATE_NOOP("Content", "Allah is sufficient for me"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Pharaoh's magicians after they believed: pour patience upon us"),
    QT_TRANSLATE_NOOP("Content", "The supplication of the youths of the cave for right guidance"),
    QT_TRANSLATE_NOOP("Content", "Our Lord, do not burden us beyond what we can bear"),
    QT_TRANSLATE_NOOP("Content", "Put no resentment in our hearts"),
    QT_TRANSLATE_NOOP("Content", "Let not our hearts deviate"),
    QT_TRANSLATE_NOOP("Content", "When afflicted: to Allah we belong and to Him we return"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Job in his affliction"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Moses: I am in need of any good You send"),
    QT_TRANSLATE_NOOP("Content", "The supplication of Pharaoh's wife"),
};

// The hadith books the sources name, before the hadith's number.
inline constexpr std::array hadithBooks{
    QT_TRANSLATE_NOOP("Content", "Sunan Abi Dawud"),
    QT_TRANSLATE_NOOP("Content", "Sahih al-Bukhari"),
    QT_TRANSLATE_NOOP("Content", "Sahih Muslim"),
    QT_TRANSLATE_NOOP("Content", "Bulugh al-Maram"),
    QT_TRANSLATE_NOOP("Content", "Jami' at-Tirmidhi"),
    QT_TRANSLATE_NOOP("Content", "Sunan Ibn Majah"),
};

} // namespace kestrivalon::ContentTitles
