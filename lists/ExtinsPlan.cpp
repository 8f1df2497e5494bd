/*
 * Builds the column plan of a payroll list: which cells stand where in rows 2 to 4, their
 * captions, and the field sums or texts that fill them. BuildPlan4R first places fixed cells from
 * left to right, each block setting the start column of the next, then lets a cursor deal out the
 * remaining amounts as two-column slots. Configuration flags and the counters in the globals
 * decide which blocks and slots appear, so these must be loaded before the call. Captions and
 * person texts are stored as functions and run later, when the plan is used.
 */
#include "lists/ExtinsPlan.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/ExtinsStatement.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace modLsStPl::extins {

namespace {

using corvalt::Value;

// Overloads for the types the configuration globals come in, so that every switch below can be
// tested as n(x) > 0. Null and Empty count as 0, which leaves an unset option off.
double n(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }
double n(int16_t v) { return v; }
double n(int32_t v) { return v; }
double n(double v) { return v; }
double n(corvalt::Currency v) { return v.toDouble(); }

// Whole number for flag words that are tested bit by bit, where a double would not do.
int32_t bits(const Value& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); }

QString text(const Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText(); }

Value field(stravon::DBRecordset& rs, const QString& name) { return rs.Fields()->Item(Value(name))->Value(); }

// The caption of the statement's column of a slot: "#0.00" rates.
QString rate(const QString& head, const Value& v) { return head + corvalt::Format(v, QStringLiteral("#0.00")) + "%"; }

// The tables' members in order; the cycle's cursor runs from (3, slotCol).
class Builder {
public:
    // Keeps a reference to the plan, so the plan must outlive the builder.
    explicit Builder(Plan& p) : p_(p) {}

    // Appends one cell that spans the columns from col to last in the given row. The returned
    // reference is meant for adjusting pictures or texts at once; adding another member may move
    // the stored ones, so do not keep it across calls.
    Member& fixed(int row, int col, int last, std::function<QString()> caption, int captionAlign, Expr expr) {
        Member m;
        m.row = row;
        m.col = col;
        m.last = last;
        m.caption = std::move(caption);
        m.captionAlign = captionAlign;
        m.expr = std::move(expr);
        p_.members.push_back(std::move(m));
        return p_.members.back();
    }

    // Begins at row 3 because row 2 of the first slot column is already taken by the ZBLNp and
    // ZInCo pair.
    void startCycle(int first) {
        r_ = 3;
        c_ = first;
    }

    // The next slot: caption over two columns at the cursor, value and total below it.
    Member& slot(std::function<QString()> caption, Expr expr, int captionAlign = -1) {
        // The cell is placed at the cursor before the cursor moves, so lastSlotCol below is the
        // right edge of this slot and not of the next.
        Member& m = fixed(r_, c_, c_ + 1, std::move(caption), captionAlign, std::move(expr));
        ++p_.slotCount;
        p_.lastSlotCol = c_ + 1;
        // Slots run down a column pair and then to the right. From column 12 the order is (3,12),
        // (4,12), (2,14), (3,14), (4,14), (2,16).
        if (r_ == 4) {
            r_ = 2;
            c_ += 2;
        } else {
            ++r_;
        }
        return m;
    }

private:
    Plan& p_;
    int r_ = 3;
    int c_ = 0;
};

// Captures its own copy of the text, since the caption is called after the caller's string is
// gone.
std::function<QString()> fixedText(const QString& t) {
    return [t] { return t; };
}

// Field names to add and, optionally, to subtract. A cell filled by personText alone gets {} in
// place of an expression.
Expr f(std::initializer_list<const char*> plus, std::initializer_list<const char*> minus = {}) {
    Expr e;
    for (const char* s : plus) e.plus << QLatin1String(s);
    for (const char* s : minus) e.minus << QLatin1String(s);
    return e;
}

// The name at position `code` of a parsed code-name list; "" beyond its end.
QString nameAt(const ValueMatrix& list, int32_t code) {
    // Row 1 of the matrix holds the names and the code is the zero-based column, so code 2 reads
    // list(1, 2). The check keeps a code from the data that the list does not know from reading
    // outside the matrix.
    if (code < 0 || code >= list.cols() || list.rows() < 2) return QString();
    return text(list(1, code));
}

