// The summary blocks under the four-row statement: persons, employer and to-pay
// groups of label and amount cells, one row per amount, a total row.
#include "lists/statements/LsStPlCentExt.h"

#include <QStringList>

#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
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

namespace extins::run {
// SoftAmount appends to this shared list and nothing in this code clears it, so the messages of
// several blocks add up.
QStringList& failures();
}

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// The certificates by who pays them: the health fund or the accident fund.
const QString kHealthFund2017 =
    QStringLiteral(" and (FB.CodBoala in (0,2,3,4,5,9,10,12,13,14) or (FB.CodBoala in (17,18) and FB.Aviz=0))");
// From 2018 on codes 20 and 21 count here too. Codes 17 and 18 go by Aviz: 0 puts a certificate
// here, above 0 puts it under the accident fund. The text starts with " and" because SFB appends
// it to a condition.
const QString kHealthFund2018 =
    QStringLiteral(" and (FB.CodBoala in (0,2,3,4,5,9,10,12,13,14,20,21) or (FB.CodBoala in (17,18) and FB.Aviz=0))");
// Used for both periods. For 17 and 18 the Aviz test is the opposite of the one in the health fund
// filters, so a certificate is not counted in both.
const QString kAccidentFund =
    QStringLiteral(" and (FB.CodBoala in (6,7,8,11,15,16) or (FB.CodBoala in (17,18) and FB.Aviz>0))");

// The three groups: label columns, amount columns; the heading and the line under
// the heading and the body reach column 23.
const SummaryGroup kGroups[3] = {{1, 7, 8, 9}, {10, 14, 15, 16}, {17, 20, 21, 22}};
// Indexes into kGroups; the order must match the entries there and the headings in frame().
enum { Persons, Employer, Pay };
constexpr int kRuleLast = 23;

// Prints whole units. The totals add the Currency values and not these texts, so a total can
// differ by a unit from the sum of the printed amounts.
QString money(const Currency& c, const char* picture = "########0") {
    return corvalt::Format(Value(c), QLatin1String(picture));
}
QString rate(const Value& v, const char* picture = "#0.00") { return SummaryRate(v, picture); }
Currency cur(double v) { return Currency::fromDouble(v); }
// The rate of a work-condition group as a fraction of four decimals.
double groupRate(int16_t k) {
    // The setting is a percentage: 15.8 gives 0.158, and 26.318 gives 0.26318, rounded to 0.2632.
    // The rounding comes before the multiplication by the base, so it affects the contribution.
    return modGenerals::RoundHalfUp(Value(OthersUtils::GetProcCASAngajator(k).toDouble() / 100), 4);
}

