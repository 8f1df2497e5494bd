// The supplementary-data window's statements: the employee's row as the window
// reads it, and the UPDATE of its columns from the window's controls.
#include "controls/text/TextDate.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// Supplies the SQL for the supplementary-data window: a SELECT that loads one employee's personal
// row and an UPDATE that writes the boxes back to pPerson. Reading follows InArh and takes its row
// from the archive table when an archived month is consulted. Writing goes through small lambdas
// that fix, column by column, what an empty control becomes: NULL, 0, a single blank or the box's
// own text. Both methods return text and run nothing.
const QString kWindow = QStringLiteral("frmC_DaSupli");

// A date box as a literal 'yyyy-mm-dd', NULL when empty.
QString dateOrNull(const Form& f, const QString& control) {
    // The control must really be a date box; a missing or different one raises instead of passing
    // for an empty date.
    auto* box = qobject_cast<zenthor::TextDate*>(f.controls().Control(control));
    if (!box) raiseMismatch(control + QStringLiteral(" nu este o caseta de data"));
    // Emptiness is tested on the box's own year/month/day text before GetDate is called, so the
    // date is asked for only when one was entered.
    if (box->CDateYMD() == QLatin1String("0000/00/00")) return QStringLiteral("NULL");
    return dateLiteral(box->GetDate(false));
}

// The combo's code, or `none` when no entry is chosen.
QString codeOr(const Form& f, const QString& control, const QString& none) {
    // The replacement goes into the SQL unquoted, so callers pass NULL or 0 as SQL words. An entry
    // whose code is only blanks counts as not chosen.
    const corvalt::Value id = f.controls().ID(control);
    if (id.isNull() || id.isEmpty() || id.toText().trimmed().isEmpty()) return none;
    return number(id.toInt32());
}

}  // namespace

// Returns a SELECT that ends in "Pn.Marca=", so the caller has to append the employee number
// before running it.
QString SelDaSupli() {
    const QString table = InArh ? QStringLiteral("pArhPerson") : QStringLiteral("pPerson");
    // In an archived month these columns come back as a constant 0 under their usual names. The
    // window thus finds the same column list whichever table is read.
    const auto kept = [](const char* c) {
        return InArh ? QStringLiteral("0 AS ") + QLatin1String(c) : QStringLiteral("Pn.") + QLatin1String(c);
    };
    // Turns a NULL into an empty text and keeps the column's name through the alias.
    const auto blankless = [](const char* c) {
        return QStringLiteral("COALESCE(Pn.") + QLatin1String(c) + QStringLiteral(", '') AS ") + QLatin1String(c);
    };
    QString sql = QStringLiteral(
                      "SELECT Pn.Marca, Pn.Nume, Pn.Prenume, Pn.CNP, Pn.Ind, Pn.Cod_Mese, Pn.Cod_Spec, Pn.CMSer, "
                      "Pn.CMNr, Pn.CMdin, Pn.StareCivila, Pn.NrContrM, Pn.ContrMdin, Pn.DataConfirmare, Pn.Natio, "
                      "Pn.CodCardAcces, Pn.Marca_alternativa, Pn.Handic, Pn.NrCop, ") +
                  kept("EPTalie") + QStringLiteral(", ") + kept("EPPantof") +
                  QStringLiteral(", Pn.CodCasaSan, ") + kept("GrSang") + QStringLiteral(", ") + kept("Rh") +
                  QStringLiteral(", ") + blankless("ContPers") + QStringLiteral(", ") + blankless("ContTicheteMasa") +
                  QStringLiteral(", Pn.CodBanca, Pn.AI_DocStrain, Pn.AI_SNStrain, Pn.PermMcaStr, Pn.Mentiuni, "
                                 "Pn.DataOpITM, Pn.TipOpITM, Pn.CodStudii, Pn.UltStudii, ");
    // Each item brings its own trailing comma, which is why another column, Cod_Spec2, has to
    // follow the loop.
    for (const char* c : {"Competente1", "Competente2", "Competente3", "Competente4"})
        sql += blankless(c) + QStringLiteral(", ");
    sql += QStringLiteral("Pn.Cod_Spec2 FROM ") + table + QStringLiteral(" Pn WHERE Pn.Cod_Unit=") +
           QString::number(CCod_Unit);
    // Archived rows are kept per year and month, so both are added to the filter to pick the
    // consulted month; pPerson is filtered by unit and employee alone.
    if (InArh)
        sql += QStringLiteral(" AND Pn.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Pn.Luna=") +
               QString::number(GCf_L_s);
    sql += QStringLiteral(" AND Pn.Marca=");
    modApp::WriteExecLog(sql);
    return sql;
}

