// The summary block under the reduced statements: head counts, salary masses, the
// contributions of employees and collaborators and of the employer for each, the
// amounts to pay with their total and the sick-leave benefits to recover.
#include <functional>

#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlCentExt.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/modLsStPl.h"
#include "pay/modBzClcUnit.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace modBzClcUnit = pay::modBzClcUnit;

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// These filters are appended to a statement's conditions, hence the leading " and ". Someone with
// TipAnga 0 is still no employee when TipContr is 4, 5 or 9; the next filter is the exact
// opposite, so a person with both fields filled falls into one of the two and not both.
const QString kEmployees = QStringLiteral(" and Ps.TipAnga=0 and Ps.TipContr not in (4,5,9)");
const QString kCollaborators = QStringLiteral(" and (Ps.TipAnga<>0 or Ps.TipContr in (4,5,9))");
// Differs from kCollaborators by > in place of <>: a negative TipAnga with another contract type
// enters the collaborators' contributions but neither their head count nor their gross income.
const QString kCollaboratorsCounted = QStringLiteral(" and (Ps.TipAnga>0 or Ps.TipContr in (4,5,9))");
const QString kCollaboratorsCASU = QStringLiteral(" and Ps.TipAnga<>0 and Ps.TipContr not in (4,5,9)");
const QString kCollaboratorsCAM = QStringLiteral(" and Ps.TipAnga<>0 and Ps.TipContr in (4,5,9)");
// Codes 17 and 18 belong to either fund, by Aviz: 0 puts the certificate here, a value above 0
// with the accident fund. The other codes of the two lists do not overlap, so no certificate is
// summed twice when both are added for the amount to recover.
const QString kHealthFund = QStringLiteral(
    " and (FB.CodBoala in (0,2,3,4,5,9,10,12,13,14,19,20,21,22,23) or (FB.CodBoala in (17,18) and FB.Aviz=0))");
const QString kAccidentFund =
    QStringLiteral(" and (FB.CodBoala in (6,7,8,11,15,16) or (FB.CodBoala in (17,18) and FB.Aviz>0))");

// The five groups of columns: label columns, amount columns.
using Group = SummaryGroup;
const Group kGroups[5] = {{1, 5, 6, 7}, {8, 11, 12, 13}, {14, 16, 17, 18}, {19, 22, 23, 24}, {25, 28, 29, 30}};
// Indexes kGroups and the titles in go(), so the three must keep one order.
enum { Emp, EmpR, Col, ColR, Pay };

QString money(const Currency& c, const char* picture = "########0") { return corvalt::Format(Value(c), QLatin1String(picture)); }
QString rate(const Value& v, const char* picture = "#0.00") { return SummaryRate(v, picture); }
Currency cur(double v) { return Currency::fromDouble(v); }

// Meant for one drawing: total_ starts at zero with the object and grows with each pay(), so a
// second go() on the same object would carry the first total along.
class Block {
public:
    Block() : g_(lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1)), infix_(InArh ? QStringLiteral("Arh") : QString()) {}
    void go();

