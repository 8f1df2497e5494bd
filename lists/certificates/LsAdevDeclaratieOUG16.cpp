/*
 * Fills the declaration form for the employee on the current row of the window's grid. The
 * template is reloaded first, the unit's rows then give the top lines, and one query gives the
 * person, whose row serves both the direct cells and IdentityRows. A missing grid, template or
 * unit ends the build before the person is looked up. InArh, CCod_Unit and the month in GCf_A_s
 * and GCf_L_s decide which records the query reads.
 */
#include "lists/certificates/LsAdevDeclaratieOUG16.h"

#include <QFont>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::mod_LsAdev {

std::shared_ptr<stravon::DBRecordset> GetRcsLsDeclaratieOUG16Din2022() {
    if (!FormObj()) return nullptr;
    const auto pers = FormObj()->Employees();
    // With no current row the number stays 0 and the query still runs, looking for an employee
    // numbered 0.
    const int32_t marca = pers && !pers->Eof() && !pers->Bof() ? pers->GetFldAsLong(QStringLiteral("Marca")) : 0;
    // The prefix switches the month tables only: pCorvalt and pFunctii, or pArhCorvalt and
    // pArhFunctii. The person always comes from pPerson.
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    // The conditions on ps.Anul and ps.Luna drop persons whose month row is missing, so the first
    // LEFT JOIN acts as an inner one. The function stays optional, and den_func is then an empty
    // text.
    const QString sql =
        QStringLiteral("SELECT TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS Nume, Pn.CNP, Pn.Sex, Pn.AI_Tip, Pn.AI_Ser, "
                       "Pn.AI_Nr, Pn.AI_Elib, Pn.AI_DatEl, Pn.Adr_Loc, Pn.Adr_Str, Pn.Adr_Nr, Pn.Adr_Bloc, Pn.Adr_Ap, "
                       "Pn.Adr_Jud, Pn.Adr_Sec, Pn.Marca AS marca, COALESCE(ff.den_func, '') AS den_func FROM pPerson Pn "
                       "LEFT JOIN ") +
        p + QStringLiteral("Corvalt ps ON ps.Cod_Unit = Pn.Cod_Unit AND ps.Marca = Pn.Marca LEFT JOIN ") + p +
        QStringLiteral("Functii ff ON ff.Cod_Unit = ps.Cod_Unit AND ff.cod_func = ps.cod_func AND ff.anul = ps.anul AND "
                       "ff.luna = ps.luna WHERE Pn.Cod_Unit = ") +
        QString::number(CCod_Unit) + QStringLiteral(" AND ps.Anul = ") + QString::number(GCf_A_s) +
        QStringLiteral(" AND ps.Luna = ") + QString::number(GCf_L_s) + QStringLiteral(" AND Pn.Marca = ") +
        QString::number(marca);
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsDeclaratieOUG16Din2022"),
                             err);
        return nullptr;
    }
}

void LsAdevDeclaratieOUG16(AdevWindow&, const BuilderCall&) {
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor9"));
    if (!g || !ReloadTemplate(g, QStringLiteral("Declaratie_OUG16Din2022"))) return;
    const auto unit = UnitRows(13);
    if (!unit) return;
    QString unitName;
    // Should several unit rows come back, each overwrites the same four lines and the last one
    // stays. The name is kept outside the loop because row 11 prints it again as the employer.
    for (; !unit->Eof(); unit->MoveNext()) {
        auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
        for (int r = 1; r <= 4; ++r) TemplateStep([&] { g->SetCoveredCellsRowCol(r, 2, r, 14); });
        unitName = text("denunit");
        PutCell(g, 1, 2, [&] { return unitName; });
        PutCell(g, 2, 2, [&] {
            return text("adrloc") + QStringLiteral(" ") + StreetText(text("adrstr")) +
                   QStringLiteral(", NR. ") + text("adrnr");
        });
        PutCell(g, 3, 2, [&] {
            const corvalt::Value ra = unit->Fields()->Item(QStringLiteral("ra"))->Value();
            // A blank ra or the text 0 leaves only the fiscal code on the line; any other value
            // adds R.C. and the content of reg.
            const bool withRegister = !BlankValue(ra) && ra.toText().trimmed() != QLatin1String("0");
            return QStringLiteral("COD FISCAL ") + text("codfiscal") +
                   (withRegister ? QStringLiteral(" R.C. ") + text("reg") : QString());
        });
        PutCell(g, 4, 2, [&] {
            return QStringLiteral("TEL. ") + text("telefon") + QStringLiteral(" FAX. ") + text("fax");
        });
    }
    const auto rs = GetRcsLsDeclaratieOUG16Din2022();
    if (StopsOn(rs)) return;
    PutCell(g, 7, 7, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    IdentityRows(g, rs);
    PutCell(g, 11, 6, [&] { return unitName; });
    PutCell(g, 12, 6, [&] { return TrimmedField(rs, "den_func"); });
    TemplateStep([&] { g->SetHeaderText(1, 2, QString(), 8, false); });
    EndBuild(g);
    g->setVisible(false);
}

void RegisterLsAdevDeclaratieOUG16() {
    RegisterBuilder(QStringLiteral("LsAdevDeclaratieOUG16"), LsAdevDeclaratieOUG16);
}

namespace {
// Initialising this constant registers the builder, so nobody has to call the function by hand.
const bool registered = (RegisterLsAdevDeclaratieOUG16(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
