#pragma once

#include <QtGlobal>

// The maker's own lines and addresses, shown by the help and About screens. The
// addresses lie under example.org, a domain reserved for documentation, so no link
// leads to anybody's real site. The sentences are English source texts of the
// translation context of the screen that shows them; names and addresses stay as written.
// %1: the version, major.minor.
inline constexpr char kMakerNoticeLine[] = QT_TRANSLATE_NOOP("HelpScreen", "1. Tallybird %1, copyright Quillmoor.");
inline constexpr char kMakerStreet[] = "12 Larkspur Row";
inline constexpr char kMakerTown[] = "Fernby";
inline constexpr char kMakerTelephone[] = "555-0147";
inline constexpr char kMakerCredit[] = QT_TRANSLATE_NOOP("AboutScreen", "Made by Quillmoor");
inline constexpr char kMakerDisclaimer[] =
    QT_TRANSLATE_NOOP("AboutScreen", "Tallybird is offered as it is, without warranty of any kind.");
// The speech engines of the other languages' voices of the numbers and their licences,
// as debian/copyright states them; they follow the build's voice table (assets/CMakeLists.txt).
inline constexpr char kVoiceCredit[] = QT_TRANSLATE_NOOP("AboutScreen", "Voices of other languages: %1");
inline constexpr char kVoiceEngines[] = "SVOX Pico (Apache-2.0), eSpeak NG (GPL-3.0-or-later)";
// The page of the maker's other programs (general help) and the maker's site (About).
inline constexpr char kMakerSoftwarePage[] = "https://tallybird.example.org/software";
inline constexpr char kMakerSite[] = "https://tallybird.example.org/";
