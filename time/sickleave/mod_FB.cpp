/*
 * Answers from one table, indexed by type, which code, payment row and list text a sick-leave type
 * has, and tells which boxes and fields of the certificate it allows. RandFB and the tests for the
 * two code fields also read the working month from the shell's globals, so the same index can give
 * another answer in another month. GetRandFB is the text form of RandFB. UrgPermisa and TipDupaUrg
 * rest on the same three pairs of types and have to be changed together.
 */
#include "time/sickleave/mod_FB.h"

#include <array>

#include "shell/Globals.h"

namespace corvalt::time::mod_FB {

namespace {

struct TipFB {
    const char* codIAS;
    int16_t rand;  // the payment row; index 0 and 6, 7, 8 are decided by GetRandFB
    const char* detaliat;
};

// Index order. The texts of 22 and 23 keep a blank after the code, as the lists show them.
const std::array<TipFB, kNrTipuriFB> kTipuri = {{
    {"01", 0, "01.Obisnuita"},
    {"00", 1, "00.Crestere copil < 2 ani"},
    {"09", 2, "09.Ingrijire copil bolnav < 7 ani"},
    {"08", 3, "08.Sarcina si lauzie"},
    {"06", 4, "06.Urgenta medico-chirurgicala"},
    {"07", 5, "07.Carantina"},
    {"03", 6, "03.Accident de munca"},
    {"02", 7, "02.Accident la deplasare la LocM"},
    {"04", 8, "04.Boli profesionale"},
    {"05", 9, "05.Boli contagioase Gr.A"},
    {"15", 10, "15.Risc maternal"},
    {"03", 11, "03.Urgenta Medico-Ch dat. Acc. m-ca"},
    {"12", 4, "12.Tuberculoza"},
    {"13", 0, "13.Boli cardiovasculare"},
    {"14", 4, "14.Cancer, HIV, SIDA"},
    {"02", 11, "02.Urgenta Medico-Ch acc. la depl. LM"},
    {"04", 11, "04.Urgenta Medico-Ch dat. B. prof."},
    {"10", 12, "10.Reducere cu 25% a DNL"},
    {"11", 12, "11.Trecere temporara in alta m-ca"},
    {"91", 2, "91.Ingrijire copil af.grave < 16/18 ani"},
    {"51", 5, "51.Boala infectioasa izolare"},
    {"16", 13, "16.Unele tipuri de arsuri, recuperare"},
    {"92", 14, "92 Supravegherea si ingrijirea copil<18,supus carantinei sau izolarii"},
    {"17", 15, "17 Ingrijire pacient cu afectiuni oncologice"},
}};

// The detailed list groups the types by indemnity code.
constexpr std::array<int16_t, 22> kOrdineDetaliata = {0, 7, 15, 6, 11, 8, 16, 9, 4, 5, 3,
                                                      2, 17, 18, 12, 13, 14, 10, 21, 1, 19, 20};

// Checked before an index is cast to size_t, where a negative one would turn into a huge offset.
bool valid(int16_t aCodBoala) {
    return aCodBoala >= 0 && aCodBoala < kNrTipuriFB;
}

}  // namespace

QString GetCodIAS(int16_t aCodBoala) {
    return valid(aCodBoala) ? QLatin1String(kTipuri[size_t(aCodBoala)].codIAS) : QString();
}

// Type 0 in July 2025 (24307) gives row 0; from August, 7 days give row 17, 8 to 14 days row 16,
// and 15 days row 0 again. Type 6 gives row 6, or with the flag 11, the same row the table holds
// for type 11. For 0, 6, 7 and 8 the table's own row is not consulted.
int16_t RandFB(int16_t aCodBoala, int16_t /*aAviz*/, int16_t aUrgMC, int32_t aZileTotale) {
    if (aCodBoala == 0) {
        if (int32_t(GCf_A_s) * 12 + GCf_L_s <= kIulie2025) return 0;
        if (aZileTotale <= 7) return kRandOb1_7;
        if (aZileTotale <= 14) return kRandOb8_14;
        return 0;
    }
    if (aCodBoala >= 6 && aCodBoala <= 8) return aUrgMC != 0 ? int16_t(11) : aCodBoala;
    return valid(aCodBoala) ? kTipuri[size_t(aCodBoala)].rand : int16_t(0);
}

QString GetRandFB(int16_t aCodBoala, int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale) {
    return QString::number(RandFB(aCodBoala, aAviz, aUrgMC, aZileTotale));
}

// The trimming serves just the test; a code that is not blank is returned as stored.
QString CodIASEfectiv(const QString& aCodIAS, int16_t aCodBoala) {
    return aCodIAS.trimmed().isEmpty() ? GetCodIAS(aCodBoala) : aCodIAS;
}

QString ListaTipuriSimpla() {
    return QStringLiteral("0-Obisnuita;1-Crest. copil < 2 ani;2-Ing. copil boln. < 7 ani;") +
           QStringLiteral("3-Sarcina si lauzie;4-Urg. MC, TBC, cancer, SIDA;") +
           QStringLiteral("5-Carantina;6-Accid. de munca;7-Accid. la deplas. LM;") +
           QStringLiteral("8-Boli profesionale;9-Boli contag. Gr. A;10-Risc maternal;") +
           QStringLiteral("11-Urg. MC dat. Acc. m-ca");
}

QString ListaTipuriDetaliata() {
    QString out;
    // The number before the dash is the type index, not the indemnity code: index 7 gives
    // "7-02.Accident la deplasare la LocM;".
    auto item = [&out](int16_t i) {
        out += QString::number(i) + QLatin1Char('-') + QLatin1String(kTipuri[size_t(i)].detaliat) + QLatin1Char(';');
    };
    for (int16_t i : kOrdineDetaliata) item(i);
    if (GCf_Ordin1166Din2022 == 1) {
        item(22);
        item(23);
    }
    return out;
}

bool AvizPermis(int16_t aCodBoala) {
    switch (aCodBoala) {
    case 6: case 7: case 8: case 11: case 15: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

StareUrg UrgPermisa(int16_t aCodBoala) {
    switch (aCodBoala) {
    case 6: case 7: case 8:
        return {true, 0};
    case 11: case 15: case 16:
        return {true, 1};
    default:
        return {false, 0};
    }
}

bool CFPPermis(int16_t aCodBoala) {
    return aCodBoala == kTipICop;
}

namespace {
// July 2007 is 2007 x 12 + 7 = 24091, so August 2007 (24092) is the first month that passes.
bool coduriUrgenta() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s > kIulie2007 && GCf_CuDetFB > 0;
}
}  // namespace

bool AfisCodUrg(int16_t aCodBoala) {
    return coduriUrgenta() && aCodBoala == 4;
}

bool AfisCodContag(int16_t aCodBoala) {
    return coduriUrgenta() && (aCodBoala == 5 || aCodBoala == 9 || aCodBoala == 12 || aCodBoala == 20);
}

int16_t TipDupaUrg(int16_t aCodBoala, bool aBifat) {
    // Paired by position: 6 with 11, 7 with 15, 8 with 16. A type already on the wanted side
    // matches nothing and stays, so a repeated call changes nothing.
    static const int16_t simple[3] = {6, 7, 8}, urgent[3] = {11, 15, 16};
    for (int i = 0; i < 3; ++i) {
        if (aBifat && aCodBoala == simple[i]) return urgent[i];
        if (!aBifat && aCodBoala == urgent[i]) return simple[i];
    }
    return aCodBoala;
}

}  // namespace corvalt::time::mod_FB
