#pragma once

#include "ui/twips.h"

#include <QString>

#include <span>

// One label of a help screen.
struct HelpLabel {
    enum class Face {
        Line,     // a numbered line: 12 pt bold
        Notice,   // the maker's notice: a line whose %1 is the version, major.minor
        Title,    // the title line: 13.5 pt bold
        Contact,  // the maker's contact block: 12 pt bold italic
        Link      // the web link: its text is the address, set by the screen's load step
    };
    const char* name;
    const char* text;  // a line or title: the English source text of the "HelpScreen" context
    TwipsBox box;
    Face face = Face::Line;
    bool onWindowColour = false;  // on the system window colour instead of white
};

// One help screen: its name, caption, frame and labels.
struct HelpPage {
    const char* name;
    const char* caption;    // English source text of the "HelpScreen" context
    bool standardControls;  // system menu, minimise, maximise and close; else none at all
    TwipsBox restored;      // the window's place and size when restored; empty: none given
    std::span<const HelpLabel> labels;
};

// The help screens, the general one first.
[[nodiscard]] std::span<const HelpPage> helpPages();
[[nodiscard]] const HelpPage* findHelpPage(const QString& name);
