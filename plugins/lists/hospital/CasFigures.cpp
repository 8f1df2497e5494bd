#include "plugins/lists/hospital/CasFigures.h"

#include <QRadioButton>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/ListPartBase.h"
#include "plugins/lists/hospital/ListSource.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar821 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;

constexpr int kStopIcon = 16;

QString monthKey(const char* unitColumn, const char* yearColumn, const char* monthColumn) {
    const ListContext& ctx = Library();
    return QStringLiteral(" WHERE %1=%2 AND %3=%4 AND %5=%6")
        .arg(QLatin1String(unitColumn), ctx.Unit(), QLatin1String(yearColumn))
        .arg(ctx.GCf_A_s)
        .arg(QLatin1String(monthColumn))
        .arg(ctx.GCf_L_s);
}

// The first column of the first row; Null when there is no row.
Value first(const QString& sql) {
    const ListContext& ctx = Library();
    if (!ctx.DBConn) throw corvalt::Error(91, QString::fromLatin1(kSource), QStringLiteral("Fara conexiune"));
    auto rs = ctx.DBConn->Execute(sql);
    if (!rs || rs->Eof()) return Value::null();
    return rs->Fields()->Item(Value(int32_t(0)))->Value();
}

double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// Runs a figure routine: a failure is logged and shown, and gives Empty.
template <class F>
Value figure(const char* text, F&& f) {
    try {
        return f();
    } catch (const corvalt::Error& e) {
        const QString message = QLatin1String(text);
        Library().logError(message, e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        wfCommon::MsgBoxEx(message + QLatin1Char('\r') + QString::number(e.number()) + QStringLiteral(" - ") +
                               e.description(),
                           QString(), kStopIcon, QStringLiteral("Corvalt"));
        return Value();
    }
}

QString groupExpression(int16_t g, bool sickLeave) {
    static const char* const insured[4] = {"TV", "TVS", "TVD", "TVN"};
    static const char* const sick[4] = {"TBASS_S+TBASS_D+TBASS_N", "TBASS_S", "TBASS_D", "TBASS_N"};
    const int i = g >= 0 && g <= 3 ? g : 0;
    return QLatin1String(sickLeave ? sick[i] : insured[i]);
}

}  // namespace

namespace modOthers {

Value GetNrAsigCAS(int16_t grupa) {
    return figure("Eroare la obtinerea nr. asigurati CAS - Quillar821::modOthers::GetNrAsigCAS", [&] {
        const ListContext& ctx = Library();
        const Value vacant = first(QStringLiteral("SELECT Vacant FROM p") + ctx.Arh() + QStringLiteral("CfgExt") +
                                   monthKey("Cod_unit", "Anul", "Luna"));
        const QString group = grupa == 0 ? QString() : QStringLiteral(" AND Grupa=") + QString::number(grupa);
        const Value count = first(QStringLiteral("SELECT COUNT(*) AS Rezult FROM p") + ctx.Arh() + QStringLiteral("Corvalt") +
                                  monthKey("Cod_unit", "Anul", "Luna") + group +
                                  QStringLiteral(" AND TipContr<>4 AND TipContr<>7 AND Marca<=") +
                                  QString::number(qint64(number(vacant))));
        return Value(int32_t(number(count)));
    });
}

Value GetBazaCASUni(int16_t grupa) {
    return figure("Eroare la obtinerea baza CAS - Quillar821::modOthers::GetBazaCASUni", [&] {
        return Value(number(first(QStringLiteral("SELECT COALESCE(SUM(COALESCE(") + groupExpression(grupa, false) +
                                  QStringLiteral(", 0)), 0) AS Rezult FROM p") + Library().Arh() +
                                  QStringLiteral("XA11") + monthKey("Cod_unit", "AN", "LN"))));
    });
}

Value GetBazaCASFBUni(int16_t grupa) {
    return figure("Eroare la obtinerea baza CAS - Quillar821::modOthers::GetBazaCASFBUni", [&] {
        return Value(number(first(QStringLiteral("SELECT COALESCE(SUM(COALESCE(") + groupExpression(grupa, true) +
                                  QStringLiteral(", 0)), 0) AS Rezult FROM p") + Library().Arh() +
                                  QStringLiteral("XA12") + monthKey("Cod_unit", "AN", "LN"))));
    });
}

Value GetProcEfCASu(int16_t grupa) {
    return figure("Eroare la proc. ef. CAS - Quillar821::modOthers::GetProcEfCASu", [&] {
        const ListContext& ctx = Library();
        const QString where = monthKey("Cod_Unit", "Anul", "Luna");
        const QString table = QStringLiteral(" FROM p") + ctx.Arh() + QStringLiteral("CfgLuna ");
        corvalt::Currency rate = first(QStringLiteral("SELECT (C_CAS") + QString::number(grupa) +
                                       QStringLiteral("-C_CASin) AS Rezult") + table + where)
                                     .toCurrency();
        // Before January 2007 the effective rate leaves out pFuSan.
        if (int(ctx.GCf_A_s) * 12 + int(ctx.GCf_L_s) < 24085) {
            const Value fuSan = first(QStringLiteral("SELECT pFuSan AS Rezult") + table + where);
            rate = rate - corvalt::Currency::fromDouble(number(fuSan));
        }
        return Value(rate);
    });
}

}  // namespace modOthers

