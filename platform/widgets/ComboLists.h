// Where the list of a combo box opens: below its box, or above it when the screen
// has no room below, with a scroll bar when it is long. Never laid over the box
// from the chosen item on, as some styles lay it: there the click that opens the
// list lands on another item, the item under the box is not the one the clerk
// sees chosen, and a list with nothing chosen starts or ends in strips with no
// item, which a click takes for a choice of nothing.
#pragma once

class QComboBox;
class QStyle;

namespace corvalt::widgets {

// A new style, the application's own in every other answer, under which every
// combo box opens its list below it; the program makes it the application's style.
QStyle* NewListsBelowStyle();

// The combo box opens its list below it whatever the application's style: the one
// style of that kind its combo boxes share is given to it when the application's
// style would lay the list over the box.
void OpenListBelow(QComboBox* combo);

// True when the combo box's style opens its list below it.
bool OpensListBelow(const QComboBox* combo);

}  // namespace corvalt::widgets
