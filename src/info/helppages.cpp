/*
 * Holds the help screens as constant tables. Each HelpPage names a screen, gives its caption and
 * frame, and spans an array of HelpLabel rows, each with a name, source text, twips box, face and
 * background flag. Captions and lines are marked with QT_TRANSLATE_NOOP, so the translation tools
 * collect them under the "HelpScreen" context while the tables keep the English; the screen
 * translates them when it builds. helpPages exposes the table, and findHelpPage looks a page up by
 * screen name.
 */
#include "info/helppages.h"

#include "info/makertexts.h"
#include "ui/screenhost.h"

#include <QtGlobal>

namespace {
using Face = HelpLabel::Face;

// General page: the maker's notice, numbered lines, the link, then the contact block. Label names
// repeat across pages because each page is its own table.
constexpr HelpLabel kGeneral[] = {
    {"Label1", kMakerNoticeLine, {720, 360, 7455, 255}, Face::Notice},
    {"Label2",
     QT_TRANSLATE_NOOP("HelpScreen", "2. Select either the Demonstration or the Practice session."),
     {720, 960, 6855, 615}},
    {"Label3", QT_TRANSLATE_NOOP("HelpScreen", "3. Other software is available at:  "), {720, 1800, 4215, 375}},
    {"lblLink", kMakerSoftwarePage, {5040, 1800, 4575, 375}, Face::Link, true},
    {"Label4", QT_TRANSLATE_NOOP("HelpScreen", "4. This program was designed by Quillmoor"), {720, 2280, 8055, 375}},
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "5. Direct all questions to:"), {720, 2880, 5415, 255}},
    {"Label6", "Quillmoor", {2040, 3480, 4215, 255}, Face::Contact},
    {"Label7", kMakerStreet, {2040, 3840, 3015, 495}, Face::Contact},
    {"Label8", kMakerTown, {2040, 4200, 1575, 375}, Face::Contact},
    {"Label9", kMakerTelephone, {2040, 4560, 1935, 375}, Face::Contact},
};

constexpr HelpLabel kLearn[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Name Help"), {3120, 360, 4815, 495}, Face::Title},
    {"Label1",
     QT_TRANSLATE_NOOP("HelpScreen", "1. Select the range of numbers to be learned."),
     {1080, 1320, 5895, 495}},
    {"Label2",
     QT_TRANSLATE_NOOP("HelpScreen", "2. Click the NEXT button to get the next number"),
     {1080, 2040, 9735, 375}},
    {"Label6", QT_TRANSLATE_NOOP("HelpScreen", "3. Use the START OVER button to start over."), {1080, 2640, 7215, 375}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "4. Use the IN ORDER selection for sequential numbers."),
     {1080, 3240, 8415, 495}},
    {"Label4",
     QT_TRANSLATE_NOOP("HelpScreen", "5. Use the MIXED selection  to scramble the numbers."),
     {1080, 3840, 7335, 375}},
    {"Label7",
     QT_TRANSLATE_NOOP("HelpScreen", "6. Click on the Number, Name, or Counting Objects to hear the number."),
     {1080, 4440, 7215, 615},
     Face::Line,
     true},
};

constexpr HelpLabel kLearnName[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Name Help"), {3480, 240, 3855, 495}, Face::Title},
    {"Label1", QT_TRANSLATE_NOOP("HelpScreen", "1. Select the number range."), {2040, 1320, 7215, 495}},
    {"Label2", QT_TRANSLATE_NOOP("HelpScreen", "2. Type the name of the number in the box."), {2040, 2160, 5175, 375}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "3. Use the Check Answer button to see the correct answer."),
     {2040, 2880, 9255, 735}},
};

constexpr HelpLabel kLearnNumber[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Number Help"), {2760, 480, 3255, 495}, Face::Title},
    {"Label1", QT_TRANSLATE_NOOP("HelpScreen", "1. Select the number range ."), {1080, 1560, 8055, 375}},
    {"Label2", QT_TRANSLATE_NOOP("HelpScreen", "2. Type the number in the box."), {1080, 2160, 7335, 375}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "3. Use the Check Answer button to see the correct answer."),
     {1080, 2760, 8175, 495}},
};

