#pragma once

class QString;
class QWidget;

// The window manager draws a window's caption in its title bar, beside the
// window's icon and its minimize, maximize and close buttons, and cuts what
// does not fit. A window whose caption holds a name or a message is made
// wide enough for the whole caption.

// The width a window needs for `caption` to show whole: the caption in the
// program's font, bold as title bars draw it, and room for the icon and the
// three buttons.
int captionWidth(const QString& caption);

// Widens `window` (a top-level window) to captionWidth() of its caption when
// it is narrower; a window of fixed width is widened too.
void widenForCaption(QWidget& window);
