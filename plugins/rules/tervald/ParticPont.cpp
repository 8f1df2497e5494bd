/*
 * Shows and edits one employee's monthly piecework (Acord) and time-work (Regie) earnings inside a
 * host timesheet window, and pushes the derived totals into that window's own boxes. initControl
 * reads the host's settings into the shared context and rearranges the host's boxes; after that
 * RefreshValues loads the employee's extension row, xReCalc derives the amounts and ValPontaj
 * writes them back. The record set kept by RefreshValues is the one xReCalc later takes the
 * currency salary from, so a load has to come before a recalculation that needs it. The host's
 * CuReal value decides whether amounts are computed from hours and rate or left as loaded, and
 * which boxes can be edited.
 */
#include "plugins/rules/tervald/ParticPont.h"

#include <QLabel>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/tervald/TervaldModule.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/Globals.h"

namespace corvalt::plugins::tervald {

using corvalt::Value;
using corvalt::plugins::IHostBox;
using corvalt::plugins::IPontajHost;
using corvalt::plugins::PluginError;

namespace pontfields {

constexpr OleColor kControlColor = 0xC0FFFF;
constexpr OleColor kNumberColor = 0xCCFFFF;
const QString kPontLoad = QStringLiteral("xParticPont::RefreshValues");

// The field of the current record of a host's record set; none raises 91.
Value recordField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    if (!rs || rs->Eof())
        throw PluginError(91, kSource, QStringLiteral("Inregistrarea ferestrei gazda lipseste: ") + QLatin1String(name));
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

// A null code becomes empty text, so a missing foreman or missing equivalent hours show as a blank
// box.
QString shownCode(const Value& v) {
    return v.isNull() ? QString() : v.toText();
}

}  // namespace pontfields

using namespace pontfields;

// Builds the boxes with zero values and everything disabled. Positions are in twips and converted
// to pixels on placement. The host window is not read here; that waits for initControl.
ParticPont::ParticPont(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context)
    : RuleControl(parent, std::move(context)) {
    setFixedSize(PixelsX(6735), PixelsY(900));
    auto label = [this](const char* name, const char* caption, int l, int t) {
        auto* lb = new QLabel(QString::fromLatin1(caption), this);
        lb->setObjectName(QLatin1String(name));
        lb->adjustSize();
        lb->move(PixelsX(l), PixelsY(t));
        return lb;
    };
    // Number boxes get the digit filter and their own alignment. The equivalent hours are created
    // with number set to false because their text holds colons, as in 0:00.
    auto box = [this](const char* name, int maxLength, bool number, int l, int t, int w) {
        auto* b = new fernholt::DBTextBox(this);
        b->setObjectName(QLatin1String(name));
        b->setMaxLength(int16_t(maxLength));
        b->setNumberOnly(number);
        if (number) b->setAlignment(1);
        b->setEnabled(false);
        Place(b, l, t, w, 255);
        return b;
    };
    label("lb_Maistru", "Maistru:", 0, 0);
    Dbtx_Maistru = box("Dbtx_Maistru", 3, false, 960, 0, 735);
    Dbtx_Maistru->setUpperCase(true);
    label("lb_Real(0)", "/ Acord", 1965, 315);
    DBtx_RealAco = box("DBtx_RealAco", 10, true, 3630, 315, 1200);
    label("lb_Real(1)", "/ Regie", 1965, 630);
    DBtx_RealReg = box("DBtx_RealReg", 10, true, 3630, 630, 1200);
    label("lb_Real(2)", "Realizat :", 2730, 450);
    label("lb_Real(3)", "Ore noapte :", 4935, 450);
    DBtx_OreNoapAR[0] = box("DBtx_OreNoapAR(0)", 3, true, 6105, 315, 420);
    DBtx_OreNoapAR[1] = box("DBtx_OreNoapAR(1)", 3, true, 6105, 630, 420);
    lb_Real4 = label("lb_Real(4)", "Ore echivalente acord :", 3630, 0);
    DBtx_OreEchiv = box("DBtx_OreEchiv", 6, false, 5880, 0, 645);
    DBtx_OreEchiv->setText(QStringLiteral("0:00"));

    auto recompute = [this] {
        try {
            xReCalc();
        } catch (const corvalt::Error& e) {
            // A focus change has no caller to raise to.
            Host().logError(QStringLiteral("ParticPont - ") + e.numberAndDescription(), QString());
            Host().messageBox(e.numberAndDescription(), QString(), 0);
        }
    };
    addField(Dbtx_Maistru, true);
    addField(DBtx_RealAco, false);
    addField(DBtx_RealReg, false);
    // The two night-hour boxes are the ones given the recompute callback, since both feed the
    // host's night total. The callback catches the error itself and shows it.
    addField(DBtx_OreNoapAR[0], false, recompute);
    // Switched by Enabled itself, by the employee's kind of realised values.
    addField(DBtx_OreNoapAR[1], false, recompute);
    addField(DBtx_OreEchiv, false);
    // Night hours are entered as whole, non-negative numbers, so the minus sign and the point are
    // refused at the keyboard.
    for (auto* b : DBtx_OreNoapAR) RefuseKeys(b, QStringLiteral("-."));
    for (auto* b : {DBtx_RealAco, DBtx_RealReg, DBtx_OreNoapAR[0], DBtx_OreNoapAR[1], DBtx_OreEchiv})
        b->setBackColor(kNumberColor);
    Dbtx_Maistru->setBackColor(kControlColor);
    QPalette p = palette();
    p.setColor(QPalette::Window, corvalt::widgets::toQColor(kControlColor));
    setPalette(p);
    setAutoFillBackground(true);
    DBtx_RealAco->setText(QStringLiteral("0"));
    DBtx_RealReg->setText(QStringLiteral("0"));
    DBtx_OreNoapAR[0]->setText(QStringLiteral("0"));
    DBtx_OreNoapAR[1]->setText(QStringLiteral("0"));
    QWidget::setEnabled(false);
}

void ParticPont::debug(const QString& line) const {
    if (auto* ws = context().pWrkSpace) ws->logDebug(line, QString());
}

// Reads the flag from the host's extension record set, not from the one this panel loads. Null
// counts as 0; a host without a current extension row raises error 91, which callers must expect.
int ParticPont::cuReal() const {
    return NullToZero(recordField(hostWindow<IPontajHost>().rcsExtPontaj(), "CuReal")).toInt32();
}

// Fills the shared context before anything else uses it: RefreshValues, xReCalc and ValPontaj all
// depend on values in it. MkTEch then picks the format of the equivalent hours, with seconds (up
// to 9 characters) or without (up to 6).
void ParticPont::initControl() {
    auto& ctx = context();
    ctx.GCf_ZiNorm = int16_t(ctx.hostNumber(QStringLiteral("GCf_ZiNorm")));
    ctx.GCf_NMZL = ctx.hostCurrency(QStringLiteral("GCf_NMZL"));
    ctx.GCf_CursRef = ctx.hostCurrency(QStringLiteral("GCf_CursRef"));
    ctx.GCf_CursSch = ctx.hostCurrency(QStringLiteral("GCf_CursSch"));
    ctx.InRON = GetRON(ctx);
    ctx.CuSalVal = GetCuSalVal(ctx);
    ctx.MkTEch = GetMkTEch(ctx);
    const bool seconds = ctx.MkTEch != 0;
    const int width = seconds ? 965 : 645;
    DBtx_OreEchiv->setMaxLength(seconds ? 9 : 6);
    DBtx_OreEchiv->setText(seconds ? QStringLiteral("0:00:00") : QStringLiteral("0:00"));
    // Right edge on the night hours' boxes, its label 50 twips before it.
    const int left = 6105 + 420 - width;
    // With seconds the box starts at 6525 - 965 = 5560 twips, without them at 6525 - 645 = 5880,
    // which is where the constructor put it.
    Place(DBtx_OreEchiv, left, 0, width, 255);
    // The label's width is already in pixels, so it is subtracted after the twips are converted,
    // not before.
    lb_Real4->move(PixelsX(left - 50) - lb_Real4->width(), lb_Real4->y());
    arrangeHost();
}

void ParticPont::arrangeHost() {
    auto& host = hostWindow<IPontajHost>();
    // A box this host does not have is left out; the others are arranged all the same.
    auto each = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const PluginError&) {
        }
    };
    // Stays 0 when either of the two host boxes below is missing, because both are fetched before
    // it is assigned. The lei boxes then keep their position but still get their caption and
    // width.
    int left = 0;
    each([&] {
        IHostBox& salEf = host.DBtx_SalEfLuc();
        IHostBox& oreEf = host.DBtx_OreEfLuc();
        left = oreEf.Left() + oreEf.Width() + 50;
        salEf.setCaption(QStringLiteral("="));
        salEf.setLeft(left);
        salEf.setWidth(1365);
    });
    // The getters are passed as member pointers so that each is called inside its own guarded
    // step; a missing first box does not keep the second from being arranged.
    for (IHostBox& (IPontajHost::*member)() : {&IPontajHost::DBtx_LeiAcord, &IPontajHost::DBtx_LeiRegie})
        each([&] {
            IHostBox& b = (host.*member)();
            b.setCaption(QStringLiteral("="));
            if (left > 0) b.setLeft(left);
            b.setWidth(1365);
        });
    // Hidden but still in use: xReCalc passes the piecework amount through this box and ValPontaj
    // saves its text.
    each([&] { host.DBtx_RealBN().setVisible(false); });
    each([&] { host.lb_BN().setVisible(false); });
}

