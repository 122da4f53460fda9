#include "PrayerTimes/PrayerTimes.h"
