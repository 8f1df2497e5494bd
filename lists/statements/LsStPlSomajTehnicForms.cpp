// The technical-unemployment forms: annexes 1 and 2, the request and the
// declaration, each a template of the grid filled in fixed cells.
#include <QDir>
#include <QFile>

#include <vector>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/LsStPlFlat.h"
#include "lists/TemplateFiles.h"
#include "lists/statements/modLsStPl.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;

// Where a form takes a value: one or two cells (column 0: none).
struct At {
    // The zero defaults carry the meaning: {} leaves both columns at 0 and the value is skipped,
    // {20, 12} fills one cell, and {4, 4, 16, 8} fills row 4 column 4 and row 16 column 8.
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// The forms below fill this struct by position. A member added or moved here shifts the values
// after it in each list, and since the places are all of one type the compiler would not notice.
struct Form {
    const char* name;
    const char* file;
    At count, sum, unit, address, fiscal, account, phone, email, countyWord, county, locality, street, number,
        signName, signRole, date;
};

// Annex 2 is made from a copy of this entry, so a cell changed here moves in both annexes.
const Form kAnnex1{"LsStPlSomajTehnicAnexa1", "SomajTehnicAnexa1.ogl",
                   {20, 12}, {21, 6}, {4, 4, 16, 8}, {5, 5}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {12, 9},
                   {13, 3, 19, 4}, {17, 6}, {18, 4}, {18, 12}, {15, 5, 28, 8}, {16, 2, 27, 8}, {28, 3}};
const Form kRequest{"LsStPlSomajTehnicCerere", "SomajTehnicCerere.ogl",
                    {21, 5}, {21, 10}, {4, 4, 16, 8}, {5, 5}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {12, 9},
                    {13, 3, 19, 4}, {17, 6}, {18, 4}, {18, 12}, {15, 5, 28, 6}, {16, 2}, {30, 3}};
// The empty places are address, account, phone, e-mail and the county word, which this form does
// not take.
const Form kDeclaration{"LsStPlSomajTehnicDeclaratie", "SomajTehnicDeclaratie.ogl",
                        {21, 5}, {21, 10}, {5, 8}, {}, {6, 4}, {}, {}, {}, {}, {8, 4}, {6, 10}, {7, 4}, {7, 12},
                        {4, 5, 11, 6}, {5, 2}, {13, 3}};

// Null becomes empty text, which put still writes, replacing whatever the template holds in that
// cell.
QString textOf(stravon::DBRecordset& rs, const char* name) {
    const Value v = rs.Fields()->Item(Value(QLatin1String(name)))->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// Only the columns decide whether a cell is written; the rows are not tested.
void put(Grid* g, const At& at, const QString& text) {
    if (at.c1) g->SetCellValue(at.r1, at.c1, text);
    if (at.c2) g->SetCellValue(at.r2, at.c2, text);
}

// The unit's persons on technical unemployment: every work place, every employee.
QString countSql() {
    // With no GROUP BY the query returns one row even when nobody matches: the count is then 0 and
    // the sum Null, which fill tests before writing either.
    QString s = QStringLiteral("SELECT COUNT(*) AS cate, SUM(Pe.LeiSoTeh) AS leisoteh FROM ") + Table("Corvalt") +
                QStringLiteral(" Ps INNER JOIN ") + Table("Extensii") +
                QStringLiteral(" Pe ON Pe.Cod_Unit=Ps.Cod_Unit AND Pe.Anul=Ps.Anul AND Pe.Luna=Ps.Luna AND "
                               "Pe.Marca=Ps.Marca INNER JOIN ") +
                Table("Person") + QStringLiteral(" pn ON pn.Cod_Unit=Ps.Cod_Unit AND pn.Marca=Ps.Marca");
    // Archived person rows are told apart by year and month; without this a person would be
    // counted once for each archived month.
    if (InArh) s += QStringLiteral(" AND pn.Anul=Ps.Anul AND pn.Luna=Ps.Luna");
    return s + QStringLiteral(" WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ps.Marca<=") + QString::number(GCf_Vacant.toInt32()) +
           QStringLiteral(" AND Ps.InAct=0 AND Pe.zsoteh<>0");
}

// Runs one form from the access check to the preview. The queries, the template and the cells are
// handled inside the try block, where an error is logged, shown and ends the form without a
// preview.
void fill(const Form& f) {
    // Comes before any query because countSql has no condition for the user's own work places or
    // hidden persons.
    if (EmployeeAccess::LimitsWorkPlaces() || EmployeeAccess::HidesVip()) {
        wfCommon::MsgBoxEx(QStringLiteral("Documentul cuprinde datele intregii unitati si se poate genera doar de un "
                                          "utilizator cu acces la toti salariatii."),
                           QString(), 48, QString(), 0);
        return;
    }
    const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(f.name);
    // Declared outside the try so that the handler can turn repainting on again; it stays null if
    // the failure comes before the grid is fetched.
    Grid* g = nullptr;
    try {
        const QString sql = countSql();
        modApp::WriteExecLog(sql);
        const auto totals = DBConn->Execute(sql);
        // Lives only inside the try block, so it has ended before the error message or the preview
        // opens.
        BusyScope busy;
        g = Window().Grid(lists::ctl::xSgr_Lst2);
        const QString folder = ListTemplateFolder();
        // Has to run before the load below, which reads the template from this same folder.
        InstallListTemplates(folder, ListTemplateSource);
        // The file name is appended directly, so the folder text must end with a separator.
        g->LoadLayoutFile(folder + QLatin1String(f.file));
        g->SetMargins(0, 0, 0, 0);
        g->SetHeaderFooterMargins(0, 0);
        // From here on, each way out has to switch repainting back on, as the early return and the
        // handler do.
        g->SetRepaint(false);
        // With no matching person the sum is Null and both cells keep what the template has.
        if (totals && !totals->Eof() && !totals->FldIsNull(QStringLiteral("cate")) &&
            !totals->FldIsNull(QStringLiteral("leisoteh"))) {
            put(g, f.count, textOf(*totals, "cate"));
            put(g, f.sum, textOf(*totals, "leisoteh"));
        }
        // The unit row is the one for the chosen month, from the archive table when an archived
        // month is open. The county comes back in capitals.
        const QString unitSql =
            QStringLiteral("SELECT DenUnit, CodFiscal, AdrLoc, AdrStr, AdrNr, UPPER(AdrJud) AS AdrJud, Telefon, eMail, "
                           "ContBancar FROM ") +
            (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) + QStringLiteral(" WHERE CodNod=") +
            QString::number(CCod_Unit) + QStringLiteral(" AND AnDeLucru=") + QString::number(GCf_A_s) +
            QStringLiteral(" AND LunaDeLucru=") + QString::number(GCf_L_s);
        modApp::WriteExecLog(unitSql);
        const auto unit = DBConn->Execute(unitSql);
        // Without a unit row for the month the form ends here with a message and no preview, even
        // though the totals may already be in the grid.
        if (!unit || unit->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
            g->SetRepaint(true);
            return;
        }
        put(g, f.unit, textOf(*unit, "DenUnit"));
        // Locality "Iasi", street "Unirii" and number "5" give "Iasi STR. Unirii NR. 5"; a Null
        // street or number drops its label as well.
        QString address = textOf(*unit, "AdrLoc");
        if (!unit->FldIsNull(QStringLiteral("AdrStr"))) address += QStringLiteral(" STR. ") + textOf(*unit, "AdrStr");
        if (!unit->FldIsNull(QStringLiteral("AdrNr"))) address += QStringLiteral(" NR. ") + textOf(*unit, "AdrNr");
        put(g, f.address, address);
        put(g, f.fiscal, textOf(*unit, "CodFiscal"));
        put(g, f.account, textOf(*unit, "ContBancar"));
        put(g, f.phone, textOf(*unit, "Telefon"));
        put(g, f.email, textOf(*unit, "eMail"));
        // Passes the raw value rather than textOf, because CountyWord treats Null as a case of its
        // own.
        put(g, f.countyWord, CountyWord(unit->Fields()->Item(Value(QStringLiteral("AdrJud")))->Value()));
        put(g, f.county, textOf(*unit, "AdrJud"));
        put(g, f.locality, textOf(*unit, "AdrLoc"));
        put(g, f.street, textOf(*unit, "AdrStr"));
        put(g, f.number, textOf(*unit, "AdrNr"));
        // The signatory of the unit's current row, also in an archived month.
        const auto sign = DBConn->Execute(
            QStringLiteral("SELECT TRIM(NumeSemn1) AS NumeSemn1, TRIM(Semn1) AS Semn1 FROM CFGCorvalt WHERE CodNod=") +
            QString::number(CCod_Unit));
        if (sign && !sign->Eof()) {
            put(g, f.signName, textOf(*sign, "NumeSemn1"));
            put(g, f.signRole, textOf(*sign, "Semn1"));
        }
        // DocumentClock, when set, supplies the date in place of today's.
        put(g, f.date, (DocumentClock ? DocumentClock() : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, Bracketed(e), 0, QString(), 0);
        if (g) g->SetRepaint(true);
        return;
    }
    // Reached only when the cells were filled without an error; the layout is recalculated after
    // the last cell is written and before printing.
    g->RecalcLayout();
    g->SetPCenter(false, true);
    g->SetRepaint(true);
    g->PrintPreview(1, QString());
    LsPageRows.reset();
}

}  // namespace

// Null, an empty value and Bucuresti in any letter case or with blanks around it give "a
// Municipiului"; another county, such as "CLUJ", gives "Judeteana".
QString CountyWord(const Value& county) {
    if (county.isNull() || county.isEmpty()) return QStringLiteral("a Municipiului");
    return county.toText().trimmed().toUpper() == QLatin1String("BUCURESTI") ? QStringLiteral("a Municipiului")
                                                                              : QStringLiteral("Judeteana");
}

QString ListTemplateFolder() {
    // A target set beforehand wins and the host is not asked. Otherwise an empty answer from the
    // host becomes an error carrying the host's text, so callers never get an empty folder back.
    if (!ListTemplateTarget.isEmpty()) return ListTemplateTarget;
    QString error;
    const QString folder = lists::HostTemplateFolder(&error);
    if (folder.isEmpty()) throw corvalt::Error(76, QStringLiteral("modLsStPl::ListTemplateFolder"), error);
    return folder;
}

// Returns how many templates were newly written. The first failed copy throws and leaves the files
// copied before it in place.
int InstallListTemplates(const QString& folder, const QString& source) {
    // The usability test runs first, so a refused folder is not created.
    if (!lists::TemplateFolderUsable(folder) || !QDir().mkpath(folder))
        throw corvalt::Error(75, QStringLiteral("modLsStPl::InstallListTemplates"),
                             QStringLiteral("Nu se poate crea folderul ") + folder);
    int written = 0;
    // A source folder without .ogl files gives an empty list and a result of 0, not an error; the
    // form's template must then already be in the target folder.
    for (const QString& file : QDir(source).entryList({QStringLiteral("*.ogl")}, QDir::Files)) {
        const lists::TemplateCopy done = lists::CopyMissingTemplate(source, folder, file);
        if (done == lists::TemplateCopy::Failed)
            throw corvalt::Error(75, QStringLiteral("modLsStPl::InstallListTemplates"),
                                 QStringLiteral("Nu se poate scrie in folderul ") + folder);
        if (done == lists::TemplateCopy::Written) ++written;
    }
    return written;
}

void LsStPlSomajTehnicAnexa1() { fill(kAnnex1); }
void LsStPlSomajTehnicAnexa2() {
    // Built once, on the first call, and reused; only the name and the template file differ from
    // annex 1.
    static const Form annex2 = [] {
        Form f = kAnnex1;
        f.name = "LsStPlSomajTehnicAnexa2";
        f.file = "SomajTehnicAnexa2.ogl";
        return f;
    }();
    fill(annex2);
}
void LsStPlSomajTehnicCerere() { fill(kRequest); }
void LsStPlSomajTehnicDeclaratie() { fill(kDeclaration); }

}  // namespace corvalt::lists::modLsStPl