// Builds one block and is then dropped. go() picks the body for the period, the body calls frame()
// to make the rows, and cell() fills them. Commission -1 stands for the whole unit.
class Block {
public:
    // The commission becomes a filter added to the statements: 3 gives " and Ex.CoSF = 3", while
    // -1 gives an empty text and so no restriction. The archive switch is read once here, so one
    // block keeps to one set of tables.
    Block(int32_t commission, bool from2018)
        : g_(lists::ListWindow(frmLs).Grid(lists::ctl::xSgr_Lst1)),
          infix_(InArh ? QStringLiteral("Arh") : QString()),
          commission_(commission),
          from2018_(from2018),
          condition_(commission == -1 ? QString() : QStringLiteral(" and Ex.CoSF = ") + QString::number(commission)) {}
    void go();

private:
    // One aggregate over the statement's persons, limited to the block's commission. The call gets
    // local copies, so condition_ stays the same for the next sum.
    Currency S(const QString& expression) const {
        QString e = expression;
        QString t = condition_;
        return GetAggrPsEx(e, t);
    }
    // As S(), but over the certificates (FB), with `kind` choosing which fund's certificates
    // count.
    Currency SFB(const QString& expression, const QString& kind) const {
        QString e = expression;
        QString t = condition_ + kind;
        return GetAggrPsExFB(e, t);
    }
    // The block's tail for the unit totals, whose statements join no person table.
    QString tail(const QString& more = QString()) const {
        // `more` goes last in the WHERE text, so it has to start with " and ".
        return condition_ + UnitTotalsTail(GetExtraWhere(), infix_) + more;
    }
    // Decides for byFlag() whether a small positive amount is lifted: 0.3 becomes 1 with the
    // switch on.
    bool flag() const { return GCf_MajContLa1 != 0; }
    // Rounded to units, a positive amount under 1 made 1 always or by the switch.
    static Currency atLeast1(double v) { return cur(modGenerals::RoundInt(Value(v), true)); }
    Currency byFlag(double v) const { return cur(modGenerals::RoundInt(Value(v), flag())); }
    // The grouped CAS of the work-condition groups' bases, 1 to `groups`.
    Currency grouped(const std::function<Currency(int16_t)>& base, int16_t groups) const {
        // The products are added unrounded and only the sum is rounded. Bases of 1000, 0 and 200
        // at rates 0.158, 0.208 and 0.258 give 158 + 0 + 51.6 = 209.6, written as 210; rounding
        // each group first could give another result.
        double total = 0;
        for (int16_t k = 1; k <= groups; ++k) total += groupRate(k) * base(k).toDouble();
        return byFlag(total);
    }
    void cell(int row, int group, const QString& label, const QString& amount) {
        SummaryCells(g_, row, kGroups[group], label, amount);
    }
    void cell(int row, int group, const QString& label, const Currency& amount) { cell(row, group, label, money(amount)); }
    // Still joins the label and amount columns, so an empty row keeps the layout of its
    // neighbours.
    void blank(int row, int group) { cell(row, group, QString(), QString()); }
    // A step that fails counts 0 and the block goes on; the statement names it before
    // the preview.
    Currency soft(const QString& what, const std::function<Currency()>& f) {
        return SoftAmount(extins::run::failures(), QStringLiteral("LsSt_PuneCentralizatorExt"), what, f);
    }
    void softly(const QString& what, const std::function<void()>& f) {
        // Borrows soft() for steps without an amount; the 0 returned is ignored. Cells written
        // before the step failed keep their content.
        soft(what, [&] {
            f();
            return Currency();
        });
    }
    // Called ahead of a row's cells, so the last marker in the log shows how far the block got.
    void trace(const char* marker) { modApp::WriteExecLog(QLatin1String(marker)); }
    QString title() const;
    void frame(int R, int W);
    void body2017(int R);
    void body2018(int R);

    // Borrowed from the list window; the block neither creates nor deletes it.
    Grid* g_;
    // Goes between the "p" and the rest of a table name: pcoplata for current months, pArhcoplata
    // for archived ones.
    const QString infix_;
    const int32_t commission_;
    const bool from2018_;
    const QString condition_;
};