// Zero or a negative aHow only blanks the boxes, without a query. A positive one loads the row for
// the month and the employee number shown in the host window.
void ParticPont::RefreshValues(int16_t& aHow) {
    auto& ctx = context();
    auto& host = hostWindow<IPontajHost>();
    const bool ron = ctx.InRON != 0;
    debug(QStringLiteral("particpont.RefreshValues 0"));
    if (aHow <= 0) {
        for (auto* b : {DBtx_RealAco, DBtx_RealReg, DBtx_OreNoapAR[0], DBtx_OreNoapAR[1]}) b->setText(QStringLiteral("0"));
        DBtx_OreEchiv->setText(QStringLiteral("  0:00"));
        host.DBtx_OreNoapte().setText(QStringLiteral("0"));
        Dbtx_Maistru->setText(QString());
        debug(QStringLiteral("particpont.RefreshValues 14"));
        return;
    }
    debug(QStringLiteral("particpont.RefreshValues 1"));
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        // MonthWhere has to supply the WHERE clause, since the employee condition is joined to it
        // with AND.
        const QString sql =
            QStringLiteral("SELECT SalVal, RealAco, RealReg, OreNoapA, OreNoapR, OreEchiv, IDMaistru FROM ") +
            ctx.tableName(QStringLiteral("Extensii")) + MonthWhere(ctx) + QStringLiteral(" AND Marca=") +
            QString::number(Marca(host.DBtx_Marca().Text()));
        debug(QStringLiteral("particpont.RefreshValues 2"));
        traceSql(kPontLoad, sql);
        if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
        rs = ctx.dbConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        reportLoadFailure(kPontLoad, e, QStringLiteral("Eroare la obtinerea recordsetului in ParticPont..."));
        return;
    }
    // Kept for xReCalc, which reads SalVal from this record set when the salary is in currency.
    setRcsAx(rs);
    debug(QStringLiteral("particpont.RefreshValues 3"));
    debug(QStringLiteral("particpont.RefreshValues 4"));
    // More than a trace: cuReal is evaluated even when nothing is logged, so a host without a
    // current extension row ends the refresh here with error 91, before the boxes are filled.
    debug(cuReal() > 0 ? QStringLiteral("particpont.RefreshValues 5") : QStringLiteral("particpont.RefreshValues 6"));
    // An employee without his extension row shows zeros and empty codes.
    const bool row = rs && !rs->Eof();
    // Without a row this yields a null value, which number turns into 0 and shownCode into empty
    // text.
    auto field = [&](const char* name) { return row ? rs->Fields()->Item(QLatin1String(name))->Value() : Value(); };
    auto number = [&](const char* name) { return NullToZero(field(name)).toDouble(); };
    DBtx_RealAco->setText(AmountText(number("RealAco"), ron));
    DBtx_RealReg->setText(AmountText(number("RealReg"), ron));
    debug(QStringLiteral("particpont.RefreshValues 7"));
    DBtx_OreNoapAR[0]->setText(NumText(number("OreNoapA")));
    debug(QStringLiteral("particpont.RefreshValues 8"));
    DBtx_OreNoapAR[1]->setText(NumText(number("OreNoapR")));
    debug(QStringLiteral("particpont.RefreshValues 9"));
    DBtx_OreEchiv->setText(shownCode(field("OreEchiv")));
    debug(QStringLiteral("particpont.RefreshValues 10"));
    Dbtx_Maistru->setText(shownCode(field("IDMaistru")));
    debug(QStringLiteral("particpont.RefreshValues 11"));
    debug(QStringLiteral("particpont.RefreshValues 12"));
    // The host shows one night total for both kinds of work: 12 piecework and 8 time-work hours
    // give 20.
    host.DBtx_OreNoapte().setText(NumText(Val(DBtx_OreNoapAR[0]->Text()) + Val(DBtx_OreNoapAR[1]->Text())));
    debug(QStringLiteral("particpont.RefreshValues 13"));
    debug(QStringLiteral("particpont.RefreshValues 14"));
}

