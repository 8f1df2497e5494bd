// LsPontajXls: the month's timesheet as one flat table, one row per employee,
// filled by the grid itself over a connection of the list's own, for export.
#include <QWidget>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/print/StravonSource.h"
#include "lists/timesheet/modLsPontGroups.h"
#include "lists/timesheet/modLsPontLists.h"
#include "lists/timesheet/modLsPontaj.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPont {

using namespace groups;

namespace {

const QString kFunction = QStringLiteral("FNI_ListaPontaj");
const QString kPersonal = QStringLiteral("FNI_ListaPontaj_personal");
constexpr int kCritical = 16;

// The function's call as the list names it, and the arguments alone.
QString arguments() {
    // The text closes the parenthesis of the call but does not open it. Unit 3 in March 2024
    // gives: 3, '2024-3-01') with the month unpadded.
    return QString::number(CCod_Unit) + QStringLiteral(", '") + QString::number(GCf_A_s) + QLatin1Char('-') +
           QString::number(GCf_L_s) + QStringLiteral("-01')");
}

// The window's conditions without their leading " AND", on the one alias Ps of the
// function's rows (the activity, sub-section and commission are columns of them).
QString conditions() {
    // This call also unticks the window's filter boxes that have no value, and it raises an error
    // when no window is held.
    QString tail = GetExtraWherePont();
    // Only an alias with a space before it is renamed: " AND Ex.CoSF=4" becomes " AND Ps.CoSF=4".
    tail.replace(QStringLiteral(" Ex."), QStringLiteral(" Ps."));
    if (tail.trimmed().isEmpty()) return QString();
    // Drops the four characters of " AND", because the first condition now follows WHERE.
    if (tail.startsWith(QLatin1String(" AND"))) tail = tail.mid(4);
    return QStringLiteral(" WHERE ") + tail;
}

}  // namespace