QString Block::title() const {
    // The unit-wide block has no title and needs no query.
    if (commission_ == -1) return QString();
    const QString p = QStringLiteral("p") + infix_;
    const QString where = QStringLiteral("coplata WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                          QStringLiteral(" and anul = ") + QString::number(GCf_A_s) + QStringLiteral(" and luna =") +
                          QString::number(GCf_L_s) + QStringLiteral(" and cod_copl = ") + QString::number(commission_);
    // The alias keeps the name den_copl on the coalesce expression, because the value is fetched
    // by that name below.
    const QString sql = from2018_ ? QStringLiteral(" SELECT coalesce(den_copl, '') den_copl FROM ") + p + where
                                  : QStringLiteral(" SELECT den_copl FROM ") + p + where;
    auto rs = DBConn->Execute(sql);
    QString name;
    // With no matching record the name stays empty and the title ends after the dash, as in
    // "Comisia de plata: 3-".
    if (rs && !rs->Eof()) name = extins::run::text(rs->Fields()->Item(Value(QStringLiteral("den_copl")))->Value());
    return QStringLiteral("Comisia de plata: ") + QString::number(commission_) + QLatin1Char('-') + name;
}

// The 14 rows after the last, the title over the whole width, the heading row.
void Block::frame(int R, int W) {
    // The title's query runs before the grid is touched, so an error in it leaves no empty rows
    // behind.
    const QString t = title();
    // With R = 40 the title is row 41, the headings row 42 and the amounts start at row 43; row 54
    // is the last. The bodies use fixed offsets up to R + 14, so another row there needs a larger
    // count here.
    g_->InsertRows(R + 1, 14);
    // Only the unit-wide block asks for a page break; the commission blocks follow on without one.
    if (commission_ == -1) g_->SetPageBreak(2, R + 1, true);
    g_->SetCoveredCellsRowCol(R + 1, 1, R + 1, W);
    g_->SetCellValue(R + 1, 1, t);

    trace("linia 1");
    const int head = R + 2;
    g_->SetBordersWidth(head, 1, head, kRuleLast, 4, 1);
    // The person type chosen in the list: -1 is everybody, 0 the employees, any other code the
    // collaborators. It only sets the word in the heading.
    const int32_t type = lists::ListWindow(frmLs).Code(lists::ctl::DBcb_TipAnga);
    const QString word = type == -1 ? QStringLiteral(" PERSOANE") : type == 0 ? QStringLiteral(" ANGAJATI")
                                                                             : QStringLiteral(" COLABORATORI");
    // In the order of kGroups, since the loop below pairs them by index. The person count obeys
    // the commission filter.
    const QString headings[3] = {
        QStringLiteral("Contributii") + word + QStringLiteral(" - ") +
            corvalt::Format(Value(S(QStringLiteral("COUNT(*)"))), QStringLiteral("####0")),
        QStringLiteral("Contributii ANGAJATOR "), QStringLiteral("DE PLATA")};
    // Each heading is one joined cell over both the label and the amount columns of its group.
    for (int i = 0; i < 3; ++i) {
        const SummaryGroup& gr = kGroups[i];
        g_->SetCoveredCellsRowCol(head, gr.label1, head, gr.amount2);
        g_->SetCellValue(head, gr.label1, headings[i]);
        g_->SetCellAlignment(0, 0, head, gr.label1, 1);
    }
}

// Block for the months before 2018. The four sums on top serve several cells and the total, so
// each is queried once. They run before frame(), which must come before any cell because it
// inserts the rows.
void Block::body2017(int R) {
    using namespace modBzClcUnit;
    const Currency casInd = S(QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))+SUM(COALESCE(Ex.DifCiCAS,0))"));
    const Currency cassInd = S(QStringLiteral("SUM(COALESCE(Ps.CiAsS,0))+SUM(COALESCE(Ex.DifCiAsS,0))"));
    const Currency tax = S(QStringLiteral("SUM(COALESCE(Ps.Impozit,0))"));
    const Currency somInd = S(QStringLiteral("SUM(COALESCE(Ps.CiSom,0))+SUM(COALESCE(Ex.DifCiSom,0))"));
    frame(R, g_->GetColCount());

    trace("linia 2");
    int r = R + 3;
    cell(r, Persons, QStringLiteral("Salar negociat"), S(QStringLiteral("SUM(COALESCE(Ps.SalBaza,0))")));
    // CAS owed by the employer over all three work-condition groups, rounded once for the sum.
    const Currency casU =
        grouped([&](int16_t k) { return Get_BC_CASGrupa(MonthParams::Current(), infix_, k, tail()); }, 3);
    cell(r, Employer, QStringLiteral("CAS unitate "), casU);
    cell(r, Pay, QStringLiteral("Impozit"), tax);

    trace("linia3");
    r = R + 4;
    cell(r, Persons, QStringLiteral("Venit brut"), S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut,0))")));
    // The same three groups and rates on the sick-leave base. It has its own employer row but is
    // paid together with casU.
    const Currency casFB =
        grouped([&](int16_t k) { return Get_BC_CASFB(MonthParams::Current(), infix_, k, tail()); }, 3);
    cell(r, Employer, QStringLiteral("CAS unit. cf. OUG 158/2005"), casFB);
    cell(r, Pay, QStringLiteral("CAS unitate"), casU + casFB);

    trace("linia4");
    r = R + 5;
    cell(r, Persons, QStringLiteral("d. c. foi de boala F.S."),
         S(QStringLiteral("SUM(COALESCE(Ps.LB_Uni,0))+SUM(COALESCE(Ex.LDCMFS,0))")));
    // The month's rate is a percentage, hence the division by 100.
    Value healthV(MonthRate(GCf_Cu_AsS).toDouble() *
                  Get_FSBrutAsS(MonthParams::Current(), infix_, tail(), -1, 0).toDouble() / 100);
    const Currency health = cur(modGenerals::Rot(modGenerals::NzZero(healthV), 0, Value(int32_t(1))));
    cell(r, Employer, QStringLiteral("Asig. sanatate ") + rate(GCf_Cu_AsS), health);
    cell(r, Pay, QStringLiteral("CAS individual "), casInd);

    trace("linia 5");
    r = R + 6;
    cell(r, Persons, QStringLiteral("d. c. foi boala FNUASS"),
         S(QStringLiteral("SUM(COALESCE(Ex.LDCMCAS,0))")) + SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kHealthFund2017));
    // Shown in the employer column but left out of its total: it is taken off the accident fund
    // amount to pay further down.
    const Currency cass145 = Get_BC_CASS145A(MonthParams::Current(), infix_, tail());
    cell(r, Employer, QStringLiteral("Asig. san. din FAAMBP ") + rate(GCf_Ca_AsS), cass145);
    cell(r, Pay, QStringLiteral("CASS "), health + cassInd);

    trace("linia 6");
    r = R + 7;
    cell(r, Persons, QStringLiteral("d. c. foi boala FAAMBP"), SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kAccidentFund));
    // The 1 picks both the rate and the base of the "contr." kind; the 0 in the next row picks
    // those of "necontr.". The two arguments have to change together.
    const Currency somC = atLeast1(OthersUtils::GetProcSom(1).toDouble() *
                                   Get_BC_SomU(MonthParams::Current(), infix_, 1, tail()).toDouble() / 100);
    cell(r, Employer, QStringLiteral("Somaj. contr. ") + rate(GCf_Cu_Som), somC);
    cell(r, Pay, QStringLiteral("Somaj "), somInd + somC);

    trace("linia 7");
    r = R + 8;
    cell(r, Persons, QStringLiteral("Somaj ") + rate(GCf_Ca_Som), somInd);
    const Currency somN = atLeast1(OthersUtils::GetProcSom(0).toDouble() *
                                   Get_BC_SomU(MonthParams::Current(), infix_, 0, tail()).toDouble() / 100);
    cell(r, Employer, QStringLiteral("Somaj. necontr. ") + rate(GCf_Cu_SomN), somN);
    blank(r, Pay);

    trace("linia 8");
    r = R + 9;
    cell(r, Persons, QStringLiteral("CAS indiv. ") + rate(GCf_C_CASin), casInd);
    // Here the minimum of 1 holds whatever the switch says: a rate of 0.25 on a base of 100 gives
    // 0.25 and is written as 1.
    const Currency itm = atLeast1(MonthRate(GCf_Cu_ITM).toDouble() *
                                  Get_FSBrutBaza(MonthParams::Current(), infix_, tail()).toDouble() / 100);
    cell(r, Employer, QStringLiteral("Comision cam. m-ca ") + rate(GCf_Cu_ITM), itm);
    cell(r, Pay, QStringLiteral("Comision cam. m-ca "), itm);

    trace("linia 9");
    r = R + 10;
    cell(r, Persons, QStringLiteral("Asig. sanatate ") + rate(GCf_Ca_AsS), cassInd);
    const Currency accident = Get_CAMBP(MonthParams::Current(), infix_, tail());
    // Written whatever it is, 0 and negative included.
    cell(r, Employer, QStringLiteral("Fond accidente ") + rate(GCf_C_CASamBp, "#0.000"), accident);
    const Currency contrCM = Get_BC_Contr_CM(MonthParams::Current(), infix_, tail());
    // What is left to pay after the amounts borne by the fund itself: 500 due, less 120, 30 and
    // 20, leaves 330. The employer cell above keeps the full 500.
    cell(r, Pay, QStringLiteral("Fond accidente "),
         accident - Get_FAAMBP(MonthParams::Current(), infix_, tail()) - cass145 - contrCM);

    trace("linia 10");
    r = R + 11;
    cell(r, Persons, QStringLiteral("Impozit salar"), tax);
    // The extra filter leaves out the rows with tipasigd112 equal to 4, for this base only.
    const Currency leave = atLeast1(
        MonthRate(GCf_pFUSan).toDouble() *
        Get_AjutorFP(MonthParams::Current(), infix_, tail(QStringLiteral(" and tipasigd112 not in (4) ")))
            .toDouble() /
        100);
    const QString leaveLabel = QStringLiteral("Contr. pt. conc. si ind. ") + rate(GCf_pFUSan);
    cell(r, Employer, leaveLabel, leave);
    blank(r, Pay);

    trace("linia 11");
    r = R + 12;
    cell(r, Persons, QStringLiteral("Ajutoare deces BASS"), S(QStringLiteral("SUM(COALESCE(Ps.AjutDeces,0))")));
    // Like cass145, this is shown for information and deducted from the accident fund to pay, not
    // added to the employer total.
    cell(r, Employer, QStringLiteral(" d.c. CPCI din FAAMBP"), contrCM);
    // From here on a failing step counts 0.
    softly(QStringLiteral("linia 11"), [&] { cell(r, Pay, leaveLabel, leave); });

    // Declared outside the step because the total needs it; if the step fails it stays 0 and the
    // total is still written.
    Currency fgar;
    softly(QStringLiteral("linia 12"), [&] {
        trace("linia 12");
        r = R + 13;
        // Has its own soft step inside the row's: if this sum fails, the row shows 0 here and
        // still goes on to the guarantee fund.
        cell(r, Persons, QStringLiteral("Brut fara som.teh."), soft(QStringLiteral("Brut fara som.teh."), [&] {
                 return S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut, 0) - coalesce(LeiSoTeh, 0))"));
             }));
        fgar = soft(QStringLiteral("Fd. garantare"), [&] {
            return atLeast1(MonthRate(GCf_pFGarS).toDouble() *
                            Get_BC_FGarU(MonthParams::Current(), infix_, tail()).toDouble() / 100);
        });
        const QString label = QStringLiteral("Fd. garantare ") + rate(GCf_pFGarS);
        cell(r, Employer, label, fgar);
        cell(r, Pay, label, fgar);
        g_->SetBordersWidth(r, 1, r, kRuleLast, 4, 1);
    });

    softly(QStringLiteral("TOTAL"), [&] {
        r = R + 14;
        // The persons' total holds what is withheld from them: tax, CAS, health and unemployment.
        // The other rows of that column are income or information and are not added.
        const Currency persons = tax + casInd + cassInd + somInd;
        const Currency employer = casU + health + casFB + somC + somN + leave + itm + accident + fgar;
        cell(r, Persons, QStringLiteral("TOTAL"), persons);
        cell(r, Employer, QString(), employer);
        // The amount to pay is the sum of the other two totals, not of the cells above it, so a
        // change to a to-pay cell does not reach it. The picture is wider to fit the larger
        // number.
        cell(r, Pay, QString(), money(persons + employer, "###########0"));
    });
}