// Recomputes in dependency order: amounts first, then the host's RealBN and night hours, then
// Realiz, and LeiReal last because it adds up the earlier results. With a nonzero CuReal the two
// amounts are taken as they stand in the boxes.
void ParticPont::xReCalc() {
    auto& ctx = context();
    auto& host = hostWindow<IPontajHost>();
    const bool ron = ctx.InRON != 0;
    const int real = cuReal();
    if (real == 0) {
        double rate = 0;
        auto pontaj = host.rcsPontaj();
        // Below 1 the hourly rate comes straight from the timesheet row. Otherwise it is derived
        // from the currency salary, which needs the employee's extension row; without one
        // recordField raises error 91.
        if (ctx.CuSalVal < 1) {
            rate = recordField(pontaj, "TarifOrar").toDouble();
        } else {
            const double salVal = recordField(rcsAx(), "SalVal").toDouble();
            rate = CurrencyHourlyRate(ctx, salVal, recordField(pontaj, "Ore_Zi").toDouble(),
                                      recordField(pontaj, "Retea").toDouble())
                       .toDouble();
        }
        const double aco = rate * HostVal(host.DBtx_OreAcord().Text());
        const double reg = rate * HostVal(host.DBtx_OreRegie().Text());
        DBtx_RealAco->setText(AmountText(ron ? RoundHalfUp(aco) : RoundByFormat(aco), ron));
        DBtx_RealReg->setText(AmountText(ron ? RoundHalfUp(reg) : RoundByFormat(reg), ron));
    }
    host.DBtx_RealBN().setText(DBtx_RealAco->Text());
    host.DBtx_OreNoapte().setText(NumText(Val(DBtx_OreNoapAR[0]->Text()) + Val(DBtx_OreNoapAR[1]->Text())));
    host.CalcOreNoapte();
    if (real != 0) {
        host.DBtx_Realiz().setText(host.DBtx_RealBN().Text());
    } else {
        // The percentage applies to piecework only. With 1000 in piecework, 500 in time work and
        // 110 percent, Realiz becomes 1100 and LeiReal 1600.
        const double v = HostVal(host.DBtx_RealBN().Text()) * HostVal(host.TxFm_ProcReal().Text()) / 100;
        host.DBtx_Realiz().setText(NumText(ron ? RoundHalfUp(v) : RoundHalfEven(v)));
    }
    host.DBtx_LeiReal().setText(NumText(Val(DBtx_RealReg->Text()) + HostVal(host.DBtx_Realiz().Text())));
}

