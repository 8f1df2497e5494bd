// The column plan of the five-row extended statement: the identity cells of rows 2
// to 4, the base-salary components in columns 8-9, the output group, the leave group
// and the slots' cycle through rows 2 to 5. The header, the person block and the
// level block all read it (ExtinsStatement5R.cpp).
#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsPlanParts.h"

#include "lists/statements/ExtinsSwitches.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl::extins {

using namespace parts;

namespace {

const QString kHours = QStringLiteral("#####0");
const QString kLongHours = QStringLiteral("#######0");

// A value two columns wide of the components or the output group, aligned 2.
Member& pair(Builder& b, int row, int col, const QString& caption, int align, Expr e) {
    return b.fixed(row, col, col + 1, fixedText(caption), align, std::move(e));
}

}  // namespace

Plan BuildPlan5R(bool isBz, bool isBzEf, bool oreRealizari, long nrClasa, long nrGradatie) {
    Plan p;
    Builder b(p);
    const QString ef = isBzEf ? QStringLiteral(" Ef.") : QString();

    // Rows 2 to 4 of the identity area; row 5 has nothing there.
    AppendIdentity(b, true, nrClasa, nrGradatie);

    // The base-salary components own columns 8-9 whenever they are listed; with more
    // than four active, the fourth row totals the fourth and later ones.
    int E = 8;
    if (isBz) {
        E = 10;
        const QString prefix = isBzEf ? QStringLiteral("SalEf") : QStringLiteral("SalBz");
        const bool many = modGenerals::CountSalBz() > 4;
        int k = 0;
        for (int i = 0; i < 30 && k < 4; ++i) {
            if (n(GCf_SBz(0, i)) <= 0) continue;
            Expr e;
            QString caption;
            if (many && k == 3) {
                e.plus << (isBzEf ? QStringLiteral("AlteIndSBEf") : QStringLiteral("AlteIndSB"));
                caption = QStringLiteral("AlteIndSB") + ef;
            } else {
                e.plus << prefix + QString::number(i);
                caption = text(GCf_SBz(2, i)).trimmed() + ef;
            }
            pair(b, 2 + k, 8, caption, 1, e);
            ++k;
        }
    }

    // The output group.
    int L = E;
    if (n(GCf_CuAcoReg) > 0) {
        const bool prReal = n(GCf_CuPrReal) > 0;
        const bool mecanica = n(GCf_ModCReal) == 200;
        int V = E;
        if (oreRealizari) {
            V = E + 1;
            for (const auto& [row, name] : {std::pair{2, "OreAcord"}, std::pair{3, "OreRegie"}}) {
                Member& m = b.fixed(row, E, E, fixedText(QStringLiteral("Ore")), 4, f({name}));
                m.personPic = kHours;
                m.levelPic = kLongHours;
            }
            Member& pct = b.fixed(4, E, E, fixedText(QStringLiteral("Real%")), 4, {});
            pct.levelBlank = true;
            pct.personText = [prReal](stravon::DBRecordset& rs) {
                const QString pic = QStringLiteral("##0.00");
                if (prReal) return corvalt::Format(field(rs, QStringLiteral("ProcReal")), pic);
                const double acord = rs.GetFldAsDouble(QStringLiteral("LeiAcord"));
                const double realiz = rs.GetFldAsDouble(QStringLiteral("Realiz"));
                return corvalt::Format(Value(acord == 0 ? 0.0 : realiz / acord * 100), pic);
            };
            // The hours of the realisation: a caption and a person's value in the
            // mechanical mode only, a total always.
            Member& hours = b.fixed(5, E, E, mecanica ? fixedText(QStringLiteral("Ore")) : nullptr, 4,
                                    f({"OreRealizari"}));
            hours.person = mecanica;
        }
        b.fixed(2, V, V + 1, fixedText(QStringLiteral("Acord")), 4, f({"LeiAcord"}));
        b.fixed(3, V, V + 1, fixedText(QStringLiteral("Regie")), 4, f({"LeiRegie"}));
        b.fixed(4, V, V + 1, fixedText(QStringLiteral("RealizatEf.")), 4, f({"LeiReal"}));
        b.fixed(5, V, V + 1, fixedText(QStringLiteral("Realizat")), 4, f({"RealBN"})).levelExpr = f({"Realiz"});
        L = V + 2;
    } else if (n(GCf_CuPrReal) > 0) {
        Member& m = pair(b, 3, E, QStringLiteral("Real%"), 2, f({"ProcReal"}));
        m.personPic = QStringLiteral("##0.00");
        m.level = false;
        pair(b, 4, E, QStringLiteral("Realizat"), 2, f({"LeiReal"}));
        L = E + 2;
    }

    // The leave group: days in column L, amounts over L+1 to L+2; no caption aligned.
    static const char* const days[] = {"zConc", "zB_Uni", "zB_CAS"};
    static const char* const lei[] = {"LeiConc", "LB_Uni", "LB_CAS"};
    static const char* const leiCaption[] = {"LeiConced", "LeiBoalaAn", "LeiBoalaAs"};
    for (int i = 0; i < 3; ++i) {
        Member& d = b.fixed(2 + i, L, L, fixedText(QStringLiteral("Zile")), -1, f({days[i]}));
        d.personPic = kHours;
        d.levelPic = QString();
        b.fixed(2 + i, L + 1, L + 2, fixedText(QLatin1String(leiCaption[i])), -1, f({lei[i]}));
    }
    {
        Member& d = b.fixed(5, L, L, fixedText(QStringLiteral("ZBLNp")), -1, f({"zB_LNp"}));
        d.personPic = d.levelPic = kHours;
        Member& c = b.fixed(5, L + 1, L + 2, fixedText(QStringLiteral("ZInCo")), -1, f({"zB_ICop"}));
        c.personPic = c.levelPic = kHours;
    }
    const int S = L + 3;
    p.firstSlotCol = S;

    // The slots, four to a pair of columns from row 2.
    b.startCycle(S, 2, 2, 5);
    AppendSlots(b, true);
    return p;
}

}  // namespace corvalt::lists::modLsStPl::extins
