// The pictures of the small buttons at the right end of the bound controls:
// a drop arrow for the combo box and three dots for the text box, each with a
// grey disabled form.
#pragma once

#include <QIcon>

namespace fernholt {

enum class ButtonPicture { Dots, DropArrow };

// 15 x 15 pixels (225 twips), normal and disabled.
QIcon buttonPictures(ButtonPicture kind);

}  // namespace fernholt