// Block for January 2018 onwards. The contributions are computed before frame() inserts rows, so
// an error among them leaves the grid unchanged. There are no soft steps here: an error ends the
// block and goes to the caller.
void Block::body2018(int R) {
    using namespace modBzClcUnit;
    // The employees' contributions with what the employer pays on their behalf: the
    // transfer of 2018 and the difference up to the minimum wage of 2022.
    const Currency casInd = S(
        QStringLiteral("SUM(COALESCE(Ps.CiCAS,0))+SUM(COALESCE(Ex.DifCiCAS,0))+SUM(COALESCE(ps.cas_oug32018,0))"
                       "+SUM(COALESCE(Ps.CAS_ORD162022,0))"));
    const Currency cassInd = S(
        QStringLiteral("SUM(COALESCE(Ps.CiAsS,0))+SUM(COALESCE(Ex.DifCiAsS,0))+SUM(COALESCE(ps.cass_oug32018,0))"
                       "+SUM(COALESCE(Ps.CASS_ORD162022,0))"));
    const Currency tax = S(QStringLiteral("SUM(COALESCE(Ps.Impozit,0))"));
    // Only groups 1 and 2 take part here. By the labels below, 1 is "speciale" and 2 is
    // "deosebite".
    const double r1 = groupRate(1), r2 = groupRate(2);
    const Currency g2 = Get_BC_CASGrupa(MonthParams::Current(), infix_, 2, tail()),
                   g1 = Get_BC_CASGrupa(MonthParams::Current(), infix_, 1, tail());
    // Both products are added before the rounding, as in grouped().
    const Currency casU = byFlag(r1 * g1.toDouble() + r2 * g2.toDouble());
    const Currency fb2 = Get_BC_CASFB(MonthParams::Current(), infix_, 2, tail()),
                   fb1 = Get_BC_CASFB(MonthParams::Current(), infix_, 1, tail());
    const Currency casFB = byFlag(r1 * fb1.toDouble() + r2 * fb2.toDouble());
    // Income base less the deductible amounts, person by person, then summed. It is shown in a row
    // of its own and multiplied by the general rate below.
    const Currency camBase = S(QStringLiteral(
        "SUM(ps.baza_casm-(ps.sumadedcam+leimobilitatededlc+leihranadedlc+leichiriededlc+leiturismdedlc+"
        "leipensiededlc+leisanatatededlc+leitelemuncadedlc+leisportdedlc+diurnatotal_ded+LeiEduUnitateDed))"));
    QString infix = infix_;
    QString t = tail();
    // A unit whose month never stored the construction rate owes nothing at it.
    const double constructii = MonthRate(GCf_pCAsMConstructii).toDouble();
    // Two parts, each rounded on its own before they are added: 10.4 at the construction rate and
    // 20.4 at the general one give 10 + 20 = 30, while rounding the sum 30.8 would give 31. A
    // construction rate of 0 adds nothing, as only positive amounts are lifted to 1.
    const Currency cam = byFlag(modGenerals::RoundHalfUp(Value(constructii / 100), 4) *
                                GetBzCAsMBenefFC(infix, t).toDouble()) +
                         byFlag(modGenerals::RoundHalfUp(Value(MonthRate(GCf_pCAsM).toDouble() / 100), 4) *
                                camBase.toDouble());
    frame(R, g_->GetColCount());

    const QString camLabel = QStringLiteral("Contrib asig. pt. munca ");
    trace("linia 2");
    int r = R + 3;
    cell(r, Persons, QStringLiteral("Salar negociat"), S(QStringLiteral("SUM(COALESCE(Ps.SalBaza,0))")));
    // The "Baza" rows of this column show what the contributions are calculated on; they are not
    // amounts due and stay out of the total.
    cell(r, Employer, QStringLiteral("Baza CAS cond deosebite "), g2);
    cell(r, Pay, QStringLiteral("Impozit"), tax);

    trace("linia3");
    r = R + 4;
    cell(r, Persons, QStringLiteral("Venit brut"), S(QStringLiteral("SUM(COALESCE(Ps.CastigBrut,0))")));
    cell(r, Employer, QStringLiteral("Baza CAS cond speciale "), g1);
    // The employer column shows these two in separate rows, R + 5 and R + 8; they are paid as one
    // amount.
    cell(r, Pay, QStringLiteral("CAS unitate "), casU + casFB);

    trace("linia4");
    r = R + 5;
    cell(r, Persons, QStringLiteral("d. c. foi de boala F.S."),
         S(QStringLiteral("SUM(COALESCE(Ps.LB_Uni,0))+SUM(COALESCE(Ex.LDCMFS,0))")));
    cell(r, Employer, QStringLiteral("CAS unitate "), casU);
    cell(r, Pay, QStringLiteral("CAS individual "), casInd);

    trace("linia 5");
    r = R + 6;
    cell(r, Persons, QStringLiteral("d. c. foi boala FNUASS"),
         S(QStringLiteral("SUM(COALESCE(Ex.LDCMCAS,0))")) + SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kHealthFund2018));
    cell(r, Employer, QStringLiteral("Baza CAS FB cond deosebite"), fb2);
    cell(r, Pay, QStringLiteral("CASS total"), cassInd);

    trace("linia 6");
    r = R + 7;
    cell(r, Persons, QStringLiteral("d. c. foi boala FAAMBP"), SFB(QStringLiteral("SUM(COALESCE(FB.LBA,0))"), kAccidentFund));
    cell(r, Employer, QStringLiteral("Baza CAS FB cond speciale"), fb1);
    cell(r, Pay, camLabel, cam);

    trace("linia 7");
    r = R + 8;
    cell(r, Persons, QStringLiteral("CAS indiv. ") + rate(GCf_C_CASin), casInd);
    cell(r, Employer, QStringLiteral("CAS unit. cf. OUG 158/2005"), casFB);

    trace("linia 8");
    r = R + 9;
    cell(r, Persons, QStringLiteral("Asig. sanatate ") + rate(GCf_Ca_AsS), cassInd);
    cell(r, Employer, QStringLiteral("Baza CAsigMunca "), camBase);

    trace("linia 9");
    r = R + 10;
    cell(r, Persons, QStringLiteral("Impozit salar"), tax);
    cell(r, Employer, camLabel, cam);

    trace("linia 10");
    r = R + 11;
    cell(r, Persons, QStringLiteral("Ajutoare deces BASS"), S(QStringLiteral("SUM(COALESCE(Ps.AjutDeces,0))")));

    // Rows R + 13 and R + 14 stay empty.
    r = R + 12;
    // Unlike the earlier block, there is no unemployment part here.
    const Currency persons = tax + casInd + cassInd;
    // Only the three contributions count, not the bases listed between them.
    const Currency employer = casU + casFB + cam;
    cell(r, Persons, QStringLiteral("TOTAL"), persons);
    cell(r, Employer, QString(), employer);
    cell(r, Pay, QString(), money(persons + employer, "###########0"));
}