private:
    // Sums over the pay rows; with no group it takes employees and collaborators together. The
    // callee gets local copies, so the shared filter constants cannot be changed through its
    // arguments.
    Currency S(const QString& expression, const QString& group = QString()) const {
        QString e = expression;
        QString t = group;
        return GetAggrPsEx(e, t);
    }
    Currency SFB(const QString& expression, const QString& group, const QString& kind) const {
        QString e = expression;
        QString t = group + kind;
        return GetAggrPsExFB(e, t);
    }
    // The filter tail for the unit totals, whose statements join no person table.
    QString tail(const QString& group) const { return UnitTotalsTail(GetExtraWhere(), infix_) + group; }
    bool minOne() const { return GCf_MajContLa1 != 0; }
    Currency roundInt(double v) const { return cur(modGenerals::RoundInt(Value(v), minOne())); }
    // The grouped CAS of the three work-condition groups' bases.
    Currency groupedCAS(const std::function<Currency(int16_t)>& base) const {
        // The rate becomes a fraction rounded to four decimals before it multiplies its base, and
        // the sum of the three groups goes through roundInt once, at the end. With 4 % on 12345
        // and 8 % on 1000 that sum is 493.8 + 80 = 573.8.
        double total = 0;
        for (int16_t k = 1; k <= 3; ++k)
            total += modGenerals::RoundHalfUp(Value(OthersUtils::GetProcCASAngajator(k).toDouble() / 100), 4) *
                     base(k).toDouble();
        return roundInt(total);
    }
    Currency rotPercent(const Value& pct, const Currency& base) const {
        Value v(pct.toDouble() * base.toDouble() / 100);
        return cur(modGenerals::Rot(modGenerals::NzZero(v), 0, Value(int32_t(1))));
    }
    // A group's cell pair: the label merged over its columns, left; the amount merged,
    // right (an empty text for none).
    void cell(int row, int group, const QString& label, const QString& amount) {
        SummaryCells(g_, row, kGroups[group], label, amount);
    }
    void cell(int row, int group, const QString& label, const Currency& amount) { cell(row, group, label, money(amount)); }
    void blank(int row, int group) { cell(row, group, QString(), QString()); }
    // A to-pay amount, added to the total.
    void pay(int row, const QString& label, const Currency& amount) {
        cell(row, Pay, label, amount);
        // The amount is added as it is, not as shown: two of 10.40 print as 10 each, while their
        // total of 20.80 prints as 21. A negative amount lowers the total.
        total_ += amount;
    }
    // From the to-pay amount of the tenth body row on a failing step counts 0 and the
    // block goes on; the statement tells the clerk before the preview.
    Currency soft(const QString& what, const std::function<Currency()>& f) {
        return SoftAmount(RedFailures(), QStringLiteral("LsSt_PuneCentralizator"), what, f);
    }
    void softly(const QString& what, const std::function<void()>& f) {
        // The result is discarded; wrapping the step this way sends an error of its drawing or its
        // rates to the same place as a failed amount. An inner soft() catches first, so the rest
        // of the row is still drawn.
        soft(what, [&] {
            f();
            return Currency();
        });
    }
    void trace(const char* marker) { modApp::WriteExecLog(QLatin1String(marker)); }

    Grid* g_;
    const QString infix_;
    Currency total_;
};

