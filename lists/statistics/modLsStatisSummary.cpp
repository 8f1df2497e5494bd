#include "lists/statistics/modLsStatisSummary.h"

#include <array>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/statistics/modLsStatis.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

const QString kProduct = QStringLiteral("Corvalt");
const QString kFailed = QStringLiteral("Eroare la obtinerea centralizatorului pe 12 luni");
constexpr int kList = 1;
constexpr int kLines = 6;

const char* const kCaptions[kLines] = {"Numar salariati", "Castig brut", "Contributii salariat",
                                       "Impozit",         "Venit net",   "Rest de plata"};

int monthNumber(int year, int month) {
    return year * 12 + month;
}
int yearOf(int number) {
    return (number - 1) / 12;
}
int monthOf(int number) {
    return (number - 1) % 12 + 1;
}

// A number with a blank in place of the sign, as the month headers write it.
QString signed_(int v) {
    return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(v));
}

QString decimalText(double v) {
    return QString::number(v, 'f', 4);
}

double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The unit's working month, 0 without a current configuration row.
int workingMonth(stravon::DBConnection& conn, int unit) {
    auto rs = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    if (!rs || rs->Eof()) return 0;
    return monthNumber(rs->Fields()->Item(0)->Value().toInt32(), rs->Fields()->Item(1)->Value().toInt32());
}

std::shared_ptr<stravon::DBRecordset> centralizatorPerioada(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QLatin1String(kSummaryProcedure);
    if (args.size() < 3) throw corvalt::Error(450, source, QStringLiteral("Numar gresit de argumente"));
    const int list = args[0].toInt32();
    const int unit = args[1].toInt32();
    const int working = workingMonth(conn, unit);
    int last = args[2].toInt32();
    if (last == 0) last = working;
    if (last <= 12) throw corvalt::Error(5, source, QStringLiteral("Luna de sfarsit a perioadei lipseste"));

    conn.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS hr_centralizator (idlista INTEGER NOT NULL, "
                                "idlinia INTEGER NOT NULL, denumirero VARCHAR(100) NULL, ") +
                 [] {
                     QString s;
                     for (int i = 1; i <= 12; ++i) s += QStringLiteral("l%1 DECIMAL(18,4) NULL, ").arg(i);
                     return s;
                 }() +
                 QStringLiteral("total DECIMAL(18,4) NULL)"));
    conn.Execute(QStringLiteral("DELETE FROM hr_centralizator WHERE idlista=%1").arg(list));

    std::array<std::array<double, 12>, kLines> values{};
    int monthsWithRows = 0;
    for (int k = 0; k < 12; ++k) {
        const int m = last - 11 + k;
        const QString a = m == working ? QString() : QStringLiteral("Arh");
        const QString sql =
            QStringLiteral("SELECT COUNT(*) AS Nr, SUM(Ps.CastigBrut) AS Brut, SUM(Ps.CiCAS+Ps.CiAsS+Ps.CiSom) AS "
                           "Contrib, SUM(Ps.Impozit) AS Imp, SUM(Ex.RestPlCard) AS Card, SUM(Ps.RestPlata) AS Rest"
                           " FROM p%1Corvalt Ps INNER JOIN p%1Extensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND "
                           "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
                           " LEFT JOIN p%1CfgExt Ce ON Ce.Cod_Unit=Ps.Cod_Unit AND Ce.Anul=Ps.Anul AND "
                           "Ce.Luna=Ps.Luna"
                           " WHERE Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND Ps.Luna=%4 AND Ps.InAct=0"
                           " AND (Ce.Vacant IS NULL OR Ce.Vacant<=0 OR Ps.Marca<=Ce.Vacant)")
                .arg(a)
                .arg(unit)
                .arg(yearOf(m))
                .arg(monthOf(m));
        auto rs = conn.Execute(sql);
        if (!rs || rs->Eof()) continue;
        const auto f = [&](const char* name) { return number(rs->Fields()->Item(QLatin1String(name))->Value()); };
        const double count = f("Nr");
        if (count > 0) ++monthsWithRows;
        const double brut = f("Brut");
        const double contrib = f("Contrib");
        const double imp = f("Imp");
        values[0][size_t(k)] = count;
        values[1][size_t(k)] = brut;
        values[2][size_t(k)] = contrib;
        values[3][size_t(k)] = imp;
        values[4][size_t(k)] = brut - contrib - imp;
        values[5][size_t(k)] = f("Rest") + f("Card");
    }
    for (int line = 0; line < kLines; ++line) {
        double total = 0;
        QString cells;
        for (int k = 0; k < 12; ++k) {
            total += values[size_t(line)][size_t(k)];
            cells += QStringLiteral(", ") + decimalText(values[size_t(line)][size_t(k)]);
        }
        if (line == 0) total = monthsWithRows > 0 ? modGenerals::RoundHalfUp(Value(total / monthsWithRows), 2) : 0.0;
        QString columns;
        for (int i = 1; i <= 12; ++i) columns += QStringLiteral(", l%1").arg(i);
        conn.Execute(QStringLiteral("INSERT INTO hr_centralizator (idlista, idlinia, denumirero%1, total) VALUES "
                                    "(%2, %3, '%4'%5, %6)")
                         .arg(columns)
                         .arg(list)
                         .arg(line + 1)
                         .arg(QLatin1String(kCaptions[line]), cells, decimalText(total)));
    }
    return nullptr;
}

