/*
 * Copies the month's record into the boxes by walking the field table, converting each value by
 * the row's kind. The employer and declaration panels are filled first, then the bankruptcy tick,
 * then the liquidator's fields, from the record or with blanks. FillLiquidator works on its own
 * too, as it reads the record only when told to.
 */
#include "declarations/DecITMLoad.h"

#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/text/TextDate.h"
#include "declarations/DecITMControls.h"
#include "declarations/DecITMFields.h"
#include "declarations/DecITMValues.h"
#include "declarations/EmployerCodeBox.h"
#include "shell/Globals.h"

namespace corvalt::declarations::DecITMLoad {

using corvalt::Value;
using DecITMControls::Control;
using DecITMControls::isLiquidatorField;
using DecITMControls::kControls;
using DecITMControls::Kind;
using DecITMControls::Panel;
using DecITMControls::panelOf;
using DecITMValues::NumberText;
using DecITMValues::TextOf;

void ShowRecord(const DecITMFields& f) {
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    // Months counted as year * 12 + month: 2006 * 12 + 1 = 24073, January 2006.
    const bool jan2006 = int32_t(GCf_A_s) * 12 + GCf_L_s == 24073;
    for (const Control& c : kControls) {
        if (panelOf(c) == Panel::Lich || c.kind == Kind::Label) continue;
        QString column = QLatin1String(c.column);
        // A natural person's code is kept in another column, though the box is the same.
        if (column == QLatin1String("CF") && natural) column = QStringLiteral("CNPA");
        QWidget* w = f.control(QLatin1String(c.name));
        const Value v = f.recordValue(column);
        if (c.kind == Kind::Text) {
            // The December 2005 amounts are shown only in the January 2006 declaration; in other
            // months the boxes get 0 whatever the record holds.
            if (column == QLatin1String("ComDatIni") || column == QLatin1String("ComAchIni"))
                f.setText(QLatin1String(c.name), jan2006 ? NumberText(v) : QStringLiteral("0"));
            else if (column == QLatin1String("CNPA"))
                f.setText(QLatin1String(c.name), EmployerCnpText(NumberText(v)));
            else if (column == QLatin1String("CF"))
                f.setText(QLatin1String(c.name), NumberText(v));
            else
                f.setText(QLatin1String(c.name), c.number ? NumberText(v) : TextOf(v));
        } else if (c.kind == Kind::Combo) {
            auto* combo = qobject_cast<fernholt::DBComboBox*>(w);
            QString code = NumberText(v);
            // County codes are matched with two digits: 5 becomes "05", 41 stays.
            if (column == QLatin1String("CodJud")) code = code.rightJustified(2, QLatin1Char('0'));
            // -1 marks a rate not chosen, so the combo is left with no selection.
            if (column == QLatin1String("CodProc") && code == QLatin1String("-1"))
                combo->setID(Value::null());
            else
                combo->setID(Value(code));
        } else if (c.kind == Kind::Check) {
            qobject_cast<fernholt::DBCheckBox*>(w)->setValue(NumberText(v).toDouble() != 0 ? 1 : 0);
        }
    }
    // The loop skipped the liquidator's panel, where this tick lies, so it is set here.
    auto* falim = qobject_cast<fernholt::DBCheckBox*>(f.control(QStringLiteral("DBck_Falim")));
    falim->setValue(NumberText(f.recordValue(QStringLiteral("Falim"))).toDouble() > 0 ? 1 : 0);
    FillLiquidator(f, NumberText(f.recordValue(QStringLiteral("Falim"))).toDouble() > 0);
    // Runs last, once the code box has its text.
    EmployerCodeShown(f.control(QStringLiteral("DBtx_CF")));
}

void FillLiquidator(const DecITMFields& f, bool fromRecord) {
    for (const Control& c : kControls) {
        if (!isLiquidatorField(c)) continue;
        const QString column = QLatin1String(c.column);
        QWidget* w = f.control(QLatin1String(c.name));
        const Value v = fromRecord ? f.recordValue(column) : Value();
        if (c.kind == Kind::Date) {
            auto* d = qobject_cast<zenthor::TextDate*>(w);
            // The blank tests come before toDate, so an empty column is never converted and shows
            // as the all-zero date.
            if (!fromRecord || v.isNull() || v.isEmpty() || TextOf(v).trimmed().isEmpty()) {
                d->setCDateYMD(QStringLiteral("0000-00-00"));
            } else {
                d->setCDateYMD(v.toDate().toIso());
            }
        } else if (c.kind == Kind::Combo) {
            qobject_cast<fernholt::DBComboBox*>(w)->setID(
                Value(fromRecord ? NumberText(v).rightJustified(2, QLatin1Char('0')) : QStringLiteral("00")));
        } else if (c.kind == Kind::Text) {
            // When cleared, number boxes get "0" and text boxes become empty.
            f.setText(QLatin1String(c.name), c.number ? (fromRecord ? NumberText(v) : QStringLiteral("0"))
                                                      : (fromRecord ? TextOf(v) : QString()));
        }
    }
}

}  // namespace corvalt::declarations::DecITMLoad