// Pending validation is finished before any text is read, so what it changes still reaches the
// statement. This is a plain UPDATE: an employee without an extension row gets none created. The
// equivalent hours are shown but not written. Errors pass to the caller.
void ParticPont::ValPontaj() {
    FinishPendingValidation();
    auto& ctx = context();
    auto& host = hostWindow<IPontajHost>();
    auto num = [](fernholt::DBTextBox* b) { return SqlNumber(b->Text(), b->objectName()); };
    // The month table the window writes too: the archive's while an archived month is shown.
    const QString sql =
        QStringLiteral("UPDATE ") + ctx.tableName(QStringLiteral("Extensii")) + QStringLiteral(" SET RealAco=") +
        num(DBtx_RealAco) + QStringLiteral(", RealReg=") + num(DBtx_RealReg) + QStringLiteral(", RealBN=") +
        SqlNumber(host.DBtx_RealBN().Text(), QStringLiteral("DBtx_RealBN"), true) + QStringLiteral(", OreNoapA=") +
        num(DBtx_OreNoapAR[0]) + QStringLiteral(", OreNoapR=") + num(DBtx_OreNoapAR[1]) +
        QStringLiteral(", IDMaistru=") + SqlText(Dbtx_Maistru->Text(), QStringLiteral("Dbtx_Maistru")) +
        MonthWhere(ctx) + QStringLiteral(" AND Marca=") + QString::number(Marca(host.DBtx_Marca().Text()));
    traceSql(QStringLiteral("xParticPont::ValPontaj"), sql);
    if (!ctx.dbConn) throw PluginError(91, kSource, QStringLiteral("Nu exista conexiune"));
    ctx.dbConn->Execute(sql);
}

