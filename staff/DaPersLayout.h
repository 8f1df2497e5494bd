// The control table of the personal-data window and the frames built from it: each
// control's name, caption, kind, frame and the pPerson column it shows, the frames
// in their order with their captions, and the layout that places the controls two
// label-control pairs to a row in their frame.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "shell/ControlRows.h"

class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace corvalt::staff {

using shell::ControlKind;
using shell::ControlRow;
using shell::EditRule;

// Each control of the window: its name, caption, kind, frame (the row's group) and
// the pPerson column it shows; the working place and trade are shown only.
// clang-format off
inline constexpr ControlRow kDaPersControls[] = {
    {"DBtx_Marca", "Marca :", ControlKind::Text, "fr_Id", "Marca"},
    {"DBtx_Nume(0)", "Nume :", ControlKind::Text, "fr_Id", "Nume"},
    {"DBtx_Nume(1)", "Prenume :", ControlKind::Text, "fr_Id", "Prenume"},
    {"DBtx_Nume(2)", "Nume anterior :", ControlKind::Text, "fr_Id", "Anterior"},
    {"DBtx_Ind", "Indice :", ControlKind::Text, "fr_Id", "Ind"},
    {"DBtx_CNP", "Cod numeric personal :", ControlKind::Text, "fr_Id", "CNP"},
    {"DBck_AcceptDaNast", "Accept data nasterii din CNP :", ControlKind::Check, "fr_Id", "DN_Ok"},
    {"txDt_DaNast", "Data nasterii :", ControlKind::Date, "fr_Id", "DataNast"},
    {"DBcb_Sex", "Sex :", ControlKind::Combo, "fr_Id", "Sex"},
    {"DBtx_CPA", "Cod personal de asigurari :", ControlKind::Text, "fr_Id", "CPA"},
    {.name = "DBtx_Meseria", .caption = "Meseria :", .kind = ControlKind::Text, .group = "fr_Id", .column = "Den_Mese", .edit = EditRule::Never},
    {.name = "DBtx_LocMunca", .caption = "Loc de munca :", .kind = ControlKind::Text, .group = "fr_Id", .column = "Den_LocM", .edit = EditRule::Never},
    {"DBck_InSal", "In salarizare :", ControlKind::Check, "fr_Id", "InS"},
    {"DBtx_CardAcc", "Card acces :", ControlKind::Text, "fr_Id", "CodCardAcces"},
    {"DBtx_LNTara", "Tara :", ControlKind::Text, "fr_LN", "LN_Tara"},
    {"DBtx_LNJud", "Judet :", ControlKind::Text, "fr_LN", "LN_Judet"},
    {"DBtx_LNLoc", "Localitate :", ControlKind::Text, "fr_LN", "LN_Loc"},
    {"DBck_LNSat", "Sat :", ControlKind::Check, "fr_LN", "LN_ESat"},
    {"DBtx_LNSat", "", ControlKind::Text, "fr_LN", "LN_Sat"},
    {"DBcb_TipActId", "Tip act :", ControlKind::Combo, "fr_AI", "AI_Tip"},
    {"DBtx_AI(0)", "Seria :", ControlKind::Text, "fr_AI", "AI_Ser"},
    {"DBtx_AI(1)", "Nr. :", ControlKind::Text, "fr_AI", "AI_Nr"},
    {"DBtx_AI(2)", "Elib. de :", ControlKind::Text, "fr_AI", "AI_Elib"},
    {"txDt_AiDatElib", "Elib. la :", ControlKind::Date, "fr_AI", "AI_DatEl"},
    {"txDt_AIDatExp", "Exp. :", ControlKind::Date, "fr_AI", "AI_DatEx"},
    {"DBtx_AdrTara", "Tara :", ControlKind::Text, "fr_Adr", "Adr_Tara"},
    {"DBtx_AdrJud", "Judet :", ControlKind::Text, "fr_Adr", "Adr_Jud"},
    {"DBtx_AdrLoc", "Localitate :", ControlKind::Text, "fr_Adr", "Adr_Loc"},
    {"DBck_AdrSat", "Sat :", ControlKind::Check, "fr_Adr", "Adr_ESat"},
    {"DBtx_AdrSat", "", ControlKind::Text, "fr_Adr", "Adr_Sat"},
    {"DBtx_AdrSec", "Sector :", ControlKind::Text, "fr_Adr", "Adr_Sec"},
    {"DBtx_AdrStr", "Strada :", ControlKind::Text, "fr_Adr", "Adr_Str"},
    {"DBtx_Adresa(0)", "Cod postal :", ControlKind::Text, "fr_Adr", "Adr_CP"},
    {"DBtx_Adresa(1)", "Nr. :", ControlKind::Text, "fr_Adr", "Adr_Nr"},
    {"DBtx_Adresa(2)", "Bloc :", ControlKind::Text, "fr_Adr", "Adr_Bloc"},
    {"DBtx_Adresa(3)", "Scara :", ControlKind::Text, "fr_Adr", "Adr_Sc"},
    {"DBtx_Adresa(4)", "Etaj :", ControlKind::Text, "fr_Adr", "Adr_Et"},
    {"DBtx_Adresa(5)", "Ap. :", ControlKind::Text, "fr_Adr", "Adr_Ap"},
    {"DBtx_Adresa(6)", "Telefon :", ControlKind::Text, "fr_Adr", "Adr_Tel"},
    {"DBtx_Adresa(7)", "Mobil :", ControlKind::Text, "fr_Adr", "Adr_Mob"},
    {"DBtx_eMail", "e-Mail :", ControlKind::Text, "fr_Adr", "Adr_eMail"},
    {"DBtx_Siruta", "Cod SIRUTA :", ControlKind::Text, "fr_Adr", "Siruta"},
    {"txDt_PrimAnga", "Data primei angajari :", ControlKind::Date, "fr_InOut", "DataPrAnga"},
    {"TxDt_DataVen", "Data venirii :", ControlKind::Date, "fr_InOut", "DataVen"},
    {"DBtx_CFven", "C.F. venire :", ControlKind::Text, "fr_InOut", "CFven"},
    {"TxDt_DataUnit", "In unitate din :", ControlKind::Date, "fr_InOut", "DataUnit"},
    {"DBck_CuPrZiLuc", "Cu prima zi lucr. :", ControlKind::Check, "fr_InOut", "CuPrZiLuc"},
    {"DBcb_perAnga", "Pe durata :", ControlKind::Combo, "fr_InOut", "TipPerAnga"},
    {"TxDt_DataDurDet", "Pana la :", ControlKind::Date, "fr_InOut", "DataDurDet"},
    {"DBtx_LuniIntrer", "Luni intrerupere :", ControlKind::Text, "fr_InOut", "LuniIntrer"},
    {"TxDt_DataDemisie", "Data demisiei :", ControlKind::Date, "fr_InOut", "DataDemisie"},
    {"DBck_Plecat", "Plecat din unitate :", ControlKind::Check, "fr_InOut", "Plecat"},
    {"txDt_DataPlec", "Cu data :", ControlKind::Date, "fr_InOut", "DataPlec"},
    {"DBtx_Plecat(0)", "Cf. artic. :", ControlKind::Text, "fr_InOut", "ArtPlec"},
    {"DBtx_Plecat(1)", "Litera :", ControlKind::Text, "fr_InOut", "LitPlec"},
    {"DBtx_Plecat(2)", "Alin. :", ControlKind::Text, "fr_InOut", "AliPlec"},
    {"DBtx_CFplec", "C.F. plecare :", ControlKind::Text, "fr_InOut", "CFplec"},
    {"DBtx_Plecat(3)", "Observatii :", ControlKind::Text, "fr_InOut", "ObsPlec"},
    {"TxDt_DataConfirm", "Data confirmarii :", ControlKind::Date, "fr_InOut", "DataConfirmare"},
};
inline constexpr std::pair<const char*, const char*> kDaPersFrames[] = {
    {"fr_Id", " &Identificatori "}, {"fr_LN", " Locul &nasterii "}, {"fr_AI", " Act de i&dentitate "},
    {"fr_Adr", " &Adresa actuala "}, {"fr_InOut", " Intrare - I&esire "}};
// clang-format on

// The frames and controls built from the table.
struct DaPersFrames {
    QMap<QString, QGroupBox*> frames;
    QStringList order;
    QMap<QString, QStringList> frameControls;
    QMap<QString, QWidget*> controls;
    std::vector<QLabel*> captions;
    QLabel* lunAn = nullptr;  // the working month, at the right of the identifiers
};

// Builds the frames into `main` (the birth place and the identity document side by
// side under the identifiers) and the controls of the table into them, each caption
// the buddy of its control's editor; the card box shows in the client edition only.
DaPersFrames BuildDaPersFrames(QWidget* window, QVBoxLayout* main, bool clientEdition);

}  // namespace corvalt::staff
