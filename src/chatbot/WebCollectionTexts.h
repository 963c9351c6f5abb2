#pragma once

#include "stage/LineFamily.h"
#include <QString>

namespace chatbot {

// Every word of the collection window and every line of hers while she studies a fetched
// page, as data.
namespace web {

extern const QString Caption;      // "Internet document Collection"
extern const QString FrameCaption; // "会話データの収集"
extern const QString Intro;        // Label1
extern const QString UrlLabel;     // Label2
extern const QString CountPrefix;  // Label3, before the number of study words
extern const QString AccessCaption;
extern const QString CloseCaption;

// The address list: our home page first, then three news and broadcast sites of ours.
extern const char16_t* const Addresses[4];
// Our home page's access counter, asked for a six-digit count.
extern const char16_t* const CounterAddress;

extern const char16_t* const AddressHint;     // an address that is not a web address
extern const char16_t* const Analysing;       // stage 0
extern const char16_t* const CollectedBefore; // stage 1: before + n + after
extern const char16_t* const CollectedAfter;
extern const char16_t* const Recording; // stage 2
extern const char16_t* const Counted;   // the access counter asked

// The web collection's lines, for the lines tool.
stage::LineFamily webCollectionFamily();

} // namespace web

} // namespace chatbot