// PontajXlsFrom gives the derived table the alias Ps, so outside it the columns of both inner
// tables belong to Ps; conditions() renames Ex for that reason. The inner join leaves out an
// employee without an extension row for the month. The arg calls bind to the last literal alone.
QString ListaPontajSql(int unit, int year, int month) {
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    return QStringLiteral(
               "SELECT Ps.Marca,Ps.Nume_Pren,Ps.Cod_LocM,Ps.Cod_Func,Ps.TipAnga,Ps.TipContr,Ps.VIP,Ex.Cod_Acti,Ex.CoSF,"
               "Ex.Cod_SSec,Ps.Ore_Zi,Ps.Ore_Normat,Ps.OreEfLuc,Ps.OreInvo,Ps.OreNemot,Ex.OreSup0,Ex.OreSup1,Ex.OreSup2,"
               "Ex.OreNoapte,Ex.OreZLib,Ex.OreIntre,Ex.ODeleg,Ex.OreReduse,Ex.OreGreva,Ex.ZConc,Ex.ZEvFam,Ex.ZOblig,"
               "Ex.ZDeleg,Ex.ZSoTeh,Ps.ZStudii,Ps.ZCFS_CV,Ps.ZCFS_FV,Ps.ZLipsa,Ps.ZB_Uni,Ps.ZB_CAS,Ps.ZB_LNp,Ps.ZB_ICop,"
               "Ps.ZSuspMan,Ex.Zile75,Ex.ZileTM,Ex.ZileIB FROM ") +
           p + QStringLiteral("Corvalt Ps INNER JOIN ") + p +
           QStringLiteral("Extensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                          "Ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
               .arg(unit)
               .arg(year)
               .arg(month);
}

// A missing connection gives false, and a scalar function or another object under this name is not
// accepted, since the list needs something it can select rows from.
bool HasPersonalListaPontaj() {
    // Only a set-returning function of the database can be the unit's version; the
    // embedded engine holds none.
    return DBConn && stravon::Dialect::ObjectExists(*DBConn, kPersonal) &&
           stravon::Dialect::FunctionKind(*DBConn, kPersonal) == stravon::Dialect::RoutineKind::Table;
}

// The text serves the trace and is also what LsPontajXls rewrites into the statement to run. The
// part up to the closing parenthesis must stay identical, character for character, to the call
// built there, or the replacement finds nothing.
QString PontajXlsFrom(bool personal) {
    return QStringLiteral(" dbo.") + (personal ? kPersonal : kFunction) + QLatin1Char('(') + arguments() +
           QStringLiteral(" Ps ") + conditions() + QStringLiteral(" ORDER BY Marca");
}

// Builds the source text, lets the grid fill itself from it, then formats and previews the result.
// The grid pointer lives outside the try block so that the handler can detach and hide it; it is
// still null when the failure came before the grid was found.
void LsPontajXls() {
    QWidget* w = frmLsPont.data();
    Grid* g = nullptr;
    bool progress = false;
    // The flag makes the call repeatable: the failure path can use it whether or not the progress
    // display was ever opened.
    auto hideProgress = [&] {
        if (progress) wfZorvexInterface::Wrk().HideProgress();
        progress = false;
    };
    try {
        if (!w || !DBConn)
            throw corvalt::Error(91, QStringLiteral("modLsPont"), QStringLiteral("Fereastra listelor de pontaj lipseste"));
        g = WindowGrid(w);
        // The list's own connection, opened as the program's was; never logged.
        auto own = stravon::DBConnection::create();
        own->OpenLike(*DBConn);
        // The longer timeout is set on the list's own connection and leaves the program's
        // connection as it was.
        own->setCommandTimeout(600);
        const bool personal = HasPersonalListaPontaj();
        const QString from = PontajXlsFrom(personal);
        // Traced before the rewriting below, so the log names the function even when the program's
        // own SELECT runs.
        modApp::WriteExecLog(from);
        // What runs: the unit's function by its name, or the program's own rows where
        // the list names the function.
        QString source = from;
        const QString call = QStringLiteral(" dbo.") + (personal ? kPersonal : kFunction) + QLatin1Char('(') + arguments();
        // With unit 3 and March 2024, " dbo.FNI_ListaPontaj(3, '2024-3-01') Ps" becomes " (SELECT
        // ...) Ps". For the unit's own function only the dbo. prefix goes. The alias, conditions
        // and order after the call stay as they are.
        source.replace(call, personal ? QLatin1Char(' ') + kPersonal + QLatin1Char('(') + arguments()
                                      : QStringLiteral(" (") + ListaPontajSql(CCod_Unit, GCf_A_s, GCf_L_s) +
                                            QLatin1Char(')'));

        const QFont font = modLsUtils::GetListFont(w);
        g->SetOption(17, 1, QString());
        g->SetLandscape(true);
        g->SetMargins(5, 140, 5, 20);
        modLsUtils::SetListHeader(g, font);
        g->SetHeaderText(4, 2, QStringLiteral("Pontaj"), 8, true);
        g->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), 8,
                         true);
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 100);
        progress = true;
        g->SetConnection(corvalt::print::gridSourceFor(own));
        const bool filled = g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), source, QString());
        // Filling reports failure by its result, so it is turned into an error here to reach the
        // shared cleanup in the handler.
        if (!filled) throw corvalt::Error(-2147217900, QStringLiteral("Tabulor"), g->lastError());
        // An empty result is logged with its FROM text, and the grid gives up the connection
        // before the early return.
        if (g->GetRowCount() < 1) {
            hideProgress();
            g->SetConnection(nullptr);
            Host().logError(QStringLiteral("modLspont::LsPontajXls:: Err[0][]"), QString());
            Host().logError(QStringLiteral("mFrom = ") + from, QString());
            corvalt::host::HalmereMessageBox(
                QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare."), kTitle,
                kCritical);
            return;
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral(
            "Salvarea in format xls se face prin <click dreapta> al mouseului, dupa care se alege `Transfer to `."));
        // The columns come from the filled result, so their number is read only now.
        const int cols = g->GetColCount();
        g->SetTextFont(3, 0, 0, font);
        g->HideCols(0, 0, true);
        g->SetBordersWidth(0, 1, 0, cols, 2, 1);
        g->SetBordersWidth(0, 1, 0, cols, 4, 1);
        g->SetRepaint(true);
        g->RecalcLayout();
        g->AutoFitColumns(0, 1, g->GetRowCount(), cols);
        hideProgress();
        g->PrintPreview(1, QString());
        // Runs after the preview call has returned, since the preview shows this same grid; the
        // connection is released after that.
        modLsUtils::ClearListGrid(g);
        g->SetConnection(nullptr);
    } catch (const corvalt::Error& e) {
        hideProgress();
        if (g) {
            g->SetConnection(nullptr);
            g->hide();
        }
        Host().logError(Detail(e), QStringLiteral("modLspont::LsPontajXls"));
        corvalt::host::HalmereMessageBox(QStringLiteral("Eroare la generarea listei!"), kTitle, 0);
    }
    g = nullptr;
}

}  // namespace corvalt::lists::modLsPont