void Block::go() {
    // Read when the block starts, so a block always goes under the one before it: starting from 40
    // rows, the next block finds 54.
    const int R = g_->GetRowCount();
    if (from2018_)
        body2018(R);
    else
        body2017(R);
}

// Months on one running scale, so periods compare as plain numbers: December 2017 is 2017 * 12 +
// 12 = 24216 and January 2018 is 24217.
int32_t period() { return int32_t(GCf_A_s) * 12 + GCf_L_s; }

}  // namespace

// Joins the columns of each part and writes into the first one. For the employer group the label
// spans columns 10 to 14 and the amount 15 and 16. The row must already exist.
void SummaryCells(Grid* g, int row, const SummaryGroup& gr, const QString& label, const QString& amount) {
    g->SetCoveredCellsRowCol(row, gr.label1, row, gr.label2);
    g->SetCellValue(row, gr.label1, label);
    g->SetCellAlignment(0, 0, row, gr.label1, 0);
    g->SetCoveredCellsRowCol(row, gr.amount1, row, gr.amount2);
    g->SetCellValue(row, gr.amount1, amount);
    g->SetCellAlignment(0, 0, row, gr.amount1, 2);
}

// A rate the month never stored (null) prints as zero, for example "0.00%". The percent sign is
// added after formatting and the value is not scaled: 5.5 means 5.5%.
QString SummaryRate(const Value& rate, const char* picture) {
    return corvalt::Format(rate.isNull() ? Value(int32_t(0)) : rate, QLatin1String(picture)) + QLatin1Char('%');
}

