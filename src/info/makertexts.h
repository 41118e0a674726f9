#pragma once

#include "ui/version.h"

// The maker's own lines and addresses, shown by the help and About screens. The
// addresses lie under example.org, a domain reserved for documentation, so no link
// leads to anybody's real site.
inline constexpr char kMakerNoticeLine[] = "1. Tallybird " TALLYBIRD_VERSION_MAJOR_MINOR ", copyright Quillmoor.";
inline constexpr char kMakerStreet[] = "12 Larkspur Row";
inline constexpr char kMakerTown[] = "Fernby";
inline constexpr char kMakerTelephone[] = "555-0147";
inline constexpr char kMakerCredit[] = "Made by Quillmoor";
inline constexpr char kMakerDisclaimer[] = "Tallybird is offered as it is, without warranty of any kind.";
// The page of the maker's other programs (general help) and the maker's site (About).
inline constexpr char kMakerSoftwarePage[] = "https://tallybird.example.org/software";
inline constexpr char kMakerSite[] = "https://tallybird.example.org/";
