/*
 * Supplies the program's menu as a flat list built from a fixed table. Each row names its parent
 * by id, which makes the tree, and its place in the table decides its numeric code. The list is
 * made on the first call and then shared read-only by all callers.
 */
#include "platform/host/WorkspaceMenu.h"

namespace corvalt::host {

namespace {

// Windows test rights 6 (bits 2 and 4); lists and month operations 10 (bits 2 and 8).
constexpr int32_t kWindow = 6;
// Both masks share bit 2 and differ in the other: 6 is 2 + 4, 10 is 2 + 8. The mask follows the
// kind of entry, not its parent: idAdev sits under idListe yet takes kWindow, while idInitLuna
// under idLuna takes kList.
constexpr int32_t kList = 10;

struct Row {
    const char* id;
    const char* caption;
    // The id of the group that holds this row, or empty at the top level. Nothing here checks it,
    // so a misspelt id would pass into the list as it is.
    const char* parent;
    // Zero is also what marks a row as a group in build, so an entry that opens something needs a
    // nonzero value.
    int32_t rights;  // 0: a group
};

// Row order matters: inserting, removing or moving a row changes the codes of the rows after it.
// Groups stand before their children, so a reader going from top to bottom has met a parent before
// it is named. Nesting reaches three levels, as in idOperatii, idDatorii, idDatoAnga.
const Row kRows[] = {
    {"idOperatii", "Operatii", "", 0},
    {"idDaPers", "Date personale", "idOperatii", kWindow},
    {"idDaSal", "Date de salarizare", "idOperatii", kWindow},
    {"idPontaj", "Pontaj lunar", "idOperatii", kWindow},
    {"idPontZil", "Pontaj zilnic", "idOperatii", kWindow},
    {"idPontEl", "Pontaj electronic", "idOperatii", kWindow},
    {"idFoiBoala", "Foi de boala", "idOperatii", kWindow},
    {"idConced", "Concedii", "idOperatii", kWindow},
    {"idAvaPrem", "Avansuri si prime", "idOperatii", kWindow},
    {"idAlteSume", "Alte sume", "idOperatii", kWindow},
    {"idCompIndx", "Compensare-indexare", "idOperatii", kWindow},
    {"idDatorii", "Datorii si retineri", "idOperatii", 0},
    {"idDatoAnga", "Datorii si retineri la angajati", "idDatorii", kWindow},
    {"idCodDat", "Coduri de datorii", "idDatorii", kWindow},
    {"idBenDat", "Beneficiari de datorii", "idDatorii", kWindow},
    {"idRealiz", "Realizari", "idOperatii", kWindow},
    {"idRealSF", "Intretinere pe activitati", "idOperatii", kWindow},
    {"idImpSAP", "Import realizari SAP", "idOperatii", kWindow},
    {"idFisaSal", "Fisa de salarizare", "idOperatii", kWindow},
    {"idRecaSal", "Recalcul salarii", "idOperatii", kWindow},
    {"idContrSuspendate", "Contracte suspendate", "idOperatii", kWindow},
    {"idRute", "Rute de transport", "idOperatii", kWindow},

    {"idListe", "Liste", "", 0},
    {"idLsSal", "Liste de salarizare", "idListe", kList},
    {"idLsPontaj", "Liste de pontaj", "idListe", kList},
    {"idLsPers", "Liste de personal", "idListe", kList},
    {"idLsDato", "Liste de datorii si retineri", "idListe", kList},
    {"idLsPart", "Liste particulare", "idListe", kList},
    {"idLsStruct", "Liste de structuri", "idListe", kList},
    {"idLsStatis", "Liste statistice", "idListe", kList},
    {"idLsDive", "Liste diverse", "idListe", kList},
    {"idAdev", "Adeverinte", "idListe", kWindow},
    {"idDeclaratii", "Declaratii", "idListe", 0},
    {"idDeclCAS", "Declaratia CAS", "idDeclaratii", kWindow},
    {"idCasSoTeh", "Declaratia CAS pentru somaj tehnic", "idDeclaratii", kWindow},
    {"idDeclSom", "Declaratia de somaj", "idDeclaratii", kWindow},
    {"idDeclAss", "Declaratia de asigurari de sanatate", "idDeclaratii", kWindow},
    {"idDeclITM", "Declaratia ITM", "idDeclaratii", kWindow},

    {"idSpecial", "Special", "", 0},
    {"idStructuri", "Structuri", "idSpecial", 0},
    {"idLocMunca", "Locuri de munca", "idStructuri", kWindow},
    {"idFunctii", "Functii", "idStructuri", kWindow},
    {"idMeserii", "Meserii", "idStructuri", kWindow},
    {"idSpecialitati", "Specialitati", "idStructuri", kWindow},
    {"idLocFunc", "Locuri pe functii", "idStructuri", kWindow},
    {"idFuncCond", "Functii de conducere", "idStructuri", kWindow},
    {"idActivit", "Activitati", "idStructuri", kWindow},
    {"idSubSectii", "Subsectii", "idStructuri", kWindow},
    {"idCaseAsS", "Case de asigurari de sanatate", "idStructuri", kWindow},
    {"idComisiiPlata", "Comisii de plata", "idStructuri", kWindow},
    {"idCodPont", "Coduri de pontaj", "idStructuri", kWindow},
    {"idConfigurare", "Configurare", "idSpecial", 0},
    {"idAngajator", "Date despre angajator", "idConfigurare", kWindow},
    {"idCfgPG", "Parametri generali", "idConfigurare", kWindow},
    {"idCfgPL", "Parametrii lunii", "idConfigurare", kWindow},
    {"idCfgSp", "Sporuri", "idConfigurare", kWindow},
    {"idCfgSBz", "Salarii de baza", "idConfigurare", kWindow},
    {"idTranse", "Transe", "idConfigurare", kWindow},
    {"idLuna", "Luna de lucru", "idSpecial", 0},
    {"idInitLuna", "Resetare luna", "idLuna", kList},
    {"idArhLuna", "Inchidere perioada", "idLuna", kList},
    {"idConsArh", "Consultare Arhiva", "idLuna", kList},
    {"idAlteUti", "Alte utilitati", "idSpecial", kWindow},
    {"idExporturi", "Export", "idSpecial", kWindow},
    {"idImport", "Import", "idSpecial", kWindow},
};

QList<MenuEntry> build() {
    QList<MenuEntry> out;
    // Groups use up codes too: idOperatii gets 1001, idDaPers 1002, and the group idDatorii,
    // twelfth in the table, 1012, so its first child idDatoAnga gets 1013.
    int32_t code = 1001;
    // The texts are read as Latin-1, one character per byte, which suits the plain ASCII captions;
    // a letter stored as several bytes would come out as several characters.
    for (const Row& r : kRows)
        out.append(MenuEntry{QString::fromLatin1(r.id), QString::fromLatin1(r.caption),
                             QString::fromLatin1(r.parent), code++, r.rights, r.rights == 0});
    return out;
}

}  // namespace

// The static is initialised once, even if threads make the first call together, and the reference
// stays valid until static objects are destroyed at exit.
const QList<MenuEntry>& WorkspaceMenu() {
    static const QList<MenuEntry> menu = build();
    return menu;
}

}  // namespace corvalt::host