namespace {

// The pay rows of the month joined to their extension rows, for a group's sums.
QString groupRows() {
    const ListContext& ctx = Library();
    return QStringLiteral(" FROM p") + ctx.Arh() + QStringLiteral("Corvalt Ps, p") + ctx.Arh() +
           QStringLiteral("Extensii Ex") + monthKey("Ps.Cod_Unit", "Ps.Anul", "Ps.Luna") +
           QStringLiteral(" AND Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca");
}

Value whole(double v) {
    return Value(std::nearbyint(v));  // the default rounding mode: halves to even
}

// The employer's amount of the declaration spread over the group: share / total x amount.
Value spread(const Value& amount, double share, double total) {
    if (amount.isNull()) return Value::null();
    return whole(total == 0 ? 0.0 : share / total * number(amount));
}

}  // namespace

Value PutContribAsSUnitate(const QString& tail) {
    return figure("Eroare la obtinerea contributiei de sanatate - Quillar821::ListPart::PutContribAsSUnitate", [&] {
        const double gross = number(first(QStringLiteral("SELECT SUM(Ps.Brut) AS Rezultat") + groupRows() +
                                          QStringLiteral(" AND Ps.ScutAsSU=0 ") + tail));
        // The rate's four decimals as a whole number, so that a half cent stays a half.
        return whole(double(Library().Cu_AsS.raw()) * gross / (100.0 * double(corvalt::Currency::Scale)));
    });
}

Value PutContribSomajUnitate(const QString& tail) {
    return figure("Eroare la obtinerea contributiei de somaj - Quillar821::ListPart::PutContribSomajUnitate", [&] {
        const ListContext& ctx = Library();
        const Value due = first(QStringLiteral("SELECT TCAD FROM p") + ctx.Arh() + QStringLiteral("XA2") +
                                monthKey("Cod_Unit", "AD", "LD"));
        if (due.isNull()) {
            ctx.setStatus(QStringLiteral("Declaratia de SOMAJ nu a fost generata ..."));
            return Value::null();
        }
        const double total = number(first(QStringLiteral("SELECT SUM(Brut) AS Rezultat FROM p") + ctx.Arh() +
                                          QStringLiteral("Corvalt") + monthKey("Cod_Unit", "Anul", "Luna") +
                                          QStringLiteral(" AND ScutSOMu=0")));
        const double share = number(first(QStringLiteral("SELECT SUM(Ps.Brut) AS Rezultat") + groupRows() +
                                          QStringLiteral(" AND Ps.ScutSomU=0 ") + tail));
        return spread(due, share, total);
    });
}

Value PutContribCASUnitate(const QString& tail) {
    return figure("Eroare la obtinerea contributiei CAS - Quillar821::ListPart::PutContribCASUnitate", [&] {
        const ListContext& ctx = Library();
        const Value due = first(QStringLiteral("SELECT CASan FROM p") + ctx.Arh() + QStringLiteral("XA12") +
                                monthKey("Cod_Unit", "AN", "LN"));
        if (due.isNull()) {
            ctx.setStatus(QStringLiteral("Declaratia CAS nu a fost generata ..."));
            return Value::null();
        }
        const double total = number(first(QStringLiteral("SELECT SUM(Baza_CiCAS) AS Rezultat FROM p") + ctx.Arh() +
                                          QStringLiteral("Corvalt") + monthKey("Cod_Unit", "Anul", "Luna") +
                                          QStringLiteral(" AND TipContr<>4")));
        const double share = number(first(QStringLiteral("SELECT SUM(Ps.Baza_CiCAS) AS Rezultat") + groupRows() +
                                          QLatin1Char(' ') + tail));
        return spread(due, share, total);
    });
}

