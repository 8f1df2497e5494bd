// The control table of the supplementary personal-data window and the frames built
// from it: each control's name, caption, kind, frame and the pPerson column it shows,
// the frames with their captions, the banks with the IBAN group the save checks, and
// the items of the window's lists.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

#include "shell/ControlRows.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace corvalt::staff {

using shell::ControlKind;
using shell::ControlRow;

// Each control: its name, caption, kind, frame (the row's group) and the pPerson
// column it shows.
// clang-format off
inline constexpr ControlRow kDaSupliControls[] = {
    {"DBtx_Marca", "Marca :", ControlKind::Text, "fr_IdAng", "Marca"},
    {"DBtx_Nume(0)", "Nume :", ControlKind::Text, "fr_IdAng", "Nume"},
    {"DBtx_Nume(1)", "Prenume :", ControlKind::Text, "fr_IdAng", "Prenume"},
    {"DBtx_CNP", "CNP :", ControlKind::Text, "fr_IdAng", "CNP"},
    {"DBtx_Ind", "Indice :", ControlKind::Text, "fr_IdAng", "Ind"},
    {"DBcb_Mese", "Meseria :", ControlKind::Combo, "fr_IdAng", "Cod_Mese"},
    {"DBtx_CarMun(0)", "Carte de munca seria :", ControlKind::Text, "fr_CM", "CMSer"},
    {"DBtx_CarMun(1)", "Numar :", ControlKind::Text, "fr_CM", "CMNr"},
    {"TxDt_DataCM", "Eliberata la :", ControlKind::Date, "fr_CM", "CMdin"},
    {"DBtx_NrContr", "Contract de munca nr. :", ControlKind::Text, "fr_CM", "NrContrM"},
    {"TxDt_DataContr", "din :", ControlKind::Date, "fr_CM", "ContrMdin"},
    {"DBcb_StaCiv", "Stare civila :", ControlKind::Combo, "fr_Pers", "StareCivila"},
    {"DBtx_Natio", "Nationalitate :", ControlKind::Text, "fr_Pers", "Natio"},
    {"DBck_Handic", "Cu handicap :", ControlKind::Check, "fr_Pers", "Handic"},
    {"DBtx_NrCop", "Nr. copii :", ControlKind::Text, "fr_Pers", "NrCop"},
    {"DBtx_Talie", "Talie :", ControlKind::Text, "fr_Pers", "EPTalie"},
    {"DBtx_Pantof", "Nr. pantof :", ControlKind::Text, "fr_Pers", "EPPantof"},
    {"DBcb_GrSang", "Grupa sanguina :", ControlKind::Combo, "fr_Pers", "GrSang"},
    {"DBcb_Rh", "Rh :", ControlKind::Combo, "fr_Pers", "Rh"},
    {"DBcb_CAsS", "Casa de sanatate :", ControlKind::Combo, "fr_Pers", "CodCasaSan"},
    {"DBtx_Competente(0)", "Competente 1 :", ControlKind::Text, "fr_Comp", "Competente1"},
    {"DBtx_Competente(1)", "Competente 2 :", ControlKind::Text, "fr_Comp", "Competente2"},
    {"DBtx_Competente(2)", "Competente 3 :", ControlKind::Text, "fr_Comp", "Competente3"},
    {"DBtx_Competente(3)", "Competente 4 :", ControlKind::Text, "fr_Comp", "Competente4"},
    {"DBtx_Cont", "Cont personal (IBAN) :", ControlKind::Text, "fr_Banca", "ContPers"},
    {"DBcb_Banca", "Banca :", ControlKind::Combo, "fr_Banca", "CodBanca"},
    {"DBtx_ContTicheteMasa", "Cont card tichete de masa :", ControlKind::Text, "fr_Banca", "ContTicheteMasa"},
    {"DBcb_TipActIdITM", "Tip act de identitate :", ControlKind::Combo, "Fr_Itm", "AI_DocStrain"},
    {"DBtx_AISNstrain", "Serie si numar act :", ControlKind::Text, "Fr_Itm", "AI_SNStrain"},
    {"DBtx_PerMcaStrain", "Permis de munca :", ControlKind::Text, "Fr_Itm", "PermMcaStr"},
    {"DBtx_Ment", "Mentiuni :", ControlKind::Text, "Fr_Itm", "Mentiuni"},
    {"txDt_DataOpITM", "Data operarii si validarii datelor pentru salariat :", ControlKind::Date, "Fr_Itm", "DataOpITM"},
    {"DBcb_TipOpITM", "Tip operatie :", ControlKind::Combo, "Fr_Itm", "TipOpITM"},
    {"DBcb_Studii", "Nivel studii :", ControlKind::Combo, "fr_Studii", "CodStudii"},
    {"DBtx_Studii", "Ultimele studii :", ControlKind::Text, "fr_Studii", "UltStudii"},
    {"DBcb_Spec", "Specializare :", ControlKind::Combo, "fr_Studii", "Cod_Spec"},
    {"DBcb_Spec2", "Specializare 2 :", ControlKind::Combo, "fr_Studii", "Cod_Spec2"},
};
inline constexpr std::pair<const char*, const char*> kDaSupliFrames[] = {
    {"fr_IdAng", " Identificatori "}, {"fr_CM", " Carte de munca si contract "},
    {"fr_Pers", " Date personale "}, {"fr_Comp", " Competente "}, {"fr_Banca", " Cont bancar "},
    {"Fr_Itm", " Date suplimentare pentru ITM "}, {"fr_Studii", " Studii "}};