const bool kRegistered = (RegisterSummaryProcedure(), true);

// The failure of a call or a statement: logged and shown, the list not shown.
void failed(const corvalt::Error& e) {
    const QString description = e.numberAndDescription();
    Host().logError(kFailed + QStringLiteral(" - ") + description, QStringLiteral("modLsStatis::LsStatisCentralizator"));
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    wfCommon::MsgBoxEx(kFailed, description, 16, kProduct);
}

}  // namespace

void RegisterSummaryProcedure() {
    stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kSummaryProcedure), centralizatorPerioada);
}

int SummaryMonthNumber() {
    const WindowControls w(Window());
    if (w.Value(QStringLiteral("DBCheckPePerioada")).toDouble() > 0) return 0;
    const int working = monthNumber(GCf_A_s, GCf_L_s);
    return w.Value(QStringLiteral("DBck_InclusLC")).toDouble() > 0 ? working : working - 1;
}

int SummaryLastMonth(int number) {
    if (number != 0) return number;
    return modGenerals::GetAnXLnCFG(CCod_Unit);
}

QString SummaryMonthHeader(int number) {
    return QStringLiteral("Luna: ") + signed_(monthOf(number)) + QLatin1Char('.') + signed_(yearOf(number));
}

void LsStatisCentralizator() {
    (void)kRegistered;
    QWidget* window = Window();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se aduc datele..."));
    const QFont font = modLsUtils::GetListFont(window);
    const int requested = SummaryMonthNumber();
    const QString list = QString::number(kList);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        const QString call = QStringLiteral("exec HR_Centralizator_perioada ") + list + QLatin1Char(',') +
                             QString::number(CCod_Unit) + QStringLiteral(", ") + QString::number(requested);
        modApp::WriteExecLog(call);
        stravon::RoutineArgs args{Value(int32_t(kList)), Value(int32_t(CCod_Unit)), Value(int32_t(requested))};
        stravon::CallProcedure(DBConn, QLatin1String(kSummaryProcedure), args);
        const QString select =
            QStringLiteral("select * from hr_centralizator where idlista=") + list + QStringLiteral(" ORDER BY idlista, idlinia");
        modApp::WriteExecLog(select);
        int32_t affected = 0;
        rs = DBConn->Execute(select, affected, 0);
    } catch (const corvalt::Error& e) {
        failed(e);
        return;
    }
    if (!rs) {
        wfZorvexInterface::SetTextLCD(QString());
        return;
    }
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se genereaza lista..."));
    wfZorvexInterface::SetBusy(true);
    corvalt::print::TabulorGrid* g = ListGrid();
    modLsUtils::EnableGridCommands(g, false);
    g->SetLandscape(true);
    g->SetMargins(10, 100, 10, 10);
    g->SetAutoRefresh(false);
    g->SetBatchDraw(true);
    const int size = int(std::lround(font.pointSizeF() > 0 ? font.pointSizeF() : 8.25));
    // The table always holds twelve months: the title says so.
    g->SetHeaderText(3, 2, QStringLiteral("Centralizator pe 12 luni"), size, true);

    g->SetColCount(14);
    g->HideCols(0, 0, true);
    g->SetCellValue(0, 1, QStringLiteral("DenumireRO"));
    g->SetCellValue(0, 14, QStringLiteral("Total"));
    const int last = SummaryLastMonth(requested);
    for (int c = 13; c >= 2; --c) g->SetCellValue(0, c, SummaryMonthHeader(last - (13 - c)));
    for (int c = 2; c <= 14; ++c) g->SetColumnType(c, 14);
    g->SetRowHeight(0, 40);
    const auto period = [](int m) { return signed_(monthOf(m)) + QLatin1Char('.') + signed_(yearOf(m)); };
    g->SetHeaderText(4, 2, QStringLiteral("perioada : ") + period(last - 11) + QStringLiteral(" --- ") + period(last),
                     size, true);
    g->SetFrozenRows(0, 0);
    g->SetRangeTextStyle(0, 1, 0, 14, 0, true);
    g->SetBordersWidth(0, 1, 0, 14, 4, 1);

    int row = 0;
    try {
        while (!rs->Eof()) {
            row = g->GetRowCount() + 1;
            g->InsertRows(row, 1);
            g->SetCellValue(row, 1, rs->GetFldAsString(QStringLiteral("denumirero")));
            for (int i = 1; i <= 12; ++i)
                g->SetCellValue(row, i + 1, rs->GetFldAsDecimal(QStringLiteral("l%1").arg(i)).toText());
            g->SetCellValue(row, 14, rs->GetFldAsDecimal(QStringLiteral("total")).toText());
            rs->MoveNext();
        }
    } catch (const corvalt::Error& e) {
        modLsUtils::ClearListGrid(g);
        failed(e);
        return;
    }
    g->AutoFitColumns(1, 14, row, 14);
    g->SetAutoRefresh(true);
    g->SetBatchDraw(false);
    wfZorvexInterface::SetBusy(false);
    g->PrintPreview(1, QString());
    try {
        const QString remove = QStringLiteral("delete from hr_centralizator where idlista=") + list;
        modApp::WriteExecLog(remove);
        DBConn->Execute(remove);
    } catch (const corvalt::Error& e) {
        failed(e);
    }
}

namespace {
const Registration kSummary(256, -1, [](int) { LsStatisCentralizator(); });
}  // namespace

}  // namespace corvalt::lists::modLsStatis
