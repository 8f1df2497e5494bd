#pragma once

// The labour-inspectorate declaration window's fields as data: each box with its
// caption, kind, panel, record column, length and the characters it refuses; the
// combo lists; and the build of the panels' boxes from the table.

#include <QMap>
#include <QString>

class QGridLayout;
class QObject;
class QWidget;

namespace corvalt::declarations::DecITMControls {

enum class Kind { Text, Combo, Check, Date, Label };
enum class Panel { Unit, Decl, Lich };
// The characters a box refuses as they are typed.
enum class Filter { None, MinusDot, Dot, QuoteApostropheComma, QuoteApostrophe };

struct Control {
    const char* name;
    const char* caption;
    Kind kind;
    Panel panel;
    const char* column;  // the record's column shown in it; empty for none
    int length = 0;
    Filter filter = Filter::None;
    bool number = false;
    bool upper = false;
};

inline constexpr Filter kTxt = Filter::QuoteApostropheComma;

// The window's fields in screen order, panel by panel.
inline const Control kControls[] = {
    // The employer's code takes what the unit's window takes: the "RO" of a VAT payer,
    // blanks and dashes (the save keeps the digits).
    {"DBtx_CF", "C.U.I. / C.N.P.A. platitor :", Kind::Text, Panel::Unit, "CF", 13, Filter::None, false, true},
    {"DBcb_TipUnit", "Prefix :", Kind::Combo, Panel::Unit, "Pref"},
    {"DBtx_DenUnit", "Denumire unitate (fara prefix si sufix) :", Kind::Text, Panel::Unit, "Den", 50, kTxt, false, true},
    {"DBcb_SufUnit", "Sufix :", Kind::Combo, Panel::Unit, "Suf"},
    {"DBcb_JudUnit", "Judet :", Kind::Combo, Panel::Unit, "CodJud"},
    {"DBtx_LocUnit", "Localitate :", Kind::Text, Panel::Unit, "Loc", 30, kTxt, false, true},
    {"DBtx_SectUnit", "Sector :", Kind::Text, Panel::Unit, "Sect", 2, Filter::MinusDot, true},
    {"DBtx_StrUnit", "Strada :", Kind::Text, Panel::Unit, "Str", 30, kTxt, false, true},
    {"DBtx_NrUnit", "Numar :", Kind::Text, Panel::Unit, "Nr", 10, kTxt, false, true},
    {"DBtx_BlUnit", "Bloc :", Kind::Text, Panel::Unit, "Bl", 10, kTxt, false, true},
    {"DBtx_ScUnit", "Scara :", Kind::Text, Panel::Unit, "Sc", 10, kTxt, false, true},
    {"DBtx_ApUnit", "Apartament :", Kind::Text, Panel::Unit, "Ap", 10, kTxt, false, true},
    {"DBtx_CPUnit", "Cod postal :", Kind::Text, Panel::Unit, "CP", 10, kTxt, false, true},
    {"DBtx_TelUnit", "Telefon :", Kind::Text, Panel::Unit, "Tel", 10, kTxt, false, true},
    {"DBtx_BancaUnit", "Banca :", Kind::Text, Panel::Unit, "Banca", 30, kTxt, false, true},
    {"DBtx_IBANUnit", "Cont IBAN :", Kind::Text, Panel::Unit, "IBAN", 24, kTxt, false, true},
    {"DBtx_eMailUnit", "e-mail :", Kind::Text, Panel::Unit, "eMail", 50, kTxt},
    {"DBcb_PrITM", "Procent comision ITM (%) :", Kind::Combo, Panel::Decl, "CodProc"},
    {"DBtx_NrAng", "Numar de salariati :", Kind::Text, Panel::Decl, "NrAng", 5, Filter::MinusDot, true},
    {"DBtx_FLS", "Fond lunar de salarii :", Kind::Text, Panel::Decl, "FS", 13, Filter::Dot, true},
    {"DBtx_ComDat", "Comision datorat :", Kind::Text, Panel::Decl, "ComDat", 13, Filter::Dot, true},
    {"DBtx_ComAch", "Din care achitat :", Kind::Text, Panel::Decl, "ComAch", 13, Filter::MinusDot, true},
    {"Lb_Dec2005", "<---- numai pt. decembrie 2005 ---->", Kind::Label, Panel::Decl, ""},
    {"DBtx_ComDatIni", "Comision datorat :", Kind::Text, Panel::Decl, "ComDatIni", 13, Filter::Dot, true},
    {"DBtx_ComAchIni", "din care achitat in Decembrie :", Kind::Text, Panel::Decl, "ComAchIni", 13, Filter::Dot,
     true},
    {"DBck_Rectif", "Declaratie rectificativa :", Kind::Check, Panel::Decl, "Rectif"},
    {"Lb_Rep", "- Reprezentant societate -", Kind::Label, Panel::Decl, ""},
    {"DBtx_NRep", "Nume :", Kind::Text, Panel::Decl, "NRep", 20, Filter::QuoteApostrophe, false, true},
    {"DBtx_PRep", "Prenume :", Kind::Text, Panel::Decl, "PRep", 20, Filter::QuoteApostrophe, false, true},
    {"DBtx_FRep", "Functia :", Kind::Text, Panel::Decl, "FRep", 20, Filter::QuoteApostrophe, false, true},
    {"DBck_Falim", "Unitatea este in faliment :", Kind::Check, Panel::Lich, "Falim"},
    {"TxFm_DataInLich", "Data intrarii in procedura de lichidare (ZZ/LL/AAAA) :", Kind::Date, Panel::Lich,
     "DataIncL"},
    {"DBtx_CFLich", "C.N.P. / C.U.I. :", Kind::Text, Panel::Lich, "CFL", 13, Filter::MinusDot, true},
    {"DBtx_DenLich", "Denumire :", Kind::Text, Panel::Lich, "DenL", 50, kTxt, false, true},
    {"DBcb_JudLich", "Judet :", Kind::Combo, Panel::Lich, "CodJudL"},
    {"DBtx_LocLich", "Localitate :", Kind::Text, Panel::Lich, "LocL", 30, kTxt, false, true},
    {"DBtx_SectLich", "Sector :", Kind::Text, Panel::Lich, "SectL", 2, Filter::MinusDot, true},
    {"DBtx_StrLich", "Strada :", Kind::Text, Panel::Lich, "StrL", 30, kTxt, false, true},
    {"DBtx_NrLich", "Numar :", Kind::Text, Panel::Lich, "NrL", 10, kTxt, false, true},
    {"DBtx_BlLich", "Bloc :", Kind::Text, Panel::Lich, "BlL", 10, kTxt, false, true},
    {"DBtx_ScLich", "Scara :", Kind::Text, Panel::Lich, "ScL", 10, kTxt, false, true},
    {"DBtx_ApLich", "Apartament :", Kind::Text, Panel::Lich, "ApL", 10, kTxt, false, true},
    {"DBtx_CPLich", "Cod postal :", Kind::Text, Panel::Lich, "CPL", 10, kTxt, false, true},
    {"DBtx_TelLich", "Telefon :", Kind::Text, Panel::Lich, "TelL", 10, kTxt, false, true},
    {"DBtx_eMailLich", "e-mail :", Kind::Text, Panel::Lich, "eMailL", 50, kTxt},
};

inline const QString kPrefixes = QStringLiteral(
    "1-S.C.;2-P.F.;3-P.F.A.;4-A.F.;5-O.N.G./Asociatie;6-O.N.G./Fundatie;7-Asociatie Locatari;8-Asociatie "
    "Proprietari;9-Cabinet individual;10-S.C.A.;11-Asociatie agricola;12-Asociatie cooperatista;13-Banca;0-Altele");
inline const QString kSuffixes = QStringLiteral(
    "1-S.R.L.;2-S.A.;3-S.N.C.-Soc. in nume colectiv;4-S.C.S.-Soc. in comandita;5-S.C.A.-Soc. in coman. pe "
    "actiuni;0-Altele");
inline const QString kRates = QStringLiteral("0-0.75;1-0.25");

// The liquidator's fields that the bankruptcy switch clears and locks.
inline bool isLiquidatorField(const Control& c) {
    return c.panel == Panel::Lich && QLatin1String(c.name) != QLatin1String("DBck_Falim");
}

// Makes the boxes and their captions on the three panels (unit, declaration,
// liquidator), one row each, and files them by name in `controls`; `window` filters
// the boxes' keys.
void BuildPanelControls(QWidget* window, QWidget* const panels[3], QGridLayout* const grids[3],
                        QMap<QString, QWidget*>& controls);

}  // namespace corvalt::declarations::DecITMControls
