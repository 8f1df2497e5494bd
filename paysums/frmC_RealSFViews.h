// The detail views of the per-activity window: which columns each view reads under
// the unit's switches, the box each column is shown in, and the statements.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

namespace corvalt::paysums::realsf {

// One column of a view: its table alias (DPs for pDCorvalt, DEx for pDExtensii), the
// box it is shown in, its caption, and whether the view's save writes it.
struct ViewItem {
    QString column;
    QString alias;
    QString box;
    QString caption;
    bool stored = true;
    bool readOnly = false;
    bool check = false;  // a check box, not a text box
    QString expression;  // the select expression when not alias.column
};

// The views: "Pont" the timesheet, "Dive" the other sums, "Avans" the advances and
// bonuses, "DaSal" the salary conditions.
std::vector<ViewItem> PontItems();
std::vector<ViewItem> DiveItems();
std::vector<ViewItem> AvansItems();
std::vector<ViewItem> DaSalItems();
std::vector<ViewItem> ItemsOf(const QString& view);

// One placed item of a panel: its row, its column (0 left, 1 right, -1 a row of its
// own), its caption, and its boxes and inner captions in order (a caption in the
// list starts with "lb:").
struct PanelItem {
    int row = 0;
    int column = -1;
    QString caption;
    QStringList controls;
};
// The timesheet panel as the unit's switches lay it out: the fixed rows, the flow of
// the optional items two to a row (the first placed item on the left), the leave row
// and the absence blocks.
std::vector<PanelItem> PontLayout();
// The arrangement as text, one item a line: "row column caption: controls" (a row
// whose controls are hidden but keep their room: "row room").
QString Describe(const std::vector<PanelItem>& items);

// A frame of a panel and its placed items; a frame not shown places nothing.
struct PanelFrame {
    QString name;
    QString caption;
    std::vector<PanelItem> items;
    bool shown = true;
};
// The other sums: the other sums, the differences and the sick-leave differences, each
// frame by the flow.
std::vector<PanelFrame> DiveLayout();
// The advances and the bonuses: the two gross bonuses and their advance parts on the
// first two rows, the holiday bonus on the third, the special bonuses on a row of
// their own.
std::vector<PanelFrame> AvaPremLayout();
// The salary conditions, the exemptions, the base salary with its components and the
// bonuses, one row each.
std::vector<PanelFrame> ConditiiLayout();
// The caption between a bonus's percentage and its fixed sum or amount.
QString BonusRateCaption(int slot);
// The sick-leave certificates and their totals.
std::vector<PanelFrame> FoiBLayout();
// Each frame's name (" hidden" after it when not shown), then its items.
QString Describe(const std::vector<PanelFrame>& frames);
// The boxes of the frames in their tab order.
QStringList TabOrder(const std::vector<PanelFrame>& frames);

// Whether the clerk may change the column's box while the view is modified (the
// computed boxes, the totals and the planned advance of the advances view never).
bool Editable(const QString& view, const QString& column);

// The statement of a view's record set for one employee and activity; the detail
// tables take the archive infix `infix` ("" or "Arh").
QString ViewSql(const QString& view, int marca, int activity);
// The employee header of every view.
QString PersonSql(int marca, int activity);

// The saves: the UPDATE statements of the view from the boxes' values (`value`
// gives the number of a box, `checked` a check box), keyed by the open month's
// employee and activity. The pDExtensii statement is left out when it sets nothing.
struct BoxReader {
    std::function<double(const QString& box)> number;
    std::function<int(const QString& box)> checked;
    std::function<int(const QString& combo)> code;
};
QStringList SaveDaSalSql(const BoxReader& read, int marca, int activity);
QStringList SaveAvansSql(const BoxReader& read, int marca, int activity);
QStringList SaveDiverSql(const BoxReader& read, int marca, int activity);

// A number as the statements write it: a point, no grouping, no trailing zeros.
QString SqlNumber(double v);

// The display of a box: its format (empty: the number as the statements write it)
// and its maximum number of characters (0: no limit). Amounts take FmtSuma; rates and
// daily amounts two decimals in old lei and four in new lei (GCf_InRon).
struct BoxFormat {
    QString format;
    int maxLength = 0;
};
BoxFormat FormatOf(const QString& box);
// The text a box shows for a value under its format; an empty format shows the value
// as the statements write it.
QString ShownText(double value, const QString& format);

}  // namespace corvalt::paysums::realsf