// The night total stays locked in both cases because it is computed from this panel's two boxes.
// The hours and the percentage can be edited only when CuReal is 0, the case in which xReCalc uses
// them.
void ParticPont::enabledChanged(bool v) {
    auto& host = hostWindow<IPontajHost>();
    host.DBtx_OreNoapte().setEnabled(false);
    // Before any employee is shown the window has no extension row: as realised
    // values of the timesheet.
    int real = 0;
    try {
        real = cuReal();
    } catch (const PluginError&) {
    }
    if (real == 0) {
        host.DBtx_OreAcord().setEnabled(v);
        host.DBtx_OreRegie().setEnabled(v);
        host.TxFm_ProcReal().setEnabled(v);
        DBtx_OreNoapAR[1]->setEnabled(v);
    } else {
        host.DBtx_OreAcord().setEnabled(false);
        host.DBtx_OreRegie().setEnabled(false);
        host.TxFm_ProcReal().setEnabled(false);
    }
}

void ParticPont::setBackColor(OleColor v) {
    debug(QStringLiteral("particpont.BackColor 1"));
    setFrameBackColor(v);
    debug(QStringLiteral("particpont.BackColor 2"));
}

void ParticPont::setForeColor(OleColor v) {
    debug(QStringLiteral("particpont.ForeColor 1"));
    setFrameForeColor(v);
}

void ParticPont::focusInEvent(QFocusEvent* e) {
    RuleControl::focusInEvent(e);
    // When the second night-hour box is disabled, focus arriving on the panel itself is handed on
    // to the next widget in the tab order.
    if (!DBtx_OreNoapAR[1]->isEnabled()) focusNextChild();
}

}  // namespace corvalt::plugins::tervald
