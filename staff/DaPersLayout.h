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

class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace corvalt::staff {

enum class DaPersKind { Text, Check, Combo, Date, Display };

// One control of the window: its name, caption, kind, frame and the pPerson column
// it shows (empty when none).
struct DaPersControl {
    const char* name;
    const char* caption;
    DaPersKind kind;
    const char* frame;
    const char* column;
};

// clang-format off
inline constexpr DaPersControl kDaPersControls[] = {
    {"DBtx_Marca", "Marca :", DaPersKind::Text, "fr_Id", "Marca"},
    {"DBtx_Nume(0)", "Nume :", DaPersKind::Text, "fr_Id", "Nume"},
    {"DBtx_Nume(1)", "Prenume :", DaPersKind::Text, "fr_Id", "Prenume"},
    {"DBtx_Nume(2)", "Nume anterior :", DaPersKind::Text, "fr_Id", "Anterior"},
    {"DBtx_Ind", "Indice :", DaPersKind::Text, "fr_Id", "Ind"},
    {"DBtx_CNP", "Cod numeric personal :", DaPersKind::Text, "fr_Id", "CNP"},
    {"DBck_AcceptDaNast", "Accept data nasterii din CNP :", DaPersKind::Check, "fr_Id", "DN_Ok"},
    {"txDt_DaNast", "Data nasterii :", DaPersKind::Date, "fr_Id", "DataNast"},
    {"DBcb_Sex", "Sex :", DaPersKind::Combo, "fr_Id", "Sex"},
    {"DBtx_CPA", "Cod personal de asigurari :", DaPersKind::Text, "fr_Id", "CPA"},
    {"DBtx_Meseria", "Meseria :", DaPersKind::Display, "fr_Id", "Den_Mese"},
    {"DBtx_LocMunca", "Loc de munca :", DaPersKind::Display, "fr_Id", "Den_LocM"},
    {"DBck_InSal", "In salarizare :", DaPersKind::Check, "fr_Id", "InS"},
    {"DBtx_CardAcc", "Card acces :", DaPersKind::Text, "fr_Id", "CodCardAcces"},
    {"DBtx_LNTara", "Tara :", DaPersKind::Text, "fr_LN", "LN_Tara"},
    {"DBtx_LNJud", "Judet :", DaPersKind::Text, "fr_LN", "LN_Judet"},
    {"DBtx_LNLoc", "Localitate :", DaPersKind::Text, "fr_LN", "LN_Loc"},
    {"DBck_LNSat", "Sat :", DaPersKind::Check, "fr_LN", "LN_ESat"},
    {"DBtx_LNSat", "", DaPersKind::Text, "fr_LN", "LN_Sat"},
    {"DBcb_TipActId", "Tip act :", DaPersKind::Combo, "fr_AI", "AI_Tip"},
    {"DBtx_AI(0)", "Seria :", DaPersKind::Text, "fr_AI", "AI_Ser"},
    {"DBtx_AI(1)", "Nr. :", DaPersKind::Text, "fr_AI", "AI_Nr"},
    {"DBtx_AI(2)", "Elib. de :", DaPersKind::Text, "fr_AI", "AI_Elib"},
    {"txDt_AiDatElib", "Elib. la :", DaPersKind::Date, "fr_AI", "AI_DatEl"},
    {"txDt_AIDatExp", "Exp. :", DaPersKind::Date, "fr_AI", "AI_DatEx"},
    {"DBtx_AdrTara", "Tara :", DaPersKind::Text, "fr_Adr", "Adr_Tara"},
    {"DBtx_AdrJud", "Judet :", DaPersKind::Text, "fr_Adr", "Adr_Jud"},
    {"DBtx_AdrLoc", "Localitate :", DaPersKind::Text, "fr_Adr", "Adr_Loc"},
    {"DBck_AdrSat", "Sat :", DaPersKind::Check, "fr_Adr", "Adr_ESat"},
    {"DBtx_AdrSat", "", DaPersKind::Text, "fr_Adr", "Adr_Sat"},
    {"DBtx_AdrSec", "Sector :", DaPersKind::Text, "fr_Adr", "Adr_Sec"},
    {"DBtx_AdrStr", "Strada :", DaPersKind::Text, "fr_Adr", "Adr_Str"},
    {"DBtx_Adresa(0)", "Cod postal :", DaPersKind::Text, "fr_Adr", "Adr_CP"},
    {"DBtx_Adresa(1)", "Nr. :", DaPersKind::Text, "fr_Adr", "Adr_Nr"},
    {"DBtx_Adresa(2)", "Bloc :", DaPersKind::Text, "fr_Adr", "Adr_Bloc"},
    {"DBtx_Adresa(3)", "Scara :", DaPersKind::Text, "fr_Adr", "Adr_Sc"},
    {"DBtx_Adresa(4)", "Etaj :", DaPersKind::Text, "fr_Adr", "Adr_Et"},
    {"DBtx_Adresa(5)", "Ap. :", DaPersKind::Text, "fr_Adr", "Adr_Ap"},
    {"DBtx_Adresa(6)", "Telefon :", DaPersKind::Text, "fr_Adr", "Adr_Tel"},
    {"DBtx_Adresa(7)", "Mobil :", DaPersKind::Text, "fr_Adr", "Adr_Mob"},
    {"DBtx_eMail", "e-Mail :", DaPersKind::Text, "fr_Adr", "Adr_eMail"},
    {"DBtx_Siruta", "Cod SIRUTA :", DaPersKind::Text, "fr_Adr", "Siruta"},
    {"txDt_PrimAnga", "Data primei angajari :", DaPersKind::Date, "fr_InOut", "DataPrAnga"},
    {"TxDt_DataVen", "Data venirii :", DaPersKind::Date, "fr_InOut", "DataVen"},
    {"DBtx_CFven", "C.F. venire :", DaPersKind::Text, "fr_InOut", "CFven"},
    {"TxDt_DataUnit", "In unitate din :", DaPersKind::Date, "fr_InOut", "DataUnit"},
    {"DBck_CuPrZiLuc", "Cu prima zi lucr. :", DaPersKind::Check, "fr_InOut", "CuPrZiLuc"},
    {"DBcb_perAnga", "Pe durata :", DaPersKind::Combo, "fr_InOut", "TipPerAnga"},
    {"TxDt_DataDurDet", "Pana la :", DaPersKind::Date, "fr_InOut", "DataDurDet"},
    {"DBtx_LuniIntrer", "Luni intrerupere :", DaPersKind::Text, "fr_InOut", "LuniIntrer"},
    {"TxDt_DataDemisie", "Data demisiei :", DaPersKind::Date, "fr_InOut", "DataDemisie"},
    {"DBck_Plecat", "Plecat din unitate :", DaPersKind::Check, "fr_InOut", "Plecat"},
    {"txDt_DataPlec", "Cu data :", DaPersKind::Date, "fr_InOut", "DataPlec"},
    {"DBtx_Plecat(0)", "Cf. artic. :", DaPersKind::Text, "fr_InOut", "ArtPlec"},
    {"DBtx_Plecat(1)", "Litera :", DaPersKind::Text, "fr_InOut", "LitPlec"},
    {"DBtx_Plecat(2)", "Alin. :", DaPersKind::Text, "fr_InOut", "AliPlec"},
    {"DBtx_CFplec", "C.F. plecare :", DaPersKind::Text, "fr_InOut", "CFplec"},
    {"DBtx_Plecat(3)", "Observatii :", DaPersKind::Text, "fr_InOut", "ObsPlec"},
    {"TxDt_DataConfirm", "Data confirmarii :", DaPersKind::Date, "fr_InOut", "DataConfirmare"},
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

// The widget of a control that takes the focus and the typing.
QWidget* DaPersEditorOf(QWidget* control);

}  // namespace corvalt::staff