// Returns the UPDATE of the employee's pPerson row, or passes the error to failText. The lambdas
// below hold the form by reference and are used only while it is alive.
QString UpdDaSupli() {
    QString soFar;
    try {
        const Form f = Form::Of(kWindow);
        const auto typed = [&f](const char* c) { return f.str(QLatin1String(c)); };
        // The test ignores blanks, so a box holding only spaces gives NULL; any other text goes
        // through f.str.
        const auto nullWhenEmpty = [&f](const QString& c) {
            return f.trimmed(c).isEmpty() ? QStringLiteral("NULL") : f.str(c);
        };
        // An empty box is stored as one blank, not as NULL or an empty text. The flag decides
        // whether a filled one loses its outer blanks: the two account columns do, CMSer is left
        // to f.str.
        const auto blankWhenEmpty = [&f](const char* c, bool trim) {
            const QString t = f.trimmed(QLatin1String(c));
            return t.isEmpty() ? text(QStringLiteral(" ")) : trim ? text(t) : f.str(QLatin1String(c));
        };
        const auto code = [&f](const char* c, const char* none) {
            return codeOr(f, QLatin1String(c), QLatin1String(none));
        };
        const auto date = [&f](const char* c) { return dateOrNull(f, QLatin1String(c)); };
        const auto lead = [&f](const char* c) { return f.lead(QLatin1String(c)); };
        Update u(QStringLiteral("pPerson"));
        u.set(QStringLiteral("Cod_Spec"), code("DBcb_Spec", "NULL"));
        u.set(QStringLiteral("Cod_Spec2"), code("DBcb_Spec2", "NULL"));
        // The boxes count from 0 and the columns from 1, so DBtx_Competente element 0 fills
        // Competente1 and element 3 fills Competente4.
        for (int i = 0; i < 4; ++i)
            u.set(QStringLiteral("Competente") + QString::number(i + 1), nullWhenEmpty(el("DBtx_Competente", i)));
        u.set(QStringLiteral("CMSer"), blankWhenEmpty("DBtx_CarMun(0)", false));
        u.set(QStringLiteral("CMNr"), typed("DBtx_CarMun(1)"));
        u.set(QStringLiteral("CMdin"), date("TxDt_DataCM"));
        u.set(QStringLiteral("StareCivila"), code("DBcb_StaCiv", "NULL"));
        u.set(QStringLiteral("NrContrM"), typed("DBtx_NrContr"));
        u.set(QStringLiteral("ContrMdin"), date("TxDt_DataContr"));
        u.set(QStringLiteral("Natio"), typed("DBtx_Natio"));
        u.set(QStringLiteral("Handic"), f.flag(QStringLiteral("DBck_Handic")));
        u.set(QStringLiteral("NrCop"), lead("DBtx_NrCop"));
        u.set(QStringLiteral("EPTalie"), lead("DBtx_Talie"));
        u.set(QStringLiteral("EPPantof"), lead("DBtx_Pantof"));
        // From here the combos differ in their empty value: this one and the others passing "0"
        // store 0, while the specialities and the marital status store NULL.
        u.set(QStringLiteral("CodCasaSan"), code("DBcb_CAsS", "0"));
        u.set(QStringLiteral("GrSang"), code("DBcb_GrSang", "0"));
        u.set(QStringLiteral("Rh"), code("DBcb_Rh", "0"));
        u.set(QStringLiteral("ContPers"), blankWhenEmpty("DBtx_Cont", true));
        u.set(QStringLiteral("CodBanca"), code("DBcb_Banca", "0"));
        u.set(QStringLiteral("ContTicheteMasa"), blankWhenEmpty("DBtx_ContTicheteMasa", true));
        u.set(QStringLiteral("AI_DocStrain"), code("DBcb_TipActIdITM", "0"));
        u.set(QStringLiteral("AI_SNStrain"), typed("DBtx_AISNstrain"));
        u.set(QStringLiteral("PermMcaStr"), typed("DBtx_PerMcaStrain"));
        u.set(QStringLiteral("Mentiuni"), typed("DBtx_Ment"));
        u.set(QStringLiteral("DataOpITM"), date("txDt_DataOpITM"));
        // This combo's code is text and not a number, so codeOr is not used. Only its first
        // character is stored, 12 becoming '1', and no choice gives NULL.
        const QString op = f.controls().ID(QStringLiteral("DBcb_TipOpITM")).toText().trimmed();
        u.set(QStringLiteral("TipOpITM"), op.isEmpty() ? QStringLiteral("NULL") : text(op.left(1)));
        u.set(QStringLiteral("CodStudii"), code("DBcb_Studii", "0"));
        u.set(QStringLiteral("UltStudii"), typed("DBtx_Studii"));
        // The handler can't reach u, which belongs to the try block, so the SET part is copied out
        // before the WHERE is added.
        soFar = u.text();
        return u.finish(QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                        QStringLiteral(" AND Marca=") + QString::number(f.marca()));
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdDaSupli"), soFar, e,
                        QStringLiteral("Eroare la generarea actualizarii datelor personale suplimentare"));
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
