#pragma once

class QFont;
class QWidget;

// The room a control's text may take: up to the next control placed to its right on
// the same line, or the edge of its parent.
[[nodiscard]] int textRoom(const QWidget* control);

// The screens are laid out for a narrower face than the substitute most systems
// have; a caption that would be cut off takes free room beside it where there is
// some, and is drawn a little smaller where there is not. Gives the control `font`,
// or a smaller size of it.
void fitText(QWidget* control, const QFont& font);