// Runs f and returns its amount. A corvalt::Error gives 0 instead and is recorded twice, in
// `failures` with the block and step names and in the host's log; any other exception passes
// through.
Currency SoftAmount(QStringList& failures, const QString& block, const QString& what,
                    const std::function<Currency()>& f) {
    try {
        return f();
    } catch (const corvalt::Error& e) {
        const QString detail = extins::run::detailOf(e);
        failures << block + QLatin1Char(' ') + what + QStringLiteral(": ") + detail;
        Host().logError(detail, QStringLiteral("frm_CfgLst1::") + block);
        return Currency();
    }
}

// The first argument is not used; it has no name here.
void LsSt_PuneCentralizatorExt(int16_t, int32_t commission) { Block(commission, false).go(); }

void LsSt_PuneCentralizatorExt2018(int16_t, int32_t commission) { Block(commission, true).go(); }

// Entry point for the blocks under the statement. The two ticks are independent: the unit-wide
// block comes first if asked for, then one block per commission found in the month.
void PuneCentralizatoareExt4R() {
    const lists::ListWindow w(frmLs);
    auto block = [](int32_t commission) {
        // 24217 is January 2018 on the scale of period(); that month already gets the newer block.
        if (period() < 24217)
            LsSt_PuneCentralizatorExt(1, commission);
        else
            LsSt_PuneCentralizatorExt2018(1, commission);
    };
    if (w.Ticked(lists::ctl::ck_PuneCentralizator)) block(-1);
    if (!w.Ticked(lists::ctl::ck_PuneCentralizatorCoSF)) return;
    // Distinct codes give one block per commission. There is no ordering, so the blocks follow the
    // order in which the database returns the codes.
    const QString sql = QStringLiteral(" SELECT distinct cosf FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                        QStringLiteral("extensii WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                        QStringLiteral(" and anul = ") + QString::number(GCf_A_s) + QStringLiteral(" and luna =") +
                        QString::number(GCf_L_s);
    auto rs = DBConn->Execute(sql);
    // The codes first: each block runs its own statements.
    std::vector<int32_t> codes;
    // Without a recordset or rows the list stays empty and no commission block is written.
    for (; rs && !rs->Eof(); rs->MoveNext()) codes.push_back(rs->Fields()->Item(Value(QStringLiteral("cosf")))->Value().toInt32());
    for (int32_t c : codes) block(c);
}

}  // namespace corvalt::lists::modLsStPl
