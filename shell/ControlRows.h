// A window's controls declared as a table of rows, and the one builder that makes
// them. A row names the control (its objectName), its caption, its kind, where it
// stands (the window's page and the frame in it, and the line it shares with
// others), the record's column it shows, how it is typed in (length, digits only,
// capitals, alignment, the characters it refuses) and when the clerk may type in
// it. A window whose rows need more (a row letter, how a box is filled) declares a
// row of its own derived from ControlRow and hands its table to the same builder.
//
// The builder makes the rows in the table's order, which is the order the controls
// are created in and so their tab order; where each one goes is the window's to say
// (a grid row per control, two pairs to a row, a form), the builder handing each
// made control to the window's placement with its row.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QGridLayout;
class QLabel;
class QWidget;

namespace corvalt::shell {

// The control a row makes.
enum class ControlKind {
    Text,    // a bound text box (DBTextBox)
    Number,  // a formatted number box (TextNrFormat)
    Date,    // a date box (TextDate)
    Check,   // a bound check box (DBCheckBox)
    Plain,   // a plain check box (QCheckBox)
    Combo,   // a bound combo box (DBComboBox)
    Label,   // a label showing the row's caption
    // The kinds of the windows that place their rows on a grid.
    Option,  // an option button showing the row's caption (QRadioButton)
    Button,  // a push button showing the row's caption (QPushButton)
    Line,    // a plain one-line text box (QLineEdit)
    Month,   // a month-and-year box, MM.yyyy (QDateEdit)
};

// When the clerk may type in a row's control while the window edits.
enum class EditRule {
    Always,        // whenever the window edits
    Never,         // display only
    UnlessTicked,  // while the row's master check box is not ticked
};

struct ControlRow {
    const char* name = "";     // the control's objectName; an array element as "Name(i)"
    const char* caption = "";  // its label's text (a Label row's own text); empty for none
    ControlKind kind = ControlKind::Text;
    const char* group = "";   // the frame that holds it; empty for none
    const char* column = "";  // the record's column it shows; empty for none
    int page = 0;             // the window's tab or panel that holds it
    int length = 0;           // the most characters typed in it; 0 for no limit
    bool number = false;      // digits only
    bool upper = false;       // typed in capitals
    bool right = false;       // right-aligned, as an amount
    const char* refused = "";  // the characters refused as they are typed
    EditRule edit = EditRule::Always;
    const char* master = "";  // the check box an UnlessTicked row reads
    const char* line = "";    // the line it shares with the rows of the same line
};

// What a caption label is named after.
enum class CaptionName {
    Control,  // "lb_" and the control's name: lb_DBtx_Marca
    Suffix,   // "lb_" and the control's name after its prefix: lb_Marca
};

// The caption label's name for a control.
QString CaptionNameOf(const QString& control, CaptionName naming);

// The widget of a control that takes the focus and the typing: a text box's editor,
// a check box's square, a date's first part, the control itself otherwise.
QWidget* EditorOf(QWidget* control);

// Whether a row's control takes typing: never for a display row, while the window
// edits for the others, and for a row under a master only while the master is not
// ticked (`ticked` answers for the master's name).
bool Editable(const ControlRow& row, bool editing, const std::function<bool(const QString&)>& ticked);

class ControlRowBuilder {
public:
    explicit ControlRowBuilder(QWidget* window, CaptionName naming = CaptionName::Control)
        : window_(window), naming_(naming) {}

    // The control of a row, under `parent`: its kind's widget named as the row
    // names it, with the row's length, digits-only, capitals, alignment and refused
    // characters; a Label row's label shows the caption. Filed by name and group.
    QWidget* control(const ControlRow& row, QWidget* parent);
    // The caption label of a row, under `parent`, named as the builder names
    // captions; filed by the control's name.
    QLabel* caption(const ControlRow& row, QWidget* parent);

    // Every row of `rows` in the table's order: its control made under
    // parentOf(row) and handed to place(row, control), which lays it out and asks
    // for its caption where the window shows one.
    template <class Rows, class ParentOf, class Place>
    void build(const Rows& rows, ParentOf&& parentOf, Place&& place) {
        for (const auto& row : rows) place(row, control(row, parentOf(row)));
    }

    const QMap<QString, QWidget*>& controls() const { return controls_; }
    // The caption labels by their control's name.
    const QMap<QString, QLabel*>& captions() const { return captions_; }
    // The controls of each group in the table's order.
    const QMap<QString, QStringList>& groups() const { return groups_; }

private:
    QWidget* window_;
    CaptionName naming_;
    QMap<QString, QWidget*> controls_;
    QMap<QString, QLabel*> captions_;
    QMap<QString, QStringList> groups_;
};

// ---- Rows placed on a grid

// A row of a window that places its controls by grid row and column: the grid is the
// one of the row's group (its frame; "" the window's own).
struct GridRow : ControlRow {
    int row = 0;
    int column = 0;
};

// Puts a made control on `grid` at its row's place, over `columns` columns.
void PlaceOnGrid(QGridLayout* grid, const GridRow& row, QWidget* control, int columns = 1);

// ---- Rows sized for one line of the window's font

// How wide a window makes its inputs, in digits of its font: its combos, its text
// boxes and its boxes of a short code or a number.
struct LineWidths {
    int comboDigits = 22;
    int textDigits = 16;
    int codeDigits = 12;
};

// How wide a line row's text box is: as the window's text boxes, or as narrow as its
// number boxes, for a short code.
enum class TextWidth { Text, Code };

// A grid row whose control is sized for one line of the window's font. A Number
// row's box keeps `decimals` and takes digits only, at most `length` of them, no
// minus, "." as its mark and its whole text selected on entry.
struct LineRow : GridRow {
    int decimals = 0;
    TextWidth width = TextWidth::Text;
};

// Finishes a made control of a line row: a bound check box, combo or text box shows
// the row's caption as its own, beside its box, which keeps its width; each kind
// takes at least one line's height (22 at the least) and the width `widths` gives
// it, a check box without a caption only its box. Measured in its parent's font.
void FitToLine(const LineRow& row, QWidget* control, const LineWidths& widths = {});

}  // namespace corvalt::shell
