// Two frames of a list window: the choice frame " &Selectati " with the month above
// the list of the lists, and the font frame: "Pozitionare in pagina :" with the two
// orientations (`opt_Pag(0)` portrait, checked; `opt_Pag(1)` landscape) on its
// first row, the font, size and spacing lists on its second.
#pragma once

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QWidget;

namespace fernholt {

class DBComboBox;

// The frame `fr_Sele` with `lb_LunAn` and the list `Lst`, made in `parent`; the
// caller places the frame.
void BuildListChoiceFrame(QWidget* parent, QGroupBox*& frame, QLabel*& month, QListWidget*& list);
// The frame `fr_Font` and its controls, made in `parent` and handed back through
// the window's own members; the caller places the frame.
void BuildListFontFrame(QWidget* parent, QGroupBox*& frame, QLabel*& pageLabel, QRadioButton* (&page)[2],
                        DBComboBox*& font, DBComboBox*& size, DBComboBox*& spacing);

}  // namespace fernholt
