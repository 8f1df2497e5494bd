#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsPlanParts.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/statements/ExtinsSwitches.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl::extins {

using namespace parts;

QString parts::captionOf(const QString& function, const stravon::RoutineArgs& args, const QString& fallback) {
    if (!stravon::Dialect::ObjectExists(*DBConn, function)) return fallback;
    return text(stravon::CallFunction(DBConn, function, args));
}

void parts::AppendIdentity(Builder& b, bool five, long nrClasa, long nrGradatie) {
    {
        Member& m = b.fixed(2, 5, 6, fixedText(QStringLiteral("TipAngaj.")), 1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            return nameAt(GCf_TipAngaMat, field(rs, QStringLiteral("TipAnga")).toInt32()).toUpper();
        };
    }
    {
        Member& m = b.fixed(2, 7, 7, fixedText(QStringLiteral("TC")), 1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            return nameAt(GCf_TipContrMat, field(rs, QStringLiteral("TipContr")).toInt32()).toUpper().left(5);
        };
    }
    {
        Member& m = b.fixed(3, 5, 5, [] { return n(GCf_ModImp) == 0 ? QStringLiteral("CDT") : QStringLiteral("PIn"); },
                            1, {});
        m.personAlign = 1;
        m.level = false;
        m.personText = [](stravon::DBRecordset& rs) {
            if (rs.GetFldAsLong(QStringLiteral("CuDeduceri")) > 0)
                return n(GCf_ModImp) == 0 ? corvalt::Format(field(rs, QStringLiteral("CfDedC")), QStringLiteral("#0.00"))
                                          : corvalt::Format(field(rs, QStringLiteral("NrPrsIntr")), QStringLiteral("#0"));
            return QStringLiteral("X");
        };
    }
    {
        Member& m = b.fixed(3, 6, 7, [] { return ServerCaption(QStringLiteral("OreEfL"), QStringLiteral("OreEfL.")); },
                            2, f({"OreEfLuc"}));
        m.personPic = QStringLiteral("#####0");
        m.levelPic = QStringLiteral("#######0");
    }
    if (nrClasa != 0 || nrGradatie != 0) {
        Member& m = b.fixed(4, 5, 5,
                            [five, nrClasa, nrGradatie] {
                                if (nrClasa != 0 && nrGradatie != 0) return five ? QStringLiteral("Clasa/Grad") : QStringLiteral("Clasa/Gr");
                                return nrClasa != 0 ? QStringLiteral("Clasa") : QStringLiteral("Gradatia");
                            },
                            2, {});
        m.level = false;
        m.personText = [nrClasa, nrGradatie](stravon::DBRecordset& rs) {
            QString t;
            if (nrClasa != 0) {
                t = text(field(rs, QStringLiteral("Clasa"))).trimmed();
                if (nrGradatie != 0) t += QLatin1Char('/');
            }
            if (nrGradatie != 0) t += text(field(rs, QStringLiteral("Gradatia"))).trimmed();
            return t;
        };
    }
    b.fixed(4, 6, 7, [] { return ServerCaption(QStringLiteral("SalEfLuc"), QStringLiteral("SalEfLuc")); }, 2,
            f({"SalEfLuc"}));
}

