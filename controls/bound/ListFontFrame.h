// The font frame of a list window: "Pozitionare in pagina :" with the two
// orientations (`opt_Pag(0)` portrait, checked; `opt_Pag(1)` landscape) on its
// first row, the font, size and spacing lists on its second.
#pragma once

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace fernholt {

class DBComboBox;

// The frame `fr_Font` and its controls, made in `parent` and handed back through
// the window's own members; the caller places the frame.
void BuildListFontFrame(QWidget* parent, QGroupBox*& frame, QLabel*& pageLabel, QRadioButton* (&page)[2],
                        DBComboBox*& font, DBComboBox*& size, DBComboBox*& spacing);

}  // namespace fernholt
