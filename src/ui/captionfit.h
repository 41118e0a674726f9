#pragma once

#include <QList>

#include <functional>

class QFont;
class QLabel;
class QWidget;

// Whether a control can show on its screen at some time. A control that never shows
// takes no room from the captions beside it. Empty: every control can show.
using CanShow = std::function<bool(const QWidget*)>;

// The room a control's text may take: up to the next control placed to its right on
// the same line that can show, or the edge of its parent.
[[nodiscard]] int textRoom(const QWidget* control, const CanShow& canShow = {});

// The screens are laid out for a narrower face than the substitute most systems
// have; a caption that would be cut off takes free room beside it where there is
// some, and is drawn a little smaller where there is not. Gives the control `font`,
// or a smaller size of it.
void fitText(QWidget* control, const QFont& font, const CanShow& canShow = {});

// The room a control's text may take below it: down to the next control placed
// below it that overlaps it sideways and can show, or the bottom of its parent.
[[nodiscard]] int textRoomBelow(const QWidget* control, const CanShow& canShow = {});

// The same for a label whose text wraps: a text that needs more lines than its box
// shows takes free room beside it (a left-aligned label) or below it, else is drawn
// a little smaller. Gives the label `font`, or a smaller size of it.
void fitWrappedText(QLabel* label, const QFont& font, const CanShow& canShow = {});

// The captions of one row of buttons or of one option group, drawn alike: each gets
// the size that the tightest of them needs (`font` itself when every one fits), and
// a caption that may widen takes the free room it then needs.
void fitTextsAlike(const QList<QWidget*>& controls, const QFont& font, const CanShow& canShow = {});
