#pragma once
// Marks a text the user reads so the translation tools collect it, without bringing Qt into
// the core. The text stays what it is here: the canonical word the core stores, compares and
// writes. The window and the command line translate it only where they show it, with the same
// context: mr::DisplayWord(context, text) or mr::Tr(context, text).
//
// lupdate is told to treat MR_TR_NOOP like QT_TRANSLATE_NOOP (translations/Catalogues.cmake).
// Contexts name the domain of the word: "Link" (every text the link shows through its host,
// the transfer's and the tuning exchanges' messages and titles), "Channel" (the
// channel table's words and why a value does not fit a cell), "Settings" (the radio-wide
// settings' names and items), "Csv" (CHIRP list import and export), "Report" (the settings
// report), "Compare" (the words of a list of differences between two images: its column
// titles and the places it names), "Tuning" (the tuning dialogs' items and points), "Ports"
// (what the system tells about a serial port), "File" (why a file cannot be read or saved),
// "System" (the system's reasons for a failed file or port operation),
// "Ani" (the ANI codes given to radios), "Plans" (the channel plans). A text built from
// pieces is a Message (model/Message.h) of such texts.
//     inline constexpr const char* kTextCommError = MR_TR_NOOP("Link", "通讯错误，...");
#define MR_TR_NOOP(context, text) text