// The banks, with the code the second group of an IBAN shows for those the save checks.
struct DaSupliBank {
    int code;
    const char* name;
    const char* iban;
    const char* label;  // the bank as the question names it
};
inline constexpr DaSupliBank kDaSupliBanks[] = {
    {0, "Fara", nullptr, nullptr},           {1, "Banc Post", nullptr, nullptr},
    {2, "B.C.R.", "RNCB", "BCR"},            {3, "Raiffeissen", "RZBL", "Raiffeissen"},
    {4, "MIND", nullptr, nullptr},           {5, "Finans Bank", nullptr, nullptr},
    {6, "Ing Bank", "INGB", "ING"},          {7, "Banca Tiriac", nullptr, nullptr},
    {8, "B.R.D.", "BRDE", "BRD"},            {9, "RBS Romania", nullptr, nullptr},
    {10, "Unicredit Bank", "BACX", "Unicredit"}, {11, "Banca Transilvania", "BTRL", "Banca Transilvania"},
    {12, "Alpha Bank", "BUCU", "Alpha bank"}, {13, "Leumi", nullptr, nullptr},
    {14, "Romexterra", nullptr, nullptr},    {15, "Garanti", nullptr, nullptr},
    {16, "Millenium", nullptr, nullptr},     {17, "SanPaolo", "WBAN", "SanPaolo"},
    {18, "CEC Bank", "CECE", "CEC"},         {19, "Banca Romaneasca", "BRMA", "Banca Romaneasca"},
    {20, "OTP", nullptr, nullptr},           {21, "Patria bank", nullptr, nullptr},
    {22, "Libra Bank", nullptr, nullptr},    {23, "First Bank", nullptr, nullptr},
    {88, "BRD VISA", nullptr, nullptr},      {255, "Alta", nullptr, nullptr},
};
// clang-format on

inline constexpr const char* kStaCiv = "-;0-Necasatarit;1-Casatorit";
inline constexpr const char* kStudii =
    "0-Fara (ISCED 0);5-Primare (ISCED 1);10-Gimnaziale (ISCED 2);15-Meserii (ISCED 3);20-Liceale (ISCED 3);"
    "25-Postliceale (ISCED 4);26-Inv de scurta durata (ISCED 5);30-Superioare (ISCED 6);"
    "35-Postuniversitare/Master (ISCED 7);40-Perfectionare/Doctorat (ISCED 8)";
inline constexpr const char* kGrSang = "0-Nec.;1-01;2-A2;3-B3;4-AB4;5-AB5";
inline constexpr const char* kRh = "0-Nec.;1-(+);2-(-)";
inline constexpr const char* kTipAct =
    "0-Carte de identitate;1-Buletin de identitate;2-Pasaport;3-Foaie de identitate;4-Alt document";
inline constexpr const char* kTipOp = "-;A-Adaugare;M-Modificare;C-Corectie";
inline constexpr const char* kNiv =
    "0-Fara;5-Primare;10-Gimnaziale;15-Meserii;20-Liceale;25-Postliceale;30-Superioare;35-Postuniversitare;"
    "40-Perfectionare";

// The banks as the bank list's items.
QString DaSupliBankList();

// The frames and controls built from the table.
struct DaSupliFrames {
    QMap<QString, QGroupBox*> frames;
    QStringList order;
    QMap<QString, QStringList> frameControls;
    QMap<QString, QWidget*> controls;
    QMap<QString, QLabel*> captions;
    QLabel* lunAn = nullptr;  // the working month, at the top of the identifiers
};

// Builds the frames and, into them, the controls of the table, each on a row with
// its caption; the frames are left for the window to place.
DaSupliFrames BuildDaSupliFrames(QWidget* window);

}  // namespace corvalt::staff
