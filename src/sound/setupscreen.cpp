/*
 * Builds the sound set-up screen: a group of player options inside a frame, a test button, and
 * Help and Exit actions. Selecting an option runs runChoice, which at once writes a player path
 * and choice code into the shared SoundSettings; the location option instead asks for a path
 * through askLocation. load reads the stored settings, records them as the saved pair and selects
 * the matching option. soundTest plays a test sound, then either stores the pair in effect and
 * makes it the saved pair, or restores the saved pair, and reselects. The Saved fields are what a
 * declined test falls back to.
 */
#include "sound/setupscreen.h"

#include "data/soundsettings.h"
#include "platform/desktopplayer.h"
#include "platform/prompts.h"
#include "sound/playsound.h"
#include "ui/appinfo.h"
#include "ui/captionfit.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/screenhost.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {
// Choice code of the sound-off option, whose player path is the literal text off rather than a
// program path.
constexpr int kSoundOffCode = 20;

// The player options in tab order.
struct PlayerChoice {
    int code;
    const char* caption;     // the players' names stay as written; the others are translated
    const char* playerPath;  // nullptr: asked for by the location prompt
    // In twips inside the frame (left, top, width, height); twips() divides by 15, rounding to the
    // nearest, so a left of 240 becomes 16 pixels.
    TwipsBox box;            // inside the frame
};
// Tab order follows this array, not the boxes' tops: the first entry, at top 2880, sits lowest in
// the frame.
constexpr PlayerChoice kChoices[] = {
    {kXpPlayer.choiceCode, "XP (Windows Media Player)", kXpPlayer.playerPath, {240, 2880, 2415, 375}},
    {k98Player.choiceCode, "98/2000 (Windows Media Player)", k98Player.playerPath, {240, 2280, 2775, 375}},
    {k95Player.choiceCode, "95 (Windows Media Player)", k95Player.playerPath, {240, 1800, 2655, 255}},
    {kSoundOffCode, QT_TRANSLATE_NOOP("SetUpScreen", "Sound Off"), "off", {240, 360, 2535, 375}},
    {kMusicMatchPlayer.choiceCode, "Music Match Juke Box", kMusicMatchPlayer.playerPath, {240, 1320, 2655, 375}},
    {kLocationChoiceCode,
     QT_TRANSLATE_NOOP("SetUpScreen", "Location of Music Program"),
     nullptr,
     {240, 840, 2535, 375}},
};

// Linear search in array order, so with duplicate codes the first entry wins; nullptr for a code
// no option has, which runChoice treats as nothing to do.
const PlayerChoice* choiceOf(int code)
{
    for (const PlayerChoice& choice : kChoices) {
        if (choice.code == code)
            return &choice;
    }
    return nullptr;
}

// Must agree with the QT_TRANSLATE_NOOP marks in kChoices: a caption marked there but not listed
// here is shown untranslated.
bool translatedCaption(const PlayerChoice& choice)
{
    return choice.code == kSoundOffCode || choice.code == kLocationChoiceCode;
}
}  // namespace

SetUpScreen::SetUpScreen(SoundSettings& sound, ProgramFolders folders, Platform& platform, Prompts& prompts,
                         ScreenHost& host, QWidget* parent)
    : QWidget(parent),
      m_sound(sound),
      m_folders(std::move(folders)),
      m_platform(platform),
      m_prompts(prompts),
      m_host(host),
      m_choices(new QButtonGroup(this))
{
    setWindowTitle(tr("SetUp"));
    setFont(sansFont(8));
    // 10650 by 5715 twips is 710 by 381 pixels.
    resize(twips(10650), twips(5715));

    auto* title = placed(new QLabel(tr("Sound SetUp"), this), "Label1", {4560, 120, 2055, 375});
    title->setFont(sansFont(13.5, true));

    auto* frame = placed(new QGroupBox(tr("Windows Version"), this), "Frame4", {4080, 1560, 3135, 3615});

    QWidget* previous = nullptr;
    QList<QWidget*> options;
    // Each option is named Option plus its code and registered under that code, so
    // m_choices->button(code) finds it; the setTabOrder calls chain the options in array order.
    for (const PlayerChoice& choice : kChoices) {
        auto* option =
            placed(new QRadioButton(
                       translatedCaption(choice) ? tr(choice.caption) : QString::fromLatin1(choice.caption), frame),
                   QStringLiteral("Option%1").arg(choice.code), choice.box);
        m_choices->addButton(option, choice.code);
        options.append(option);
        if (previous)
            setTabOrder(previous, option);
        previous = option;
    }
    // An option that becomes selected runs its choice action, however it was selected:
    // a click, the arrow keys, an accessibility tool's toggle, or the screen itself. A
    // click on the option already selected runs it again: that is how a cancelled
    // location prompt is asked again.
    connect(m_choices, &QButtonGroup::idToggled, this, [this](int code, bool checked) {
        if (checked)
            runChoice(code);
    });
    // Pressed comes before the click toggles anything, so this records whether the option was
    // already checked.
    connect(m_choices, &QButtonGroup::idPressed, this,
            [this](int code) { m_clickOnSelected = m_choices->button(code)->isChecked(); });
    // A click on an unselected option runs the choice through idToggled and reaches here with the
    // flag false, so it runs once; std::exchange also clears the flag for the next click.
    connect(m_choices, &QButtonGroup::idClicked, this, [this](int code) {
        if (std::exchange(m_clickOnSelected, false))
            runChoice(code);
    });

    QPushButton* test = placed(makeButton(this, tr("Sound Test")), "Command1", {4440, 5280, 2055, 495});
    // previous is the last option here, so the test button follows the options in tab order.
    setTabOrder(previous, test);
    connect(test, &QPushButton::clicked, this, &SetUpScreen::soundTest);
    // Fitting runs after every control is placed, since the room is measured against the siblings'
    // geometry; options.first() needs kChoices to be non-empty.
    fitText(title, title->font());
    fitTextsAlike(options, options.first()->font());
    fitText(test, test->font());

    auto* help = named(new QAction(tr("Help"), this), "mnuHelp");
    connect(help, &QAction::triggered, this, [this] { m_host.openOrActivate(QLatin1String(ScreenName::frmHelp2)); });
    addAction(help);
    auto* exit = named(new QAction(tr("Exit"), this), "mnuExit");
    // Closes by the screen's own objectName, so the screen must carry the name it was opened
    // under.
    connect(exit, &QAction::triggered, this, [this] { m_host.closeScreen(objectName()); });
    addAction(exit);
}

