// The gross-up of net amounts by the estimate of the contribution rates and the
// search that corrects it until the net of the gross is exactly the net asked for.
#include "pay/mod_CalcBNNB.h"

#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace mod_CalcBNNB {

using corvalt::Currency;
using corvalt::Value;

namespace {

// Contract types of a fixed meaning: services (no pension), military (supplementary
// pension in place of the pension), boards and committees (no employee contribution).
constexpr int16_t kServicii = 4, kMilitar = 7, kConsilii = 12;
constexpr int kIterations = 100;
constexpr int32_t kYesNoQuestion = 4 + 32;
constexpr int16_t kYes = 6;

Currency money(double v) {
    return Currency::fromDouble(v);
}

QString num(const Currency& c) {
    return QString::number(c.toDouble(), 'g', 15);
}

Currency roundedWhole(const Currency& c) {
    return money(modGenerals::RoundHalfUp(Value(c), 0));
}

// The flags and amounts of one gross-up, and the net of a gross under them.
struct NetOfGross {
    const MonthParams& p;
    int16_t scutSom, scutAsS, asSLaSalMin, tipAnga, tipContr, scutImp, cuDeduc, persIntr;
    Currency alteDed;
    Currency base;  // the taxable base of the previous try, kept by an unlisted employment type

    Currency operator()(const Currency& b) {
        const Currency som = scutSom != 0 || tipContr == kConsilii ? Currency() : myModSF::kCiSom(p, b);
        Currency cas;
        if (tipContr == kMilitar)
            cas = myModSF::kCiPenSupl(p, b);
        else if (tipContr != kServicii && tipContr != kConsilii)
            cas = myModSF::kCiCAS(p, b, 0);
        Currency ass;
        if (scutAsS == 0 && tipContr != kConsilii)
            ass = myModSF::kCiAsS(p, asSLaSalMin < 1 ? b : p.SalMin.toCurrency());
        const Currency contributions = som + cas + ass;
        Currency venitNet = roundedWhole(b - contributions);
        if (venitNet < Currency()) venitNet = Currency();

        Currency ded, alte;
        if (cuDeduc >= 1) {
            const Currency max = myModSF::GetDedMax(p, persIntr);
            const Currency allowed = tipAnga == 0 ? max : Currency();
            Currency vbls = b;
            ded = myModSF::kDedPersBazaCuv(p, persIntr, allowed, vbls, Currency(), Currency(), 0);
            if (venitNet < ded) ded = venitNet;
            alte = venitNet < ded + alteDed ? venitNet - ded : alteDed;
        }
        switch (tipAnga) {
        case 0:
            base = roundedWhole(b - contributions - ded - alte);
            break;
        case 1:
            base = roundedWhole(b - contributions);
            break;
        case 2:
            base = roundedWhole(b - ass);
            break;
        default:
            break;
        }
        if (base < Currency()) base = Currency();
        Currency tax;
        if (scutImp != 0)
            base = Currency();
        else
            tax = myModSF::kImpozit(p, base, 0);
        return b - contributions - tax;
    }
};

}  // namespace

Currency kBrutGros(const MonthParams& p, const Currency& aNet, int16_t aScutSom, int16_t aScutAsS,
                   int16_t aAsSLaSalMin, int16_t aTipContrCAS) {
    modApp::WriteExecLog(QStringLiteral("kBrutGros: aTipContrCAS = "));
    modApp::WriteExecLogLater([aTipContrCAS] { return QString::number(aTipContrCAS); });
    // The coefficient is held with four decimals at every step.
    Currency coef = Currency::fromInt(1);
    auto less = [&coef](double share) { coef = money(coef.toDouble() - share); };
    // The lines' numbers written out on the trace's thread, each as it is now.
    modApp::WriteExecLogLater([coef] { return QStringLiteral("kBrutGros 1: tCoef = ") + num(coef); });
    if (aScutSom == 0 && aTipContrCAS != kConsilii) less(p.Ca_Som.toDouble() / 100);
    if (aScutAsS == 0 && aTipContrCAS != kConsilii) {
        if (aAsSLaSalMin <= 0)
            less(p.Ca_AsS.toDouble() / 100);
        else if (aNet != Currency())
            less(p.SalMin.toDouble() * p.Ca_AsS.toDouble() / (100 * aNet.toDouble()));
    }
    modApp::WriteExecLogLater([coef] { return QStringLiteral("kBrutGros 2: tCoef = ") + num(coef); });
    if (aTipContrCAS != kServicii && aTipContrCAS != kConsilii)
        less((aTipContrCAS == kMilitar ? p.Ca_Pen : p.C_CASin).toDouble() / 100);
    modApp::WriteExecLogLater([coef] { return QStringLiteral("kBrutGros 1: tCoef = ") + num(coef); });
    // Rates of 100 % or more leave no share of the gross: the search then starts from the net.
    const Currency result = coef <= Currency() ? aNet : money(aNet.toDouble() / coef.toDouble());
    modApp::WriteExecLogLater([result] { return QStringLiteral("kBrutGros 1: kBrutGros = ") + num(result); });
    return result;
}

Currency kBrutDinNet(const MonthParams& p, const Currency& aNet, int16_t aScutSom, int16_t aScutAsS,
                     int16_t aAsSLaSalMin, int16_t aTipAnga, int16_t aTipContrCAS, int16_t aScutImp,
                     int16_t aCuDeduc, int16_t aPersIntr, const Currency& aAlteDed) {
    NetOfGross netOf{p,        aScutSom, aScutAsS,  aAsSLaSalMin, aTipAnga,  aTipContrCAS,
                     aScutImp, aCuDeduc, aPersIntr, aAlteDed,     Currency()};
    // The estimate leaves the exemptions to the tries.
    Currency b = kBrutGros(p, aNet, 0, 0, 0, aTipContrCAS);
    Currency last;
    int counter = 0;
    while (last != aNet) {
        if (++counter > kIterations) {
            const int16_t answer =
                myModSF::TellEx(QStringLiteral("Dupa 100 de iteratii nu am gasit NET - ul ..."),
                                   QStringLiteral("Mai incerc ?"), kYesNoQuestion, QStringLiteral("Corvalt"));
            if (answer != kYes) return Currency();
            counter = 0;
        }
        last = netOf(b);
        b = b + (aNet - last);
    }
    return b;
}

}  // namespace mod_CalcBNNB

}  // namespace corvalt::pay
