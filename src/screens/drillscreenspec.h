#pragma once

#include "drill/drillmethod.h"

#include <QRgb>
#include <QString>

#include <span>

// A control's box in twips: top-left corner inside the screen, or inside its frame
// for the order options.
struct ControlBox {
    const char* control;
    int left, top, width, height;
};

// Which controls speak the number when clicked.
enum HearTarget : unsigned {
    HearNumberLabel = 1u << 0,  // Label1
    HearNameLabel = 1u << 1,    // Label2
    HearPanel = 1u << 2,        // Frame4 and every Image1 picture in it
};

// One row of the drill screen family: every difference between the five screens.
// Texts are the English source texts of the "DrillScreen" translation context.
struct DrillScreenSpec {
    const char* name;     // the screen's object name, also the key the main menu opens
    const char* caption;  // window caption, shown exactly as written (in English)
    int designWidth, designHeight;
    QRgb background;
    const char* title;  // Label8
    DrillMethod method;
    const char* helpScreen;
    const char* rangeFrameCaption;  // Frame1
    const char* modeFrameCaption;   // Frame2
    const char* option2Caption;
    bool rebuildsTablesOnOpening = false;  // the name and colour lists are written anew and read back
    bool hasFeedbackPicture = false;       // Picture1
    bool hasCountingPanel = false;         // Frame4; "red.bmp" on opening, the next colour on Start Over
    bool resetsRangeOnStartOver = false;   // Start Over selects "0 - 10" again
    unsigned hearOn = 0;                   // HearTarget bits
    QRgb rangeFrameTextColor = 0;          // 0: the screen's usual text colour
    bool pictureOnSystemColor = false;     // Picture1 on the system border colour, not the screen's
    bool whiteAnswerBox = false;           // txtAnswer on white
    std::span<const ControlBox> layout{};  // boxes that differ from the shared layout
};

// The five screens: frmLearn, frmLearnName, frmLearnNumber, frmTestName, frmTestNumber.
[[nodiscard]] std::span<const DrillScreenSpec> drillScreenSpecs();
[[nodiscard]] const DrillScreenSpec* findDrillScreenSpec(const QString& name);

// The box of a control on that screen: the row's own box, else the shared one.
// Null when the screen places no such control.
[[nodiscard]] const ControlBox* controlBox(const DrillScreenSpec& spec, const char* control);

// Margin between the furthest control edge and the client area's edge.
inline constexpr int kClientMarginTwips = 120;