void SetUpScreen::load()
{
    // On a failed read the settings in memory are kept, and the message names the file and the
    // problem.
    if (const Expected<SoundSettings> read = readSoundSettings(m_folders.dataFolder)) {
        m_sound.PlayerPath = read->PlayerPath;
        m_sound.ChoiceCode = read->ChoiceCode;
    } else {
        m_prompts.message(tr("The sound settings could not be read from %1.\n\n%2\n\n"
                             "The screen shows the sound settings in use now; a sound test answered "
                             "with Yes saves them in the file again.")
                              .arg(fileInFolder(read.error()), read.error().problem),
                          kAppTitle);
    }
    // The pair now in memory becomes the saved pair that a declined sound test returns to.
    m_sound.SavedPlayerPath = m_sound.PlayerPath;
    m_sound.SavedChoiceCode = m_sound.ChoiceCode;
    // Selecting runs the choice action only if the option was not checked yet; for the location
    // option this prompts and may change PlayerPath, which the next line undoes.
    selectChoice(m_sound.ChoiceCode);
    // Whatever the choice action just did, the stored player stays in effect.
    m_sound.PlayerPath = m_sound.SavedPlayerPath;
}

void SetUpScreen::runChoice(int code)
{
    const PlayerChoice* choice = choiceOf(code);
    if (!choice)
        return;
    // The location option has no fixed path: askLocation decides, and changes nothing when the
    // answer is empty or refused.
    if (!choice->playerPath) {
        askLocation();
        return;
    }
    m_sound.PlayerPath = QString::fromLatin1(choice->playerPath);
    m_sound.ChoiceCode = code;
    // Only sound-off tells the user; the other choices change the settings silently.
    if (code == kSoundOffCode)
        m_prompts.message(tr("The Sound is Off"), kAppTitle);
}

void SetUpScreen::askLocation()
{
    const QString prompt = QStringList{tr("Please input the name and location of your music player"), tr("Example:"),
                                       QStringLiteral("C:\\Program Files\\MUSICMATCH\\MUSICMATCH Jukebox\\mmjb.exe "),
                                       tr("If you are not sure,Cancel your input")}
                               .join(QStringLiteral("\r\n\r\n\r\n"));
    const QString answer = m_prompts.input(prompt, tr("Music Player Name and Location "));
    // An empty answer leaves path and code as they were.
    if (answer.isEmpty())
        return;
    // A path with a double quote or a line end is refused with a message naming which, and not
    // applied.
    if (const auto part = unstorablePart(answer)) {
        m_prompts.message(*part == UnstorablePlayerPath::DoubleQuote
                              ? tr("The location of the music player cannot hold a double quote (\").\n\n"
                                   "Type the location without quotes; blanks in it need none.")
                              : tr("The location of the music player cannot hold a line end.\n\n"
                                   "Type the location on one line, without pressing Enter in it or "
                                   "pasting a line break."),
                          kAppTitle);
        return;
    }
    m_sound.PlayerPath = answer;
    m_sound.ChoiceCode = kLocationChoiceCode;
}

void SetUpScreen::selectChoice(int code)
{
    QAbstractButton* option = m_choices->button(code);
    if (!option) {
        // A code with no option, such as a stored code no entry has, leaves no option checked; an
        // exclusive group will not uncheck its checked button, so exclusivity is lifted for that
        // one step.
        if (QAbstractButton* shown = m_choices->checkedButton()) {
            m_choices->setExclusive(false);
            shown->setChecked(false);
            m_choices->setExclusive(true);
        }
        return;
    }
    option->setChecked(true);  // runs the choice action when it was not selected yet
}

void SetUpScreen::soundTest()
{
    PlaySound(QStringLiteral("soundok.wav"), m_sound, m_folders.installFolder, m_platform, m_prompts);
    // Any answer but Yes restores the saved pair; Yes makes the pair in effect the saved pair only
    // when storing succeeded, else it stays in memory only.
    if (m_prompts.question(tr("Did you hear sound?"), kAppTitle) == Prompts::Answer::Yes) {
        if (const auto error = storeSoundSettings(m_folders.dataFolder, m_sound)) {
            m_prompts.message(tr("The sound settings could not be saved in %1: %2\n\n"
                                 "The choice stays in effect until Tallybird ends.")
                                  .arg(fileInFolder(*error), error->problem),
                              kAppTitle);
        } else {
            m_sound.SavedPlayerPath = m_sound.PlayerPath;
            m_sound.SavedChoiceCode = m_sound.ChoiceCode;
        }
    } else {
        m_sound.PlayerPath = m_sound.SavedPlayerPath;
        m_sound.ChoiceCode = m_sound.SavedChoiceCode;
    }
    // Reselects the pair in effect; when that option was not the checked one this reruns its
    // choice action, so a restored location choice asks for the location again.
    selectChoice(m_sound.ChoiceCode);
}
