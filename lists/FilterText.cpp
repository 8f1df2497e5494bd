/*
 * Reads the switches of the list window and puts together one line of text: a part for six
 * filters, then a part for the bank. GetFiltTxt() finds the one ticked switch, and nameOf() turns
 * a typed code into its name through the lookup it is given, for the unit and period held in the
 * globals.
 */
#include "lists/FilterText.h"

#include <QRegularExpression>

#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"

namespace corvalt::lists::modLsStPl {

namespace {

namespace ctl = lists::ctl;
using corvalt::Value;
using Lookup = QString (*)(Value&, int32_t, int16_t, int16_t);

// The name of the code typed in the box: asked for only when the box holds one whole
// number; several codes, or any other text, name nothing.
QString nameOf(const QString& text, Lookup lookup) {
    // Nine digits at most, so toInt() cannot overflow: 999999999 still fits 32 bits.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString code = text.trimmed();
    if (!whole.match(code).hasMatch()) return QString();
    Value v(int32_t(code.toInt()));
    return lookup(v, CCod_Unit, GCf_A_s, GCf_L_s).trimmed();
}

}  // namespace

QString GetFiltTxt() {
    const lists::ListWindow w(frmLs);
    const bool cosf = w.Ticked(ctl::ck_Filt, 0);
    const bool locm = w.Ticked(ctl::ck_Filt, 1);
    const bool tipAnga = w.Ticked(ctl::ck_Filt, 2);
    const bool tipContr = w.Ticked(ctl::ck_Filt, 3);
    const bool acti = w.Ticked(ctl::ck_FiltActi);
    const bool marca = w.Ticked(ctl::ck_FiltMarca);
    QString s;
    // Two or more ticked switches leave this part empty, as it can name just one filter.
    if (int(cosf) + int(locm) + int(tipAnga) + int(tipContr) + int(acti) + int(marca) == 1) {
        if (acti)
            s = QStringLiteral("Activitatea : ") + nameOf(w.Text(ctl::DBtx_Acti), &OthersUtils::GetActi_Den);
        else if (cosf) {
            // With an operator other than 0 the text stays empty, so the header does not name a
            // code the list is not restricted to.
            if (w.Code(ctl::cb_Op, 0) == 0)
                s = QStringLiteral("CP/SF : ") + nameOf(w.Text(ctl::DBtx_CoSF), &OthersUtils::GetCoPl_Den);
        } else if (locm)
            s = QStringLiteral("Loc munca : ") + nameOf(w.Text(ctl::DBtx_LocM), &OthersUtils::GetLocM_Den);
        else if (tipAnga)
            s = QStringLiteral("Angajati : ") +
                OthersUtils::GetDenFromAry(GCf_TipAngaMat, w.ID(ctl::DBcb_TipAnga).toInt32()).trimmed();
        else if (tipContr)
            s = QStringLiteral("Tip contract : ") +
                OthersUtils::GetDenFromAry(GCf_TipContrMat, w.ID(ctl::DBcb_TipContr).toInt32()).trimmed();
        else
            s = QStringLiteral("Marca : ") + w.Text(ctl::DBtx_Marca).trimmed();
    }
    // Independent of the count above: after another filter the text reads "Marca : 12; Banca: "
    // and the name, and alone it starts with a blank.
    if (w.Ticked(ctl::ck_FiltBanca) && w.Code(ctl::DBcb_Banca) != -1) {
        if (!s.isEmpty()) s += QLatin1Char(';');
        s += QStringLiteral(" Banca: ") + w.Value(ctl::DBcb_Banca);
    }
    return s;
}

}  // namespace corvalt::lists::modLsStPl
