/*
 * Holds the fixed configuration of the five drill screens and answers lookups into it. Each row of
 * the spec table names its screen, drill method, help screen, captions, colours and click targets
 * for hearing, and may point at a layout table of its own. A control's box is looked up first in
 * the screen's own table and then in the layout the answer screens share, so a row lists only the
 * controls it places differently. All tables are constexpr statics, so every pointer and span
 * handed out stays valid for the program's whole life.
 */
#include "screens/drillscreenspec.h"
#include "ui/screenhost.h"

#include <QtGlobal>

#include <array>
#include <cstring>

namespace {
// The layout the four answer screens share (frmLearnName's).
constexpr ControlBox kSharedLayout[] = {
    {"Label8", 4560, 120, 4815, 375},     {"Frame2", 720, 720, 2655, 975},         {"Option5", 120, 480, 1695, 255},
    {"Option6", 1440, 480, 1095, 255},    {"Frame1", 3600, 720, 6255, 975},        {"Option1", 3840, 1080, 1455, 375},
    {"Option2", 5280, 1080, 1575, 375},   {"Option3", 6960, 1080, 1095, 375},      {"Option4", 8280, 1080, 1335, 375},
    {"Label5", 2520, 2760, 2055, 735},    {"Label1", 4800, 2880, 1215, 495},       {"Label6", 2520, 3720, 2175, 615},
    {"Label2", 4920, 3720, 3255, 615},    {"Picture1", 6480, 2040, 975, 975},      {"txtName", 2280, 4920, 4335, 735},
    {"txtAnswer", 6840, 4920, 4335, 735}, {"Label9", 6960, 6000, 3975, 495},       {"cmdNext", 3120, 6600, 1695, 735},
    {"cmdCheck", 5160, 6600, 1695, 735},  {"cmdStartOver", 7200, 6600, 1695, 735}, {"Label10", 8160, 1920, 2055, 495},
    {"Label13", 10440, 1920, 855, 615},   {"Label11", 8160, 2880, 2295, 615},      {"Label14", 10320, 2760, 975, 495},
    {"Label16", 8160, 3600, 1815, 495},   {"Label17", 10320, 3480, 975, 495},      {"Label12", 8160, 4200, 2055, 495},
    {"Label15", 10200, 4200, 1095, 375},
};

// frmLearn's own boxes; any control not listed here, such as the score labels, falls through to
// kSharedLayout when controlBox looks it up.
constexpr ControlBox kLearnLayout[] = {
    {"Label8", 4080, 120, 4815, 375},        {"Frame2", 480, 720, 2895, 975},    {"Option5", 120, 480, 975, 255},
    {"Option6", 1440, 480, 975, 255},        {"Label5", 1920, 2760, 1815, 615},  {"Label6", 1920, 3720, 1695, 615},
    {"Label1", 4080, 2760, 1215, 495},       {"Label2", 4080, 3720, 3255, 615},  {"cmdNext", 1680, 5880, 1695, 735},
    {"cmdStartOver", 4200, 5880, 1695, 735}, {"cmdCheck", 120, 5400, 1695, 735}, {"Frame4", 6840, 2040, 4455, 4095},
};

// Overrides for frmLearnNumber; Option3 is absent, so its box comes from the shared layout.
constexpr ControlBox kLearnNumberLayout[] = {
    {"Label8", 5760, 0, 4815, 375},     {"Frame2", 480, 720, 3015, 975},    {"Option5", 240, 480, 1935, 255},
    {"Option6", 1560, 480, 1095, 255},  {"Frame1", 3960, 720, 6255, 975},   {"Option1", 4200, 1080, 1455, 375},
    {"Option2", 5640, 1080, 1575, 375}, {"Option4", 8400, 1080, 1335, 375}, {"Picture1", 6360, 2280, 975, 975},
};

// frmTestName places no Frame2 of its own, so its range frame and range options take the shared
// boxes.
constexpr ControlBox kTestNameLayout[] = {
    {"Label8", 5400, 120, 2775, 375},   {"Frame1", 3840, 720, 6255, 975},   {"Option1", 4080, 1080, 1455, 375},
    {"Option2", 5520, 1080, 1575, 375}, {"Option3", 7200, 1080, 1095, 375}, {"Option4", 8520, 1080, 1335, 375},
    {"Picture1", 6360, 2160, 975, 975},
};

// The smallest override set: only these five controls differ from the shared layout for
// frmTestNumber.
constexpr ControlBox kTestNumberLayout[] = {
    {"Label8", 5160, 120, 3135, 375},   {"Frame2", 480, 720, 2895, 975},    {"Option6", 1200, 480, 1455, 255},
    {"Option2", 5160, 1080, 1095, 375}, {"Picture1", 6840, 2520, 975, 975},
};

// One row per drill screen, in the order drillScreenSpecs returns them. frmLearnName sets no
// layout, so every controlBox call for it ends in kSharedLayout. hearOn combines flags with |, so
// frmLearn hears clicks on the number label, the name label and the counting panel.
constexpr std::array<DrillScreenSpec, 5> kSpecs = {{
    {.name = ScreenName::frmLearn,
     .caption = QT_TRANSLATE_NOOP("DrillScreen", "Learn Name &  Number"),
     .designWidth = 11460,
     .designHeight = 7035,
     .background = qRgb(255, 255, 192),
     .title = QT_TRANSLATE_NOOP("DrillScreen", "Learn Names and Numbers"),
     .method = DrillMethod::Learning,
     .helpScreen = ScreenName::frmHelp2,
     .rangeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Number Range"),
     .modeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Mode"),
     .option2Caption = "0 - 20",
     .hasCountingPanel = true,
     .hearOn = HearNumberLabel | HearNameLabel | HearPanel,
     .layout = kLearnLayout},
    {.name = ScreenName::frmLearnName,
     .caption = QT_TRANSLATE_NOOP("DrillScreen", "Learn Name"),
     .designWidth = 8445,
     .designHeight = 7095,
     .background = qRgb(255, 224, 192),
     .title = QT_TRANSLATE_NOOP("DrillScreen", "Learn  Names "),
     .method = DrillMethod::LearningNames,
     .helpScreen = ScreenName::frmHelp3,
     .rangeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Number Range"),
     .modeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Mode"),
     .option2Caption = "0 - 20",
     .rebuildsTablesOnOpening = true,
     .hasFeedbackPicture = true,
     .hearOn = HearNumberLabel},
    {.name = ScreenName::frmLearnNumber,
     .caption = QT_TRANSLATE_NOOP("DrillScreen", "Learn Number"),
     .designWidth = 10440,
     .designHeight = 5730,
     .background = qRgb(192, 255, 255),
     .title = QT_TRANSLATE_NOOP("DrillScreen", "Learn  Numbers"),
     .method = DrillMethod::LearningNumbers,
     .helpScreen = ScreenName::frmHelp4,
     .rangeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Number Range"),
     .modeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Mode"),
     .option2Caption = "0 - 20",
     .hasFeedbackPicture = true,
     .hearOn = HearNumberLabel | HearNameLabel,
     .rangeFrameTextColor = qRgb(64, 64, 64),
     .layout = kLearnNumberLayout},
    {.name = ScreenName::frmTestName,
     .caption = QT_TRANSLATE_NOOP("DrillScreen", "Test Name"),
     .designWidth = 7665,
     .designHeight = 7305,
     .background = qRgb(255, 192, 192),
     .title = QT_TRANSLATE_NOOP("DrillScreen", "Test Name"),
     .method = DrillMethod::TestingNames,
     .helpScreen = ScreenName::frmHelp5,
     .rangeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Range"),
     .modeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Mode"),
     .option2Caption = "0 - 20",
     .hasFeedbackPicture = true,
     .resetsRangeOnStartOver = true,
     .hearOn = HearNumberLabel,
     .pictureOnSystemColor = true,
     .whiteAnswerBox = true,
     .layout = kTestNameLayout},
    {.name = ScreenName::frmTestNumber,
     .caption = QT_TRANSLATE_NOOP("DrillScreen", "Test Number"),
     .designWidth = 9105,
     .designHeight = 7275,
     .background = qRgb(255, 255, 192),
     .title = QT_TRANSLATE_NOOP("DrillScreen", "Test Number"),
     .method = DrillMethod::TestingNumbers,
     .helpScreen = ScreenName::frmHelp6,
     .rangeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Select Number Range"),
     .modeFrameCaption = QT_TRANSLATE_NOOP("DrillScreen", "Mode"),
     .option2Caption = "0-20",
     .hasFeedbackPicture = true,
     .hearOn = HearNameLabel,
     .layout = kTestNumberLayout},
}};

// Linear search by exact, case-sensitive name; with duplicate names the first entry wins, and an
// empty span returns null at once.
const ControlBox* findBox(std::span<const ControlBox> boxes, const char* control)
{
    for (const ControlBox& box : boxes) {
        // strcmp compares the text, not the pointers, so a name built at run time still matches a
        // literal in the table.
        if (std::strcmp(box.control, control) == 0)
            return &box;
    }
    return nullptr;
}
}  // namespace

// The span views the static array, so callers can keep it and iterate it at any time.
std::span<const DrillScreenSpec> drillScreenSpecs()
{
    return kSpecs;
}

// Maps a screen name to its row; an unknown name, or one differing only in case, returns null, so
// callers must check before use.
const DrillScreenSpec* findDrillScreenSpec(const QString& name)
{
    for (const DrillScreenSpec& spec : kSpecs) {
        // QLatin1String wraps the table's name without allocating a QString on each comparison.
        if (name == QLatin1String(spec.name))
            return &spec;
    }
    return nullptr;
}

// Two-level lookup: the screen's own box overrides the shared one of the same name. For example,
// Label8 on frmTestName resolves to its own box at 5400, not the shared one at 4560.
const ControlBox* controlBox(const DrillScreenSpec& spec, const char* control)
{
    if (const ControlBox* own = findBox(spec.layout, control))
        return own;
    // Null here means neither table places the control, and the caller gets no box at all.
    return findBox(kSharedLayout, control);
}