// Works from top to bottom with values carried between rows: casEmp and casCol of row 1 are paid
// in row 2, cassEmp and cassCol of row 3 in row 4, leave of row 9 in row 10. An error in the first
// nine rows leaves the method, and the rows already inserted stay in the grid.
void Block::go() {
    using namespace modBzClcUnit;
    const int R = g_->GetRowCount();
    // A statement narrower than the block (the two-row one has 27 columns) gets the
    // block's last columns, as wide as its own last, so that the amounts to pay, their
    // total and the amount to recover have their cells.
    if (const int last = g_->GetColCount(); last < kGroups[Pay].amount2) {
        const int width = g_->GetColWidth(last);
        // A 27-column grid gets columns 28 to 30. This precedes the reading of W, so that the
        // borders and the covered first row reach the new columns.
        g_->InsertCols(last + 1, kGroups[Pay].amount2 - last);
        for (int c = last + 1; c <= kGroups[Pay].amount2; ++c) g_->SetColWidth(c, width);
    }
    const int W = g_->GetColCount();
    // An empty row, the titles, the optional net row, twelve body rows, the total and the amount
    // to recover make 17. With R = 100 and the net row, H is 103 and the last row is H + 14 = 117;
    // without it the last one used is 116 and row 117 stays empty.
    g_->InsertRows(R + 1, 17);
    g_->SetPageBreak(2, R + 1, true);
    g_->SetCoveredCellsRowCol(R + 1, 1, R + 1, W);
    const bool ed99 = GCf_ModCReal.toDouble() == 99;

    trace("linia 1");
    const int head = R + 2;
    g_->SetBordersWidth(head, 1, head, W, 4, 1);
    const char* const titles[5] = {"ANGAJATI - ", "ANGAJATOR - angajati", "COLABORATORI - ", "ANGAJATOR - colaboratori",
                                   "DE PLATA"};
    for (int i = 0; i < 5; ++i) {
        QString t = QLatin1String(titles[i]);
        if (i == Emp) t += corvalt::Format(Value(S(QStringLiteral("COUNT(*)"), kEmployees)), QStringLiteral("####0"));
        if (i == Col)
            t += corvalt::Format(Value(S(QStringLiteral("COUNT(*)"), kCollaboratorsCounted)), QStringLiteral("####0"));
        const Group& gr = kGroups[i];
        g_->SetCoveredCellsRowCol(head, gr.label1, head, gr.amount2);
        g_->SetCellValue(head, gr.label1, t);
        g_->SetCellAlignment(0, 0, head, gr.label1, 1);
    }
    int H = head;
    if (ed99) {
        trace("linia 1 bis ");
        // The body rows are placed as H plus their number, so this one step moves all of them
        // below the net row.
        ++H;
        cell(H, Emp, QStringLiteral("Salar NET"), S(QStringLiteral("SUM(COALESCE(Ps.SalNeg,0))"), kEmployees));
    }

    // 1
    trace("linia 2");
    int r = H + 1;
    cell(r, Emp, ed99 ? QStringLiteral("Salar BRUT") : QStringLiteral("Salar negociat"),
         S(QStringLiteral("SUM(COALESCE(Ps.SalBaza,0))"), kEmployees));
    // Three parts: the CAS computed on the employer's bases, and two amounts already stored per
    // person, cas_ord162022 and casplunitate. The last is subtracted from the employees' own CAS
    // further down, so that it is paid once, in the employer's line.
    const Currency casEmp = groupedCAS([&](int16_t k) {
                                return Get_BC_CASGrupa(MonthParams::Current(), infix_, k, tail(kEmployees));
                            }) +
                            S(QStringLiteral("SUM(COALESCE(Ps.cas_ord162022,0))"), kEmployees) +
                            S(QStringLiteral("SUM(COALESCE(Ps.casplunitate,0))"), kEmployees);
    cell(r, EmpR, QStringLiteral("CAS unitate "), casEmp);
    blank(r, Col);
    const Currency casCol =
        groupedCAS([&](int16_t k) {
            return Get_BC_CASGrupa(MonthParams::Current(), infix_, k, tail(kCollaborators));
        }) +
        S(QStringLiteral("SUM(COALESCE(Ps.cas_ord162022,0))"), kCollaborators) +
        S(QStringLiteral("SUM(COALESCE(Ps.casplunitate,0))"), kCollaboratorsCASU);
    cell(r, ColR, QStringLiteral("CAS unitate"), casCol);
    pay(r, QStringLiteral("Impozit"), S(QStringLiteral("SUM(COALESCE(Ps.Impozit,0))")));

    // 2
    trace("linia3");
    r = H + 2;
    cell(r, Emp, QStringLiteral("Venit brut"), S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut,0))"), kEmployees));
    const Currency casFB = groupedCAS(
        [&](int16_t k) { return Get_BC_CASFB(MonthParams::Current(), infix_, k, tail(kEmployees)); });
    cell(r, EmpR, QStringLiteral("CAS cf. OUG 158/2005"), casFB);
    cell(r, Col, QStringLiteral("Venit brut"), S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut,0))"), kCollaboratorsCounted));
    blank(r, ColR);
    pay(r, QStringLiteral("CAS unitate"), casEmp + casFB + casCol);

    // 3
    trace("linia4");
    r = H + 3;
    cell(r, Emp, QStringLiteral("d. c. foi de boala F.S."),
         S(QStringLiteral("SUM(COALESCE(Ps.LB_Uni,0))+SUM(COALESCE(Ex.LDCMFS,0))"), kEmployees));
    const Currency cassEmp =
        rotPercent(GCf_Cu_AsS, Get_FSBrutAsS(MonthParams::Current(), infix_, tail(kEmployees), -1, 0)) +
        S(QStringLiteral("SUM(COALESCE(Ps.cass_ord162022,0))"), kEmployees) +
        S(QStringLiteral("SUM(COALESCE(Ps.cassplunitate,0))"), kEmployees);
    cell(r, EmpR, QStringLiteral("CASS ") + rate(GCf_Cu_AsS), cassEmp);
    blank(r, Col);
    const Currency cassCol =
        rotPercent(GCf_Cu_AsS, Get_FSBrutAsS(MonthParams::Current(), infix_, tail(kCollaborators), -1, 0)) +
        S(QStringLiteral("SUM(COALESCE(Ps.cass_ord162022,0))"), kCollaborators);
    cell(r, ColR, QStringLiteral("CASS "), cassCol);
    // The subtraction mirrors the addition in the employer's line: an employee's CAS of 2500, of
    // which casplunitate is 400, is paid as 2100 here and 400 there.
    pay(r, QStringLiteral("CAS individual "),
        S(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))+SUM(COALESCE(Ex.DifCiCAS,0))-SUM(COALESCE(Ps.casplunitate,0))")));

    // 4
    trace("linia 5");
    r = H + 4;
    const Currency healthBenefits = S(QStringLiteral("SUM(COALESCE(Ex.LDCMCAS,0))"), kEmployees) +
                                    SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kEmployees, kHealthFund);
    cell(r, Emp, QStringLiteral("d. c. foi boala FNUASS"), healthBenefits);
    // Shown here without being paid; the deduction in row 8 computes it again for the whole unit,
    // since this cell covers the employees alone.
    cell(r, EmpR, QStringLiteral("CASS din FAAMBP ") + rate(GCf_Ca_AsS),
         Get_BC_CASS145A(MonthParams::Current(), infix_, tail(kEmployees)));
    blank(r, Col);
    blank(r, ColR);
    pay(r, QStringLiteral("CASS unitate"), cassEmp + cassCol);

    // 5
    trace("linia 6");
    r = H + 5;
    cell(r, Emp, QStringLiteral("d. c. foi boala FAAMBP"),
         SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kEmployees, kAccidentFund));
    // The argument picks the kind, 1 here and 0 in the next row, and the base must be asked for
    // with the same number. At 0.5 % a base of 40000 gives 200.
    const double som1 = OthersUtils::GetProcSom(1).toDouble();
    const Currency somEmp =
        roundInt(som1 * Get_BC_SomU(MonthParams::Current(), infix_, 1, tail(kEmployees)).toDouble() / 100);
    const Currency somCol = roundInt(
        som1 * Get_BC_SomU(MonthParams::Current(), infix_, 1, tail(kCollaborators)).toDouble() / 100);
    cell(r, EmpR, QStringLiteral("Somaj. contr. ") + rate(GCf_Cu_Som), somEmp);
    blank(r, Col);
    cell(r, ColR, QStringLiteral("Somaj. contr. ") + rate(GCf_Cu_Som), somCol);
    pay(r, QStringLiteral("CASS individual"),
        S(QStringLiteral("SUM(COALESCE(Ps.CiAsS,0))+SUM(COALESCE(Ex.DifCiAsS,0))-SUM(COALESCE(Ps.cassplunitate,0))")));

    // 6
    trace("linia 7");
    r = H + 6;
    const QString som = QStringLiteral("SUM(COALESCE(Ps.CiSom,0))+SUM(COALESCE(Ex.DifCiSom,0))");
    cell(r, Emp, QStringLiteral("Somaj ") + rate(GCf_Ca_Som), S(som, kEmployees));
    const double som0 = OthersUtils::GetProcSom(0).toDouble();
    cell(r, EmpR, QStringLiteral("Somaj. necontr. ") + rate(GCf_Cu_SomN),
         roundInt(som0 * Get_BC_SomU(MonthParams::Current(), infix_, 0, tail(kEmployees)).toDouble() / 100));
    cell(r, Col, QStringLiteral("Somaj ") + rate(GCf_Ca_Som), S(som, kCollaborators));
    cell(r, ColR, QStringLiteral("Somaj. necontr. ") + rate(GCf_Cu_SomN),
         roundInt(som0 * Get_BC_SomU(MonthParams::Current(), infix_, 0, tail(kCollaborators)).toDouble() /
                  100));
    pay(r, QStringLiteral("Somaj "), S(som) + somEmp + somCol);

    // 7
    trace("linia 8");
    r = H + 7;
    const QString cas = QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))+SUM(COALESCE(Ex.DifCiCAS,0))-SUM(COALESCE(Ps.casplunitate,0))");
    cell(r, Emp, QStringLiteral("CAS ") + rate(GCf_C_CASin), S(cas, kEmployees));
    // The filter tail has no group, so the commission covers the whole unit although its cell
    // stands in the employees' columns.
    const Currency itm =
        roundInt(MonthRate(GCf_Cu_ITM).toDouble() *
                 Get_FSBrutBaza(MonthParams::Current(), infix_, tail(QString())).toDouble() / 100);
    cell(r, EmpR, QStringLiteral("Comision cam. m-ca ") + rate(GCf_Cu_ITM), itm);
    cell(r, Col, QStringLiteral("CAS ") + rate(GCf_C_CASin), S(cas, kCollaborators));
    blank(r, ColR);
    pay(r, QStringLiteral("Comision cam. m-ca "), itm);

    // 8
    trace("linia 9");
    r = H + 8;
    const QString cass = QStringLiteral("SUM(COALESCE(Ps.CiAsS,0))+SUM(COALESCE(Ex.DifCiAsS,0))-SUM(COALESCE(Ps.cassplunitate,0))");
    cell(r, Emp, QStringLiteral("CASS ") + rate(GCf_Ca_AsS), S(cass, kEmployees));
    const Currency cambp = Get_CAMBP(MonthParams::Current(), infix_, tail(kEmployees));
    // An amount of zero or less is shown as an empty cell, but still enters the payment below with
    // its value.
    cell(r, EmpR, QStringLiteral("Fond accidente ") + rate(GCf_C_CASamBp, "#0.000"),
         cambp > Currency() ? money(cambp) : QString());
    cell(r, Col, QStringLiteral("CASS") + rate(GCf_Ca_AsS), S(cass, kCollaborators));
    blank(r, ColR);
    // What the fund bears comes off: with cambp 300 and 450 to deduct, the payment is -150 and
    // lowers the total.
    pay(r, QStringLiteral("Fond accidente "),
        cambp - Get_FAAMBP(MonthParams::Current(), infix_, tail(QString())) -
            Get_BC_CASS145A(MonthParams::Current(), infix_, tail(QString())) -
            Get_BC_Contr_CM(MonthParams::Current(), infix_, tail(QString())));

    // 9
    trace("linia 10");
    r = H + 9;
    cell(r, Emp, QStringLiteral("Impozit salar"), S(QStringLiteral("SUM(COALESCE(Ps.Impozit,0))"), kEmployees));
    const Currency leave =
        roundInt(MonthRate(GCf_pFUSan).toDouble() *
                 Get_AjutorFP(MonthParams::Current(), infix_, tail(QString())).toDouble() / 100);
    cell(r, EmpR, QStringLiteral("Contr. pt. conc. si ind. ") + rate(GCf_pFUSan), leave);
    cell(r, Col, QStringLiteral("Impozit salar"), S(QStringLiteral("SUM(COALESCE(Ps.Impozit,0))"), kCollaborators));
    blank(r, ColR);
    blank(r, Pay);

    // 10
    trace("linia 11");
    // The payment of this row is leave less healthBenefits: 850 and 300 give 550, 200 and 300 give
    // -100. With a rate of 0 it is 0, so that benefits alone do not make a negative payment.
    r = H + 10;
    cell(r, Emp, QStringLiteral("Ajutoare deces BASS"), S(QStringLiteral("SUM(COALESCE(Ps.AjutDeces,0))"), kEmployees));
    cell(r, EmpR, QStringLiteral(" d.c. CPCI din FAAMBP"),
         Get_BC_Contr_CM(MonthParams::Current(), infix_, tail(QString())));
    blank(r, Col);
    blank(r, ColR);
    // From here on a failing step counts 0.
    pay(r, QStringLiteral("Contributie pt. conc. si ind."),
        MonthRate(GCf_pFUSan).toDouble() != 0 ? leave - healthBenefits : Currency());

    // 11
    softly(QStringLiteral("linia 12"), [&] {
        trace("linia 12");
        r = H + 11;
        // The amount has its own soft(), so when its query fails the cell shows 0 and the row goes
        // on to the guarantee fund.
        cell(r, Emp, QStringLiteral("Brut fara som.teh."),
             soft(QStringLiteral("Brut fara som.teh."), [&] {
                 return S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut, 0) - coalesce(LeiSoTeh, 0))"), kEmployees);
             }));
        const Currency fgar = soft(QStringLiteral("Fd. garantare"), [&] {
            return roundInt(MonthRate(GCf_pFGarS).toDouble() *
                            Get_BC_FGarU(MonthParams::Current(), infix_, tail(QString())).toDouble() / 100);
        });
        cell(r, EmpR, QStringLiteral("Fd. garantare ") + rate(GCf_pFGarS), fgar);
        blank(r, Col);
        blank(r, ColR);
        pay(r, QStringLiteral("Fond de garantare pt. plata creantelor salariale"), fgar);
    });

    // 12
    softly(QStringLiteral("linia 13"), [&] {
        trace("linia 13");
        r = H + 12;
        const Currency bzEmp = soft(QStringLiteral("Baza CAM"), [&] {
            return S(QStringLiteral("SUM(ps.baza_casm-(ps.sumadedcam+leimobilitatededlc+leihranadedlc+leichiriededlc+"
                                    "leiturismdedlc+leipensiededlc+leisanatatededlc+leitelemuncadedlc+leisportdedlc+"
                                    "diurnatotal_ded+LeiEduUnitateDed))"),
                     kEmployees);
        });
        // For collaborators sumadedcam alone comes off the base, and just those passing
        // kCollaboratorsCAM count; the employees' base also loses the deductible parts of the
        // other benefits.
        const Currency bzCol = soft(QStringLiteral("Baza CAM colaboratori"),
                                    [&] { return S(QStringLiteral("SUM(ps.baza_casm-ps.sumadedcam)"), kCollaboratorsCAM); });
        // Rounded apart for each group, so the payment below equals the two cells shown: at 2.25
        // %, bases of 100000 and 10000 give 2250 and 225, paid as 2475.
        const Currency camEmp = roundInt(MonthRate(GCf_pCAsM).toDouble() * bzEmp.toDouble() / 100);
        const Currency camCol = roundInt(MonthRate(GCf_pCAsM).toDouble() * bzCol.toDouble() / 100);
        const QString camText = QStringLiteral("CAM ") + rate(GCf_pCAsM);
        cell(r, Emp, QStringLiteral("Baza CAM"), bzEmp);
        cell(r, EmpR, camText, camEmp);
        cell(r, Col, QStringLiteral("Baza CAM ") + rate(GCf_pCAsM), bzCol);
        cell(r, ColR, camText, camCol);
        pay(r, camText, camEmp + camCol);
        g_->SetBordersWidth(r, 1, r, W, 4, 1);
    });

    softly(QStringLiteral("TOTAL"), [&] {
        r = H + 13;
        g_->SetCoveredCellsRowCol(r, 1, r, 24);
        // Has to come after the last pay(). A row that failed before its pay() is missing from
        // this sum, and its failure is in RedFailures.
        cell(r, Pay, QStringLiteral("TOTAL"), money(total_, "###########0"));
        r = H + 14;
        // Asked for anew rather than taken from healthBenefits, with the accident fund's
        // certificates added; it stands beside the total and is not deducted from it.
        const Currency recover = soft(QStringLiteral("DE RECUPERAT"), [&] {
            return S(QStringLiteral("SUM(COALESCE(Ex.LDCMCAS,0))"), kEmployees) +
                   SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kEmployees, kHealthFund) +
                   SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kEmployees, kAccidentFund);
        });
        g_->SetCoveredCellsRowCol(r, 1, r, 24);
        cell(r, Pay, QStringLiteral("DE RECUPERAT"), money(recover, "###########0"));
    });
}

}  // namespace

QStringList& RedFailures() {
    // One list for the whole program, created at the first call and handed out by reference, so
    // the writers append to what the statement reads. This function does not empty it.
    static QStringList list;
    return list;
}

// The layout number is ignored; the same block is drawn for any value.
void LsSt_PuneCentralizator(int16_t) { Block().go(); }

}  // namespace corvalt::lists::modLsStPl