void LsDistribBazeCAS(corvalt::plugins::listcore::ListPartBase& part, corvalt::print::TabulorGrid* grid) {
    ListContext& ctx = Library();
    const QFont font = part.GetLstFont();
    ctx.ListFont = font;
    ctx.setStatus(QStringLiteral("Asteptati... Se genereaza lista."));
    grid->SetLandscape(part.opt_Pag[1]->isChecked());
    grid->SetOption(6, 1, QString());
    const int h = modLsUtils::CalcRowHeight(part.GetLetterHeight(false, false, QStringLiteral("X")), part.Spacing());
    corvalt::plugins::listcore::GetRowsPerPage(grid, font, h);
    const double w = part.GetLetterWidth(false, false, QStringLiteral("X"));

    grid->SetTextFont(3, 0, 0, font);
    grid->HideCols(0, 0, true);
    grid->HideRows(0, 0, true);
    const int size = corvalt::plugins::listcore::FontSize(font);
    grid->SetHeaderText(2, 2, QStringLiteral("Distributie baze CAS pe grupe de munca"), size, true);
    grid->SetHeaderText(3, 2, QStringLiteral("luna : ") + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")),
                        size, true);
    grid->InsertCols(grid->GetColCount() + 1, 10);
    for (int c = 1; c <= 10; ++c) grid->SetColWidth(c, int(w * 8));
    const int last = grid->GetColCount();

    auto newRow = [&] {
        const int r = grid->GetRowCount() + 1;
        grid->InsertRows(r, 1);
        return r;
    };
    auto pair = [&](int r, int c1, int c2, const QString& text, bool right) {
        grid->SetCellValue(r, c1, text);
        if (c2 > c1) grid->SetCoveredCellsRowCol(r, c1, r, c2);
        if (right) grid->SetCellAlignment(0, 0, r, c1, 2);
    };
    const QString money = QStringLiteral("###########0.00");

    int r = newRow();
    pair(r, 1, 2, QStringLiteral("Grupa de munca"), false);
    pair(r, 3, 4, QStringLiteral("Nr. asigurati"), false);
    pair(r, 5, 6, QStringLiteral("Baza CAS/L19"), false);
    pair(r, 7, 8, QStringLiteral("Baza CAS-FB"), false);
    pair(r, 9, 10, QStringLiteral("Procent CAS"), false);
    grid->SetBordersWidth(r, 1, r, last, 2, 2);
    grid->SetBordersWidth(r, 1, r, last, 4, 1);
    for (int16_t g = 0; g <= 3; ++g) {
        r = newRow();
        // Rows 2 to 4 the groups, row 5 the total (group 0), which shows no rate.
        const int16_t group = g == 3 ? 0 : int16_t(g + 1);
        grid->SetCellValue(r, 1, group == 0 ? QStringLiteral("TOTAL") : QStringLiteral("Grupa ") + QString::number(group));
        pair(r, 3, 4, corvalt::Format(modOthers::GetNrAsigCAS(group), QStringLiteral("####0")), true);
        pair(r, 5, 6, corvalt::Format(modOthers::GetBazaCASUni(group), money), true);
        pair(r, 7, 8, corvalt::Format(modOthers::GetBazaCASFBUni(group), money), true);
        if (group != 0) pair(r, 9, 10, corvalt::Format(modOthers::GetProcEfCASu(group), QStringLiteral("#0.00")), true);
        if (g == 2) grid->SetBordersWidth(r, 1, r, last, 4, 1);
    }
    // The employer's row of the declaration; a month without one shows 0.
    auto employer = [&](const char* column) {
        Value v;
        try {
            v = first(QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM p") + ctx.Arh() +
                      QStringLiteral("XA12") + monthKey("Cod_Unit", "An", "Ln"));
        } catch (const corvalt::Error& e) {
            ctx.logError(QStringLiteral("Eroare la obtinerea recordset-ului XA12"),
                         e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        }
        return Value(number(v));
    };
    r = newRow();
    pair(r, 1, 2, QStringLiteral("Nr. mediu asigurati :"), false);
    pair(r, 3, 4, corvalt::Format(employer("NrM"), QStringLiteral("####0.00")), true);
    pair(r, 6, 8, QStringLiteral("- Baza de calcul plafonata :"), false);
    Value capped;
    try {
        capped = first(QStringLiteral("SELECT CL.NrSMed*CL.SalMed*A12.NrM AS Rezult FROM p") + ctx.Arh() +
                       QStringLiteral("CfgLuna CL,p") + ctx.Arh() + QStringLiteral("XA12 A12 WHERE CL.Cod_Unit=") +
                       ctx.Unit() + QStringLiteral(" AND CL.Anul=") + QString::number(ctx.GCf_A_s) +
                       QStringLiteral(" AND CL.Luna=") + QString::number(ctx.GCf_L_s) +
                       QStringLiteral(" AND CL.Cod_Unit=A12.Cod_Unit AND CL.Anul=A12.An AND CL.Luna=A12.Ln"));
    } catch (const corvalt::Error& e) {
        ctx.logError(QStringLiteral("Eroare la obtinerea recordset-ului XA12"),
                     e.description() + QStringLiteral(" - ") + QString::number(e.number()));
    }
    pair(r, 10, 10, corvalt::Format(Value(number(capped)), money), true);
    r = newRow();
    pair(r, 1, 6, QStringLiteral("C.A.S. platit de angajator (L. 19/2000) :"), false);
    pair(r, 7, 8, corvalt::Format(employer("CASAN"), money), true);
    r = newRow();
    pair(r, 1, 6, QStringLiteral("C.A.S. platit de angajator (OUG 158/2005) :"), false);
    pair(r, 7, 8, corvalt::Format(employer("CASAN_CM"), money), true);
    grid->SetBordersWidth(r, 1, r, last, 4, 2);

    grid->RecalcLayout();
    corvalt::plugins::listcore::PreviewAndClear(grid, std::vector<int32_t>{1});
}

}  // namespace corvalt::plugins::quillar821