void parts::AppendSlots(Builder& b, bool five) {
    const int period = GCf_A_s * 12 + GCf_L_s;
    auto slot = [&b](const QString& caption, Expr e, int align = -1) -> Member& {
        return b.slot(fixedText(caption), std::move(e), align);
    };
    // Caption of the four-row layout, or of the five-row one.
    auto t = [five](const char* four, const char* fiveRows) { return QLatin1String(five ? fiveRows : four); };
    if (!five) {
        auto days6 = [](Member& m) {
            m.personPic = QStringLiteral("#####0");
            m.levelPic = QStringLiteral("#####0");
        };
        if (NrZileSuspMan > 0) days6(slot(QStringLiteral("Zile Susp"), f({"zSuspMan"}), 4));
        if (NrZileConcFS > 0) days6(slot(QStringLiteral("Zile ConcFS"), f({"zcfs_fv"}), 4));
        if (NrOreNemot > 0) days6(slot(QStringLiteral("Ore nemot"), f({"orenemot"}), 4));
    }
    for (int j = 0; j < 30; ++j) {
        if (n(GCf_Sp(0, j)) <= 0) continue;
        const QString k = QString::number(j);
        if (n(GCf_Sp(4, j)) > 0 && SelCuOreSpor == 1)
            slot(text(GCf_Sp(5, j)).trimmed(), Expr{{QStringLiteral("ore_Sp") + k}, {}});
        slot(text(GCf_Sp(3, j)).trimmed(), Expr{{QStringLiteral("Lei_Sp") + k}, {}});
    }
    if (n(GCf_CuOreZLib) > 0 && SelCuOreInZileLibere > 0) slot(t("OreInZLib", "OreZLib"), f({"OreZLib"}));
    if (n(GCf_CuOreZLib) > 0) slot(t("LeiInZLib", "LeiZLib"), f({"LeiZLib"}));
    if (n(GCf_CuPlCuOra) > 0) {
        slot(QStringLiteral("Ore") + GCf_NumeCampPlataCuOra2, f({"OreCuOra"}));
        slot(QStringLiteral("Lei") + GCf_NumeCampPlataCuOra2, f({"LeiCuOra"}));
    }
    if (n(GCf_CuOreNoapte) > 0) {
        slot(QStringLiteral("OreNoapte"), f({"OreNoapte"}));
        slot(QStringLiteral("SporNoapte"), f({"LeiNoapte"}));
    }
    if (n(GCf_CuOreGarda) > 0) slot(t("LeiGarzi", "LeiGarda"), f({"LeiGarda"}));
    if (n(GCf_CuOreSupli) > 0) {
        // The hours made whole (halves to even); in the five-row layout a person's
        // three fields each made whole before they are added.
        Member& h = slot(QStringLiteral("OreSupli"), f({"OreSup0", "OreSup1", "OreSup2"}));
        h.whole = true;
        if (five) h.personText = [](stravon::DBRecordset& rs) {
            const int64_t hours = int64_t(rs.GetFldAsLong(QStringLiteral("OreSup0"))) +
                                  rs.GetFldAsLong(QStringLiteral("OreSup1")) + rs.GetFldAsLong(QStringLiteral("OreSup2"));
            return corvalt::Format(Value(hours), kAmount);
        };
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
    if (n(GCf_CuEvFam) > 0 && SelCuZileEvFam > 0) slot(QStringLiteral("ZileEvFam"), f({"ZEvFam"}));
    if (n(GCf_CuEvFam) > 0) slot(QStringLiteral("LeiEvFam"), f({"LeiEvFam"}));
    if (n(GCf_CuOblig) > 0 && SelCuZileOblig > 0) slot(t("ZileInvo", "ZileInvoi"), f({"ZOblig"}));
    if (n(GCf_CuOblig) > 0) slot(QStringLiteral("InvoiPlat"), f({"LeiOblig"}));
    if (n(GCf_CuDeleg) > 0 && SelCuZileDelegatii > 0) {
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
        slot(QStringLiteral("Zile") + GCf_NumeCampIB2, f({"zileIB"}));
        slot(QStringLiteral("Lei") + GCf_NumeCampIB2, f({"leiIB"}));
    }
    if (n(GCf_CuPenal) > 0) slot(QStringLiteral("Penalizari"), f({"Penal"}));
    if (n(GCf_CuAdaos) > 0) slot(QStringLiteral("Adaosuri"), f({"Adaos"}));
    if (n(GCf_CuDimin) > 0) slot(QStringLiteral("Diminuari"), f({"Dimin"}));
    slot(QStringLiteral("Diferente"), f({"Diferente"}));
    // The four-row layout shows these two only for a month that has them.
    if (five || NrPremBrut12 > 0) slot(QStringLiteral("Premii"), f({"PremBrut1", "PremBrut2"}));
    if (five || NrAlteDrept > 0) slot(QStringLiteral("AlteDrept"), f({"AlteDrept"}));
    if (CuAjutFP) slot(t("Aj.nast,dec(FP)", "Aj.nast,deces(FP)"), f({"AjutNastereFP", "AjutDecesFP", "stimulent"}));
    if (n(GCf_CuPremCadou) > 0) slot(t("Prem.Spec(cadou)", "Pre.Spec(cadou)"), f({"PremCadou"}));
    if (n(GCf_CuPremCon) > 0) slot(QStringLiteral("PrimaConc"), f({"PremCon"}));
    if (n(GCf_CuPremVac) > 0) slot(QStringLiteral("PrimaVacan"), f({"PremVac"}));
    if (n(GCf_CuComExam) > 0) slot(t("ComExam,CA", "ComExamin"), f({"ComExam"}));
    if (n(GCf_CuStimul) > 0 || NrStimulente > 0) slot(QStringLiteral("Stimulente"), f({"Stimulente"}));
    if (n(GCf_CuAlteFond) > 0) slot(QStringLiteral("AlteFond"), f({"AlteFond"}));
    if (n(GCf_CuPremAn) > 0) slot(QStringLiteral("PremAnual"), f({"PremAn"}));
    if (n(GCf_CuPremProc) > 0) slot(QStringLiteral("PremiuProc"), f({"PremProc"}));
    if (NrAvantaje > 0) slot(QStringLiteral("Beneficii"), f({"Benef"}));
    if (n(GCf_CuDifCM) > 0) {
        slot(QStringLiteral("Dif.CM-FS"), f({"LDCMFS"}));
        slot(QStringLiteral("Dif.CM-CAS"), f({"LDCMCAS"}));
    }
    if (n(GCf_DimBrutL118) >= 1 && !five) {
        slot(QStringLiteral("Brut"), f({"Brut", "ValBrutDimL118"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut", "ValCastigBrutDimL118"}));
        slot(QStringLiteral("Brut dim. cu 25%"), f({"Brut"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut"}));
    } else if (n(GCf_DimBrutL118) >= 1) {
        // Gross pay and income before the reduction, the reduction of each, and
        // the reduced ones.
        slot(QStringLiteral("Brut"), f({"ValBrutDimL118", "Brut"}));
        slot(QStringLiteral("CastigBrut"), f({"ValCastigBrutDimL118", "CastigBrut"}));
        slot(QStringLiteral("25% * Brut"), f({"ValBrutDimL118"}));
        slot(QStringLiteral("25% * Cast.Brut"), f({"ValCastigBrutDimL118"}));
        slot(QStringLiteral("Brut dim.25%"), f({"Brut"}));
        slot(QStringLiteral("Cast.Brut dim.25%"), f({"CastigBrut"}));
    } else {
        slot(QStringLiteral("Brut"), f({"Brut"}));
        slot(QStringLiteral("CastigBrut"), f({"CastigBrut"}));
    }
    if (GCf_OUG79 == 0 || n(GCf_Ca_Som) != 0 || period < 24217)
        slot(rate(QStringLiteral("Somaj "), GCf_Ca_Som), f({"CiSom"}));
    if (bits(GCf_CuDifConImp) & 1) slot(QStringLiteral("DifCoInSom"), f({"DifCiSom"}));
    if (n(GCf_CuDifBCCiCAS) > 0) slot(QStringLiteral("DifBCCAS"), f({"DifBCCiCAS"}));
    slot(rate(QStringLiteral("CAS "), GCf_C_CASin), f({"CiCAS"}));
    if (bits(GCf_CuDifConImp) & 2) slot(QStringLiteral("DifCoInCAS"), f({"DifCiCAS"}));
    slot(rate(QStringLiteral("AsS "), GCf_Ca_AsS), f({"CiAsS"}));
    if (bits(GCf_CuDifConImp) & 4) slot(QStringLiteral("DifCoInAsS"), f({"DifCiAsS"}));
    if (n(GCf_CuAlteImpo) > 0) slot(QStringLiteral("AlteSImpo"), f({"AlteImpo", "dobanda1", "dobanda2"}));
    slot(QStringLiteral("VenitNet"), f({"VenitNet"}));
    if (n(GCf_TichMasaImpoz) > 0) {
        const QString own = text(GCf_denlistetichetcadou);
        const QString tickets = own.isEmpty() ? QStringLiteral("Val Tichete") : own;
        if (n(GCf_IndemnLunaraHrana) > 0) {
            slot(t("Indem.Hrana", "IndHrana"), f({"ValTichMasa"}));
            slot(tickets, f({"ValTichCadou"}));
        } else {
            slot(tickets, f({"ValTichMasa", "ValTichCadou"}));
        }
    }
    if (n(GCf_CuDifBCImpozit) > 0 && NrDifBCImpozit > 0) slot(QStringLiteral("DifBCImp(ded)"), f({"DifBCImpozit"}));
    slot(QStringLiteral("DedPerson"), f({"DedPersBzEf", "DedPersSupliEf"}));
    slot(QStringLiteral("DedSindic"), f({"DedSupliEf"}));
    if (n(GCf_CuAlteDed) > 0)
        slot(QStringLiteral("AlteDeduc"), f({"AlteDeduceriEf", "AlteDedEf", "PrimaSanDedLCEf"}));
    if (n(GCf_CuDifBCImpozit) > 0 && NrDifBCImpozitFDed > 0)
        slot(QStringLiteral("DifBCImp"), f({"DifBCImpozit_FDed"}));
    slot(QStringLiteral("VenitBzClc"), f({"VenitBC"}));
    if ((bits(GCf_CuDifConImp) & 8) == 8) {
        slot(QStringLiteral("ImpozitLC"), f({"ImpozitLC"}));
        slot(QStringLiteral("DifImpozit"), f({"DifImp"}));
    }
    if ((five ? NrImpScutit > 0 : NrImpScutit != 0) || n(GCf_BenefConstructii) > 0) slot(QStringLiteral("ImpozitScutit"), f({"ImpozitScutit"}));
    slot(QStringLiteral("ImpozitCR"), f({"Impozit"}));
    if (SelCuRealizatNet > 0) slot(QStringLiteral("Realizat NET"), f({"CastigBrut"}, {"CiCAS", "CiAsS", "Impozit"}));
    if (n(GCf_CuAvans) > 0) slot(QStringLiteral("AvansChenz"), f({"Avans"}));
    if (n(GCf_CuPremCon) > 0) slot(QStringLiteral("PrimCoNet"), f({"PremConNet"}));
    if (n(GCf_CuPremVac) > 0) slot(t("AvPremVac", "AvPrimVac"), f({"PremVacAva"}));
    if (n(GCf_CuPremAn) > 0) slot(QStringLiteral("AvPremAn"), f({"PremAnAva"}));
    if (n(GCf_CuAvaCon) > 0) slot(QStringLiteral("AvansConc"), f({"AvaCon"}));
    slot(QStringLiteral("AltePlati"), f({"AltePlati"}));
    slot(QStringLiteral("AlteRetin"), f({"Retineri"}));
    if (n(GCf_CuNeimpo) > 0) slot(QStringLiteral("AjutoareFS"), f({"Neimpo"}));
    if (SelAjutDeces > 0) slot(QStringLiteral("AjutorDeces"), f({"AjutDeces"}));
    if (n(GCf_CuPremSpec) > 0) slot(QStringLiteral("PremiiSpec"), f({"PremSpec"}));
    if (n(GCf_CuRegImpo) > 0) slot(QStringLiteral("RegImpozit"), f({"RegulImpo"}));
    if (n(GCf_CuDifRestPl) > 0) slot(QStringLiteral("DifRestPl"), f({"DifRestPl", "DifRestPl2"}));
    if (NrCheltuieliProf > 0) slot(QStringLiteral("CheltProf"), f({"CheltuieliProf"}));
    if (n(GCf_CuRestPlCard) > 0) slot(QStringLiteral("RestPlCard"), f({"RestPlCard"}));
    slot(QStringLiteral("RestPlata"), f({"RestPlata"}));
}

QString ServerCaption(const QString& fieldName, const QString& fallback) {
    return captionOf(QStringLiteral("Corvalt_NumeCampStatPlata"), {Value(fieldName)}, fallback);
}

Plan BuildPlan4R(bool isBz, bool isBzEf, long nrClasa, long nrGradatie) {
    Plan p;
    Builder b(p);
    const int period = GCf_A_s * 12 + GCf_L_s;
    const QString ef = isBzEf ? QStringLiteral(" Ef.") : QString();

    // Rows 2 to 4 of the identity area.
    AppendIdentity(b, false, nrClasa, nrGradatie);

    // Base-salary components.
    int A = 9;
    if (isBz) {
        A = 11;
        const QString prefix = isBzEf ? QStringLiteral("SalEf") : QStringLiteral("SalBz");
        const bool many = modGenerals::CountSalBz() > 3;
        int row = 2;
        int active = 0;
        for (int i = 0; i < 30 && row <= 4; ++i) {
            if (n(GCf_SBz(0, i)) <= 0) continue;
            ++active;
            Expr e;
            QString caption;
            if (many && active == 3) {
                e.plus << (isBzEf ? QStringLiteral("AlteIndSBEf") : QStringLiteral("AlteIndSB"));
                caption = QStringLiteral("AlteIndSB") + ef;
            } else {
                e.plus << prefix + QString::number(i);
                caption = text(GCf_SBz(2, i)).trimmed() + ef;
            }
            b.fixed(row++, 9, 10, fixedText(caption), 1, e);
        }
    }

    // The output block.
    int B = A;
    if (n(GCf_CuAcoReg) > 0) {
        const bool prReal = n(GCf_CuPrReal) > 0;
        Member* m = &b.fixed(2, A, A, fixedText(QStringLiteral("Ore")), 4, f({"OreAcord"}));
        m->personPic = QStringLiteral("#####0");
        m->levelPic = QStringLiteral("#######0");
        b.fixed(2, A + 1, A + 2, fixedText(QStringLiteral("Acord")), 4, f({"LeiAcord"}));
        m = &b.fixed(3, A, A, fixedText(QStringLiteral("Ore")), 4, f({"OreRegie"}));
        m->personPic = QStringLiteral("#####0");
        m->levelPic = QStringLiteral("#######0");
        b.fixed(3, A + 1, A + 2, fixedText(QStringLiteral("Regie")), 4, f({"LeiRegie"}));
        m = &b.fixed(4, A, A, fixedText(QStringLiteral("Real%")), 4, {});
        m->level = false;
        m->personText = [prReal, period](stravon::DBRecordset& rs) {
            const QString pic = QStringLiteral("##0.00");
            if (prReal) {
                const Value proc = field(rs, QStringLiteral("ProcReal"));
                if (period > 24193 && n(proc) > 105) return QStringLiteral("105.00");
                return corvalt::Format(proc, pic);
            }
            const double acord = rs.GetFldAsDouble(QStringLiteral("LeiAcord"));
            const double realiz = rs.GetFldAsDouble(QStringLiteral("Realiz"));
            return corvalt::Format(Value(acord == 0 ? 0.0 : realiz / acord * 100), pic);
        };
        b.fixed(4, A + 1, A + 2, fixedText(QStringLiteral("Realizat")), 4, prReal ? f({"LeiReal"}) : f({"Realiz"}));
        B = A + 3;
    } else if (n(GCf_CuPrReal) > 0) {
        Member& m = b.fixed(3, A, A + 1, fixedText(QStringLiteral("Real%")), 2, f({"ProcReal"}));
        m.personPic = QStringLiteral("##0.00");
        m.level = false;
        b.fixed(4, A, A + 1, fixedText(QStringLiteral("Realizat")), 2, f({"LeiReal"}));
        B = A + 2;
    }

    // The leave group and the pair at the slots' first column.
    static const char* const days[] = {"zConc", "zB_Uni", "zB_CAS"};
    static const char* const lei[] = {"LeiConc", "LB_Uni", "LB_CAS"};
    static const char* const leiCaption[] = {"LeiCO", "LeiBoAn", "LeiBoAs"};
    for (int i = 0; i < 3; ++i) {
        Member& d = b.fixed(2 + i, B, B, fixedText(QStringLiteral("Zile")), 4, f({days[i]}));
        d.personPic = QStringLiteral("#####0");
        d.levelPic = QString();
        b.fixed(2 + i, B + 1, B + 2, fixedText(QLatin1String(leiCaption[i])), 4, f({lei[i]}));
    }
    const int slotCol = B + 3;
    p.firstSlotCol = slotCol;
    for (const auto& [caption, name, col] : {std::tuple{"ZBLNp", "zB_LNp", slotCol}, std::tuple{"ZInCo", "zB_ICop", slotCol + 1}}) {
        Member& m = b.fixed(2, col, col, fixedText(QLatin1String(caption)), 4, f({name}));
        m.personPic = QStringLiteral("#####0");
        m.levelPic = QStringLiteral("#####0");
    }

    // The slots.
    b.startCycle(slotCol, 3, 2, 4);
    AppendSlots(b, false);
    return p;
}

}  // namespace corvalt::lists::modLsStPl::extins