// A caption that the client's database may name through its own function; a
// function that answers Null gives the empty text.
QString captionOf(const QString& function, const stravon::RoutineArgs& args, const QString& fallback) {
    // The function is optional in a client's database, so its presence is tested before it is
    // called. The fallback serves only when it is absent; a Null answer gives an empty caption.
    if (!stravon::Dialect::ObjectExists(*DBConn, function)) return fallback;
    return text(stravon::CallFunction(DBConn, function, args));
}

}  // namespace

// Passes the field name as the single argument of the naming function; both the lookup and the
// call need an open DBConn.
QString ServerCaption(const QString& fieldName, const QString& fallback) {
    return captionOf(QStringLiteral("Corvalt_NumeCampStatPlata"), {Value(fieldName)}, fallback);
}

// The order of the calls is the order of the printed columns, so moving a slot shifts every slot
// after it. The lambdas capture their locals by value because they run after this function has
// returned.
Plan BuildPlan4R(bool isBz, bool isBzEf, long nrClasa, long nrGradatie) {
    Plan p;
    Builder b(p);
    // Months counted as year * 12 + month, so that periods compare as plain numbers: January 2018
    // is 2018 * 12 + 1 = 24217.
    const int period = GCf_A_s * 12 + GCf_L_s;
    const QString ef = isBzEf ? QStringLiteral(" Ef.") : QString();

    // Rows 2 to 4 of the identity area.
    {
        // Each such cell has its own block, so the reference is gone before the next member is
        // added.
        Member& m = b.fixed(2, 5, 6, fixedText(QStringLiteral("TipAngaj.")), 1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            // A code beyond the list gives an empty cell through nameAt.
            return nameAt(GCf_TipAngaMat, field(rs, QStringLiteral("TipAnga")).toInt32()).toUpper();
        };
    }
    {
        Member& m = b.fixed(2, 7, 7, fixedText(QStringLiteral("TC")), 1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            // Cut to five characters to suit the single column this cell has.
            return nameAt(GCf_TipContrMat, field(rs, QStringLiteral("TipContr")).toInt32()).toUpper().left(5);
        };
    }
    {
        // The caption and the person text below test the same GCf_ModImp, so they must change
        // together: 0 or unset shows CDT with the amount CfDedC, another value shows PIn with the
        // count NrPrsIntr.
        Member& m = b.fixed(3, 5, 5, [] { return n(GCf_ModImp) == 0 ? QStringLiteral("CDT") : QStringLiteral("PIn"); },
                            1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            if (rs.GetFldAsLong(QStringLiteral("CuDeduceri")) > 0)
                return n(GCf_ModImp) == 0 ? corvalt::Format(field(rs, QStringLiteral("CfDedC")), QStringLiteral("#0.00"))
                                          : corvalt::Format(field(rs, QStringLiteral("NrPrsIntr")), QStringLiteral("#0"));
            // Stands for a person whose CuDeduceri is not above 0.
            return QStringLiteral("X");
        };
    }
    {
        // The caption is looked up in the database when it is called, not while the plan is built.
        Member& m = b.fixed(3, 6, 7, [] { return ServerCaption(QStringLiteral("OreEfL"), QStringLiteral("OreEfL.")); },
                            2, f({"OreEfLuc"}));
        m.personPic = QStringLiteral("#####0");
        m.levelPic = QStringLiteral("#######0");
    }
    // With both counts zero the cell is left out and its place stays blank; the columns to the
    // right do not move.
    if (nrClasa != 0 || nrGradatie != 0) {
        Member& m = b.fixed(4, 5, 5,
                            [nrClasa, nrGradatie] {
                                if (nrClasa != 0 && nrGradatie != 0) return QStringLiteral("Clasa/Gr");
                                return nrClasa != 0 ? QStringLiteral("Clasa") : QStringLiteral("Gradatia");
                            },
                            2, {});
        m.level = false;
        m.personText = [nrClasa, nrGradatie](stravon::DBRecordset& rs) {
            QString t;
            if (nrClasa != 0) {
                t = text(field(rs, QStringLiteral("Clasa"))).trimmed();
                // The slash belongs to the pair only: class 12 and step 3 give "12/3", while a
                // list with classes alone gives "12".
                if (nrGradatie != 0) t += QLatin1Char('/');
            }
            if (nrGradatie != 0) t += text(field(rs, QStringLiteral("gradatia"))).trimmed();
            return t;
        };
    }
    b.fixed(4, 6, 7, [] { return ServerCaption(QStringLiteral("SalEfLuc"), QStringLiteral("SalEfLuc")); }, 2,
            f({"SalEfLuc"}));

    // Base-salary components.
    int A = 9;
    // The components take columns 9 and 10 in all three rows, so the next block moves from column
    // 9 to 11 even if fewer than three components are active.
    if (isBz) {
        A = 11;
        const QString prefix = isBzEf ? QStringLiteral("SalEf") : QStringLiteral("SalBz");
        // Three cells are available. Up to three components are shown by name; with more, the
        // third cell carries the collective field instead.
        const bool many = modGenerals::CountSalBz() > 3;
        int row = 2;
        int active = 0;
        for (int i = 0; i < 30 && row <= 4; ++i) {
            if (n(GCf_SBz(0, i)) <= 0) continue;
            ++active;
            Expr e;
            QString caption;
            // With five active components the first two keep their own cells and the third cell
            // shows AlteIndSB. The row then passes 4 and the loop ends.
            if (many && active == 3) {
                e.plus << (isBzEf ? QStringLiteral("AlteIndSBEf") : QStringLiteral("AlteIndSB"));
                caption = QStringLiteral("AlteIndSB") + ef;
            } else {
                // The field is numbered by the component's place in GCf_SBz, not by the count of
                // active ones: active places 0 and 4 read SalBz0 and SalBz4.
                e.plus << prefix + QString::number(i);
                caption = text(GCf_SBz(2, i)).trimmed() + ef;
            }
            b.fixed(row++, 9, 10, fixedText(caption), 1, e);
        }
    }

    // The output block.
    int B = A;
    // Three forms: with CuAcoReg the block takes three columns, with CuPrReal alone two, with
    // neither none. B is the first free column after it.
    if (n(GCf_CuAcoReg) > 0) {
        const bool prReal = n(GCf_CuPrReal) > 0;
        // A pointer, because it is moved on to the later cells; assigning to a reference would
        // overwrite the first member instead.
        Member* m = &b.fixed(2, A, A, fixedText(QStringLiteral("Ore")), 4, f({"OreAcord"}));
        m->personPic = QStringLiteral("#####0");
        m->levelPic = QStringLiteral("#######0");
        b.fixed(2, A + 1, A + 2, fixedText(QStringLiteral("Acord")), 4, f({"LeiAcord"}));
        m = &b.fixed(3, A, A, fixedText(QStringLiteral("Ore")), 4, f({"OreRegie"}));
        m->personPic = QStringLiteral("#####0");
        m->levelPic = QStringLiteral("#######0");
        b.fixed(3, A + 1, A + 2, fixedText(QStringLiteral("Regie")), 4, f({"LeiRegie"}));
        m = &b.fixed(4, A, A, fixedText(QStringLiteral("Real%")), 4, {});
        // A percentage cannot be added up over persons, so this cell has no level value.
        m->level = false;
        m->personText = [prReal, period](stravon::DBRecordset& rs) {
            const QString pic = QStringLiteral("##0.00");
            if (prReal) {
                const Value proc = field(rs, QStringLiteral("ProcReal"));
                // From February 2016 on (2016 * 12 + 1 = 24193 is January) a stored percentage
                // above 105 is shown as 105.00; 112.40 in March 2016 prints 105.00. Earlier months
                // show it as stored.
                if (period > 24193 && n(proc) > 105) return QStringLiteral("105.00");
                return corvalt::Format(proc, pic);
            }
            const double acord = rs.GetFldAsDouble(QStringLiteral("LeiAcord"));
            const double realiz = rs.GetFldAsDouble(QStringLiteral("Realiz"));
            // Without a stored percentage it is worked out from the amounts: 1200 realised on 1000
            // gives 120.00, and no cap applies here. A zero LeiAcord gives 0 instead of a division
            // by zero.
            return corvalt::Format(Value(acord == 0 ? 0.0 : realiz / acord * 100), pic);
        };
        b.fixed(4, A + 1, A + 2, fixedText(QStringLiteral("Realizat")), 4, prReal ? f({"LeiReal"}) : f({"Realiz"}));
        B = A + 3;
    } else if (n(GCf_CuPrReal) > 0) {
        // Here row 2 of the block stays empty and both cells span two columns, so the next block
        // starts at A + 2.
        Member& m = b.fixed(3, A, A + 1, fixedText(QStringLiteral("Real%")), 2, f({"ProcReal"}));
        m.personPic = QStringLiteral("##0.00");
        m.level = false;
        b.fixed(4, A, A + 1, fixedText(QStringLiteral("Realizat")), 2, f({"LeiReal"}));
        B = A + 2;
    }

    // The leave group and the pair at the slots' first column.
    static const char* const days[] = {"zConc", "zB_Uni", "zB_CAS"};
    // The three arrays are read with one index, so an entry added or moved in one must be matched
    // in the others.
    static const char* const lei[] = {"LeiConc", "LB_Uni", "LB_CAS"};
    static const char* const leiCaption[] = {"LeiCO", "LeiBoAn", "LeiBoAs"};
    // One row per kind of leave: a narrow column of days, then two columns for the amount.
    for (int i = 0; i < 3; ++i) {
        Member& d = b.fixed(2 + i, B, B, fixedText(QStringLiteral("Zile")), 4, f({days[i]}));
        d.personPic = QStringLiteral("#####0");
        d.levelPic = QString();
        b.fixed(2 + i, B + 1, B + 2, fixedText(QLatin1String(leiCaption[i])), 4, f({lei[i]}));
    }
    // Worked through: with base-salary components and the three-column block, A = 11, B = 14 and
    // the slots start at 17. With neither, A = B = 9 and they start at 12.
    const int slotCol = B + 3;
    p.firstSlotCol = slotCol;
    // Two one-column cells share row 2 of the first slot pair, so they are not counted in
    // slotCount.
    for (const auto& [caption, name, col] : {std::tuple{"ZBLNp", "zB_LNp", slotCol}, std::tuple{"ZInCo", "zB_ICop", slotCol + 1}}) {
        Member& m = b.fixed(2, col, col, fixedText(QLatin1String(caption)), 4, f({name}));
        m.personPic = QStringLiteral("#####0");
        m.levelPic = QStringLiteral("#####0");
    }

    // The slots.
    b.startCycle(slotCol);
    // Shorthand for a slot whose caption is already known; captions that need the database use
    // b.slot with a lambda instead.
    auto slot = [&b](const QString& caption, Expr e, int align = -1) -> Member& {
        return b.slot(fixedText(caption), std::move(e), align);
    };
    // Works on the reference a slot call has just returned, so it has to wrap that call directly.
    auto days6 = [](Member& m) {
        m.personPic = QStringLiteral("#####0");
        m.levelPic = QStringLiteral("#####0");
    };
    if (NrZileSuspMan > 0) days6(slot(QStringLiteral("Zile Susp"), f({"zSuspMan"}), 4));
    if (NrZileConcFS > 0) days6(slot(QStringLiteral("Zile ConcFS"), f({"zcfs_fv"}), 4));
    if (NrOreNemot > 0) days6(slot(QStringLiteral("Ore nemot"), f({"orenemot"}), 4));
    for (int j = 0; j < 30; ++j) {
        // Inactive places are skipped, but the field keeps the number of its place: an active
        // place 7 reads Lei_Sp7 even if it is the first one shown.
        if (n(GCf_Sp(0, j)) <= 0) continue;
        const QString k = QString::number(j);
        // Hours need both the supplement's own mark and the user's choice, and come just before
        // the amount. The caption of the hours is in row 5 of GCf_Sp, that of the amount in row 3.
        if (n(GCf_Sp(4, j)) > 0 && SelCuOreSpor == 1)
            slot(text(GCf_Sp(5, j)).trimmed(), Expr{{QStringLiteral("ore_Sp") + k}, {}});
        slot(text(GCf_Sp(3, j)).trimmed(), Expr{{QStringLiteral("Lei_Sp") + k}, {}});
    }
    if (n(GCf_CuOreZLib) > 0 && SelCuOreInZileLibere > 0) slot(QStringLiteral("OreInZLib"), f({"OreZLib"}));
    if (n(GCf_CuOreZLib) > 0) slot(QStringLiteral("LeiInZLib"), f({"LeiZLib"}));
    if (n(GCf_CuPlCuOra) > 0) {
        // The rest of the caption comes from the configuration and is joined on when the plan is
        // built.
        slot(QStringLiteral("Ore") + GCf_NumeCampPlataCuOra2, f({"OreCuOra"}));
        slot(QStringLiteral("Lei") + GCf_NumeCampPlataCuOra2, f({"LeiCuOra"}));
    }
    if (n(GCf_CuOreNoapte) > 0) {
        slot(QStringLiteral("OreNoapte"), f({"OreNoapte"}));
        slot(QStringLiteral("SporNoapte"), f({"LeiNoapte"}));
    }
    if (n(GCf_CuOreGarda) > 0) slot(QStringLiteral("LeiGarzi"), f({"LeiGarda"}));
    if (n(GCf_CuOreSupli) > 0) {
        // Three hour fields are added into one cell, whose figure is marked as whole.
        slot(QStringLiteral("OreSupli"), f({"OreSup0", "OreSup1", "OreSup2"})).whole = true;
        slot(QStringLiteral("LeiSupli"), f({"LeiSupli"}));
    }
    if (n(GCf_CuIntre) > 0) slot(QStringLiteral("LeiLibP"), f({"LeiIntre"}));
    if (n(GCf_CuSoTeh) > 0) slot(QStringLiteral("LeiSomTeh"), f({"LeiSoTeh"}));
    if (n(GCf_CuCompConc) > 0)
        b.slot(
            [] {
                return captionOf(QStringLiteral("Corvalt_NumeCampCompensareCO"), {}, QStringLiteral("CompensCO"));
            },
            f({"LeiCompConc"}));
    if (n(GCf_CuStudPl) > 0)
        b.slot([] { return ServerCaption(QStringLiteral("StudiiPl"), QStringLiteral("StudiiPl")); }, f({"LeiStudii"}));
    // The choice of days governs this slot alone; the amount in the next line follows GCf_CuEvFam,
    // so it can appear without its days. The same pattern holds for ZileInvo and the delegations
    // below.
    if (n(GCf_CuEvFam) > 0 && SelCuZileEvFam > 0) slot(QStringLiteral("ZileEvFam"), f({"ZEvFam"}));
    if (n(GCf_CuEvFam) > 0) slot(QStringLiteral("LeiEvFam"), f({"LeiEvFam"}));
    if (n(GCf_CuOblig) > 0 && SelCuZileOblig > 0) slot(QStringLiteral("ZileInvo"), f({"ZOblig"}));
    if (n(GCf_CuOblig) > 0) slot(QStringLiteral("InvoiPlat"), f({"LeiOblig"}));
    if (n(GCf_CuDeleg) > 0 && SelCuZileDelegatii > 0) {
        // GCf_CuDeleg also selects the unit: 1 shows days from ZDeleg, 2 or more shows hours from
        // ODeleg.
        if (n(GCf_CuDeleg) < 2)
            slot(QStringLiteral("ZileDeleg"), f({"ZDeleg"}));
        else
            slot(QStringLiteral("Ore Deleg"), f({"ODeleg"}));
    }
    if (n(GCf_CuDeleg) > 0) slot(QStringLiteral("LeiDeleg"), f({"LeiDeleg"}));
    if (n(GCf_CuOreReduse) > 0) {
        slot(QStringLiteral("Ore reduse"), f({"orereduse"}));
        slot(QStringLiteral("Lei ore reduse"), f({"leiorereduse"}));
    }
    if (n(GCf_CuOreGreva) > 0) slot(QStringLiteral("Ore greva"), f({"oregreva"}));
    if (n(GCf_CuZile75) > 0) {
        slot(QStringLiteral("Zile 75%"), f({"zile75"}));
        slot(QStringLiteral("Lei 75%"), f({"lei_75"}));
        slot(QStringLiteral("Zile plus 75%"), f({"zile75plus"}));
        slot(QStringLiteral("Lei plus 75%"), f({"lei_75plus"}));
    }
    if (n(GCf_CuTM) > 0) {
        slot(QStringLiteral("Zile") + GCf_NumeCampTM2, f({"zileTM"}));
        slot(QStringLiteral("Lei") + GCf_NumeCampTM2, f({"leiTM"}));
    }
    if (n(GCf_CuIB) > 0) {
        slot(QStringLiteral("Zile") + GCf_NumeCampIB2, f({"zileib"}));
        slot(QStringLiteral("Lei") + GCf_NumeCampIB2, f({"leiib"}));
    }
    if (n(GCf_CuPenal) > 0) slot(QStringLiteral("Penalizari"), f({"Penal"}));
    if (n(GCf_CuAdaos) > 0) slot(QStringLiteral("Adaosuri"), f({"Adaos"}));
    if (n(GCf_CuDimin) > 0) slot(QStringLiteral("Diminuari"), f({"Dimin"}));
    slot(QStringLiteral("Diferente"), f({"Diferente"}));
    if (NrPremBrut12 > 0) slot(QStringLiteral("Premii"), f({"PremBrut1", "PremBrut2"}));
    if (NrAlteDrept > 0) slot(QStringLiteral("AlteDrept"), f({"AlteDrept"}));
    if (CuAjutFP) slot(QStringLiteral("Aj.nast,dec(FP)"), f({"AjutNastereFP", "AjutDecesFP", "stimulent"}));
    if (n(GCf_CuPremCadou) > 0) slot(QStringLiteral("Prem.Spec(cadou)"), f({"PremCadou"}));
    if (n(GCf_CuPremCon) > 0) slot(QStringLiteral("PrimaConc"), f({"PremCon"}));
    if (n(GCf_CuPremVac) > 0) slot(QStringLiteral("PrimaVacan"), f({"PremVac"}));
    if (n(GCf_CuComExam) > 0) slot(QStringLiteral("ComExam,CA"), f({"ComExam"}));
    if (n(GCf_CuStimul) > 0) slot(QStringLiteral("Stimulente"), f({"Stimulente"}));
    if (n(GCf_CuAlteFond) > 0) slot(QStringLiteral("AlteFond"), f({"AlteFond"}));
    if (n(GCf_CuPremAn) > 0) slot(QStringLiteral("PremAnual"), f({"PremAn"}));
    if (n(GCf_CuPremProc) > 0) slot(QStringLiteral("PremiuProc"), f({"PremProc"}));
    if (NrAvantaje > 0) slot(QStringLiteral("Beneficii"), f({"Benef"}));
    if (n(GCf_CuDifCM) > 0) {
        slot(QStringLiteral("Dif.CM-FS"), f({"LDCMFS"}));
        slot(QStringLiteral("Dif.CM-CAS"), f({"LDCMCAS"}));
    }
    if (n(GCf_DimBrutL118) > 0) {
        // The stored Brut is the reduced figure here, so the reduction is added back for the first
        // pair and left out of the second. Brut 750 with ValBrutDimL118 250 shows 1000, then 750.
        slot(QStringLiteral("Brut"), f({"Brut", "ValBrutDimL118"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut", "ValCastigBrutDimL118"}));
        slot(QStringLiteral("Brut dim. cu 25%"), f({"Brut"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut"}));
    } else {
        slot(QStringLiteral("Brut"), f({"Brut"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut"}));
    }
    // Left out only when all three hold: GCf_OUG79 is set, the rate is zero, and the month is
    // January 2018 or later. Earlier months keep the column even at a zero rate.
    if (GCf_OUG79 == 0 || n(GCf_Ca_Som) != 0 || period < 24217)
        slot(rate(QStringLiteral("Somaj "), GCf_Ca_Som), f({"CiSom"}));
    // Each bit of GCf_CuDifConImp opens its own difference: 1 after Somaj, 2 after CAS, 4 after
    // AsS, 8 the two tax slots further down. A value of 5 shows DifCoInSom and DifCoInAsS.
    if (bits(GCf_CuDifConImp) & 1) slot(QStringLiteral("DifCoInSom"), f({"DifCiSom"}));
    if (n(GCf_CuDifBCCiCAS) > 0) slot(QStringLiteral("DifBCCAS"), f({"DifBCCiCAS"}));
    slot(rate(QStringLiteral("CAS "), GCf_C_CASin), f({"CiCAS"}));
    if (bits(GCf_CuDifConImp) & 2) slot(QStringLiteral("DifCoInCAS"), f({"DifCiCAS"}));
    slot(rate(QStringLiteral("AsS "), GCf_Ca_AsS), f({"CiAsS"}));
    if (bits(GCf_CuDifConImp) & 4) slot(QStringLiteral("DifCoInAsS"), f({"DifCiAsS"}));
    if (n(GCf_CuAlteImpo) > 0) slot(QStringLiteral("AlteSImpo"), f({"alteimpo", "dobanda1", "dobanda2"}));
    slot(QStringLiteral("VenitNet"), f({"VenitNet"}));
    if (n(GCf_TichMasaImpoz) > 0) {
        const QString own = text(GCf_denlistetichetcadou);
        // The client's own caption for the tickets wins over the built-in one when it is filled
        // in.
        const QString tickets = own.isEmpty() ? QStringLiteral("Val Tichete") : own;
        if (n(GCf_IndemnLunaraHrana) > 0) {
            // With the food allowance in use, ValTichMasa is shown under that heading and the
            // tickets' caption covers ValTichCadou alone. Otherwise one slot adds both fields.
            slot(QStringLiteral("Indem.Hrana"), f({"ValTichMasa"}));
            slot(tickets, f({"ValTichCadou"}));
        } else {
            slot(tickets, f({"ValTichMasa", "ValTichCadou"}));
        }
    }
    // The flag alone is not enough; the matching counter must show entries as well. This slot
    // comes before the deductions, its counterpart with difbcimpozit_fded after them.
    if (n(GCf_CuDifBCImpozit) > 0 && NrDifBCImpozit > 0) slot(QStringLiteral("DifBCImp(ded)"), f({"difbcimpozit"}));
    slot(QStringLiteral("DedPerson"), f({"DedPersBzEf", "DedPersSupliEf"}));
    slot(QStringLiteral("DedSindic"), f({"DedSupliEf"}));
    if (n(GCf_CuAlteDed) > 0)
        slot(QStringLiteral("AlteDeduc"), f({"AlteDeduceriEf", "AlteDedEf", "PrimaSanDedLCEf"}));
    if (n(GCf_CuDifBCImpozit) > 0 && NrDifBCImpozitFDed > 0)
        slot(QStringLiteral("DifBCImp"), f({"difbcimpozit_fded"}));
    slot(QStringLiteral("VenitBzClc"), f({"VenitBC"}));
    if (bits(GCf_CuDifConImp) & 8) {
        slot(QStringLiteral("ImpozitLC"), f({"ImpozitLC"}));
        slot(QStringLiteral("DifImpozit"), f({"DifImp"}));
    }
    if (NrImpScutit != 0 || n(GCf_BenefConstructii) > 0) slot(QStringLiteral("ImpozitScutit"), f({"ImpozitScutit"}));
    slot(QStringLiteral("ImpozitCR"), f({"Impozit"}));
    // Calculated from four fields: 5000 gross less 1250, 500 and 325 shows 2925.
    if (SelCuRealizatNet > 0) slot(QStringLiteral("Realizat NET"), f({"castigbrut"}, {"cicas", "ciass", "impozit"}));
    if (n(GCf_CuAvans) > 0) slot(QStringLiteral("AvansChenz"), f({"Avans"}));
    // GCf_CuPremCon, GCf_CuPremVac and GCf_CuPremAn each open a second slot here, besides the one
    // among the gross amounts above.
    if (n(GCf_CuPremCon) > 0) slot(QStringLiteral("PrimCoNet"), f({"PremConNet"}));
    if (n(GCf_CuPremVac) > 0) slot(QStringLiteral("AvPremVac"), f({"PremVacAva"}));
    if (n(GCf_CuPremAn) > 0) slot(QStringLiteral("AvPremAn"), f({"PremAnAva"}));
    if (n(GCf_CuAvaCon) > 0) slot(QStringLiteral("AvansConc"), f({"AvaCon"}));
    slot(QStringLiteral("AltePlati"), f({"AltePlati"}));
    slot(QStringLiteral("AlteRetin"), f({"Retineri"}));
    if (n(GCf_CuNeimpo) > 0) slot(QStringLiteral("AjutoareFS"), f({"Neimpo"}));
    if (SelAjutDeces > 0) slot(QStringLiteral("AjutorDeces"), f({"AjutDeces"}));
    if (n(GCf_CuPremSpec) > 0) slot(QStringLiteral("PremiiSpec"), f({"PremSpec"}));
    if (n(GCf_CuRegImpo) > 0) slot(QStringLiteral("RegImpozit"), f({"RegulImpo"}));
    if (n(GCf_CuDifRestPl) > 0) slot(QStringLiteral("DifRestPl"), f({"DifRestPl", "DifRestPl2"}));
    if (NrCheltuieliProf > 0) slot(QStringLiteral("CheltProf"), f({"cheltuieliprof"}));
    if (n(GCf_CuRestPlCard) > 0) slot(QStringLiteral("RestPlCard"), f({"RestPlCard"}));
    // Unconditional and last, so its right edge is the final lastSlotCol of the plan.
    slot(QStringLiteral("RestPlata"), f({"RestPlata"}));
    return p;
}

}  // namespace modLsStPl::extins