constexpr HelpLabel kTestName[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Test Name Help"), {2880, 360, 2895, 495}, Face::Title},
    {"Label1", QT_TRANSLATE_NOOP("HelpScreen", "1. Select the number range."), {720, 1560, 6855, 375}},
    {"Label2", QT_TRANSLATE_NOOP("HelpScreen", "2. Type the name in the box."), {720, 2160, 4935, 375}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "3. Use the Check Answer button to see the correct answer and update your score."),
     {720, 2880, 8895, 735}},
};

// This title's box starts at the top edge, at 0 twips.
constexpr HelpLabel kTestNumber[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Test Number Help"), {2160, 0, 2895, 495}, Face::Title},
    {"Label1", QT_TRANSLATE_NOOP("HelpScreen", "1. Select the number range ."), {1080, 1320, 6855, 375}},
    {"Label2", QT_TRANSLATE_NOOP("HelpScreen", "2. Type the number in the box."), {1080, 1920, 4935, 375}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "3. Use the Check Answer button to see the correct answer and update your score."),
     {1080, 2640, 8895, 735}},
};

// Progress page: a title and four numbered lines, in the same layout as the test pages.
constexpr HelpLabel kProgress[] = {
    {"Label5", QT_TRANSLATE_NOOP("HelpScreen", "Progress Help"), {2160, 0, 2895, 495}, Face::Title},
    {"Label1",
     QT_TRANSLATE_NOOP("HelpScreen", "1. Each square is a number. Its colour and its mark say how well you know it."),
     {1080, 840, 8895, 735}},
    {"Label2",
     QT_TRANSLATE_NOOP("HelpScreen", "2. Click a square, or press Space, to hear the number."),
     {1080, 1800, 8895, 495}},
    {"Label3",
     QT_TRANSLATE_NOOP("HelpScreen", "3. Use Save for the teacher to write your answers to a file."),
     {1080, 2520, 8895, 495}},
    {"Label4",
     QT_TRANSLATE_NOOP("HelpScreen", "4. Check the box to practise the numbers you missed more often in Mixed."),
     {1080, 3240, 8895, 735}},
};

// Only the general page asks for standard controls and gives a restored box; every other page
// passes false and an empty box, so it gets no controls and no given place. The general page is
// listed first, as helpPages promises.
constexpr HelpPage kPages[] = {
    {ScreenName::frmhelp,
     QT_TRANSLATE_NOOP("HelpScreen", "Help 1 -- General Information"),
     true,
     {60, 345, 4680, 5370},
     kGeneral},
    {ScreenName::frmHelp2, QT_TRANSLATE_NOOP("HelpScreen", "Help Learn"), false, {}, kLearn},
    {ScreenName::frmHelp3, QT_TRANSLATE_NOOP("HelpScreen", "Help Name"), false, {}, kLearnName},
    {ScreenName::frmHelp4, QT_TRANSLATE_NOOP("HelpScreen", "Help Number"), false, {}, kLearnNumber},
    {ScreenName::frmHelp5, QT_TRANSLATE_NOOP("HelpScreen", "Help Test Name"), false, {}, kTestName},
    {ScreenName::frmHelp6, QT_TRANSLATE_NOOP("HelpScreen", "Help Test Number "), false, {}, kTestNumber},
    {ScreenName::frmHelp7, QT_TRANSLATE_NOOP("HelpScreen", "Help Progress"), false, {}, kProgress},
};
}  // namespace

std::span<const HelpPage> helpPages()
{
    // The span views the static table, so it stays valid for the whole run.
    return kPages;
}

const HelpPage* findHelpPage(const QString& name)
{
    // Linear scan with an exact, case-sensitive match on the screen name; it returns nullptr when
    // no page has that name.
    for (const HelpPage& page : kPages) {
        if (name == QLatin1String(page.name))
            return &page;
    }
    return nullptr;
}
