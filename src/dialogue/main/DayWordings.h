#pragma once

namespace dialogue {

// The user's side of one day's small talk: the wording that the popup items carry from a
// full caption refresh on. One set per day of the month; the month plays no part.
struct DayWording {
    const char16_t* mYaa[3]; // morning 4-11, daytime 12-17, evening 18-3
    const char16_t* mAnosaa;
    const char16_t* mMirune;
    const char16_t* mAppli;
    const char16_t* mTanomub;
    const char16_t* mToiawaseru;
    const char16_t* mSayounara;
    const char16_t* mToziru;
    const char16_t* mSyuuryousuru;
    const char16_t* mYappari;
    const char16_t* mKyuuzitu[3]; // Sunday, Monday, Tuesday; the other days leave the item alone
    // The items of Talk2.
    const char16_t* mKyounohiduke;
    const char16_t* mImahananzi;
    const char16_t* mSkdltottemorau;
    const char16_t* mBetuniiiyo;
};

// The set of day 1 to 31.
const DayWording& dayWording(int day);

} // namespace dialogue
