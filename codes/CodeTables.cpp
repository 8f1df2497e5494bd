/*
 * Builds the code-table descriptors once from literals and serves them read-only, either as the
 * whole list or one at a time by short name. The list is filled on the first request: make() turns
 * positional arguments into the fields nearly every table shares, and build() then sets the few
 * fields in which a table departs from the struct's defaults. Later requests get references into
 * that same list, which nothing here changes again. Month table names are the exception to this
 * precomputation, as they are worked out at each call.
 */
#include "codes/CodeTables.h"

#include "platform/value/Error.h"
#include "shell/DBUtils.h"

namespace corvalt::codes {

QString CodeTable::monthTable() const {
    // Worked out on each call and not stored in the descriptor: the prefix depends on whether an
    // archived month is being consulted, which can change while the program runs, whereas the
    // descriptor is built once.
    return DBUtils::MonthTable(table);
}

QString CodeTable::monthUseTable() const {
    // The personal records: the working table, or the archive rows of the month consulted.
    return DBUtils::MonthTable(useTable);
}

namespace {

// Filled by brace lists in build(), so the values are matched by position alone. Every member is a
// const char*, and two texts swapped in such a list would still compile and show up only in the
// messages.
struct Texts {
    const char* subjectNoun;  // the blocked message's subject
    const char* phrase;       // " nu poate fi sters ..." / " ... stearsa ..."
    const char* advice;
    const char* object;
    const char* cancelled;
    const char* deleted;
    const char* error;
};

// Copies the literals into a descriptor and derives the texts that follow a pattern. Most
// parameters are neighbours of the same type, so the compiler does not notice swapped arguments;
// compare a new call with an existing one position by position. Fields not assigned here, such as
// the box styles, wideCode and pickerNameWidth, keep the defaults of the struct until build()
// changes them.
CodeTable make(const char* shortName, const char* table, const char* suffix, const char* alias,
               const char* caption, const char* actionId, const char* loading, int codeDigits, int nameLength,
               const char* useTable, const char* useColumn, const char* noun, const char* readError,
               const char* readAbbrev, const Texts& t, const char* saveNoun, const char* pickerCaption,
               int ccodDigits, int pickerCodeWidth, int pickerMinWidth) {
    CodeTable c;
    c.shortName = QLatin1String(shortName);
    c.table = QLatin1String(table);
    // The suffix is a parameter of its own because it need not equal the short name: BenD passes
    // "Bene" and gets Cod_Bene and Den_Bene, CodD passes "Dato" and gets Cod_Dato and Den_Dato.
    c.keyColumn = QStringLiteral("Cod_") + QLatin1String(suffix);
    c.nameColumn = QStringLiteral("Den_") + QLatin1String(suffix);
    c.alias = QLatin1String(alias);
    c.caption = QLatin1String(caption);
    c.actionId = QLatin1String(actionId);
    c.loadingText = QLatin1String(loading);
    // The loading text must be a genitive that fits between the two words: "functiilor" gives
    // "Macheta functiilor incarcata". A table whose loaded text differs has to overwrite the field
    // after make().
    c.loadedText = QStringLiteral("Macheta ") + QLatin1String(loading) + QStringLiteral(" incarcata");
    c.codeDigits = codeDigits;
    c.nameLength = nameLength;
    c.useTable = QLatin1String(useTable);
    c.useColumn = QLatin1String(useColumn);
    // Derived from the table name so that the two cannot disagree. It comes out true for CAsS,
    // Spec and Mese, and false for the tables checked against Corvalt, Datorii or Extensii.
    c.personBased = c.useTable == QLatin1String("Person");
    c.invalidDetail =
        QStringLiteral("Codul ") + QLatin1String(noun) + QStringLiteral(" trebuie sa fie numeric, >=0 ...");
    c.readError = QLatin1String(readError);
    c.readAbbrev = QLatin1String(readAbbrev);
    c.blockedSubject = QLatin1String(t.subjectNoun);
    c.blockedPhrase = QLatin1String(t.phrase);
    c.blockedAdvice = QLatin1String(t.advice);
    c.deleteObject = QLatin1String(t.object);
    c.cancelledText = QLatin1String(t.cancelled);
    c.deletedText = QLatin1String(t.deleted);
    c.deleteError = QLatin1String(t.error);
    // Uses c.shortName, so it must come after that field is set at the top; with Func it gives
    // "Eroare Ofrm_NFunc::DelFunc".
    c.deleteLog = QStringLiteral("Eroare Ofrm_N") + c.shortName + QStringLiteral("::Del") + c.shortName;
    c.saveNoun = QLatin1String(saveNoun);
    c.pickerCaption = QLatin1String(pickerCaption);
    c.ccodDigits = ccodDigits;
    c.pickerCodeWidth = pickerCodeWidth;
    c.pickerMinWidth = pickerMinWidth;
    return c;
}

// Two forms because the participle agrees with the noun in the subject: "Locul de munca" takes
// sters, "Functia" takes stearsa. A new table has to pick the form that suits its subject.
const char* const kSters = " nu poate fi sters intrucat are legaturi ...";
const char* const kStearsa = " nu poate fi stearsa intrucat are legaturi ...";

// The order of the push_back calls is the order callers of AllCodeTables() see. Tables with
// several departures are prepared in a local variable and copied in at the end, so a field set on
// the local after its push_back would be lost.
std::vector<CodeTable> build() {
    std::vector<CodeTable> all;
    CodeTable locm = make("LocM", "LocMunca", "LocM", "LM", " Locuri de munca", "idLocMunca",
                          "locurilor de munca", 5, 128, "Corvalt", "Cod_LocM", "locului de munca",
                          "Eroare la obtinerea recordset-ului Locuri de munca ...", "LocM",
                          {"Locul de munca Cod : ", kSters,
                           "Pentru a-l putea sterge nu trebuie sa fie angajati la acest loc de munca.",
                           "stergeti locul de munca : ", "Ati renuntat la stergerea locului de munca ...",
                           "Locul de munca a fost sters ...", "Eroare stergere loc munca ..."},
                          "locului de munca", " Rezumat locuri de munca", 5, 750, 6000);
    // Five digits allow codes up to 99999, beyond the 32767 a signed 16-bit number holds. The
    // four-digit tables stop at 9999 and can keep the default.
    locm.wideCode = true;
    locm.proposesNextCode = true;
    locm.centred = false;
    locm.deleteBox = BoxStyle::OneTextCrLf;
    // Empty means that no debug line is written on activation. The struct's default is a non-empty
    // context, so it has to be cleared explicitly.
    locm.activateContext.clear();
    locm.logsWrites = true;
    locm.addFocusesName = true;
    all.push_back(locm);

    CodeTable func = make(
        "Func", "Functii", "Func", "Fu", " Functii", "idFunctii", "functiilor", 4, 100, "Corvalt", "Cod_Func",
        "functiei", "Eroare la obtinerea recordset-ului Functii ...", "Func",
        {"Functia Cod : ", kStearsa, "Pentru a o putea sterge nu trebuie sa fie angajati la aceasta functie.",
         "stergeti functia : ", "Ati renuntat la stergerea functiei ...", "Functia a fost stearsa ...",
         "Eroare la stergerea functiei ..."},
        "functiei", " Rezumat functii", 4, 0, 5000);
    // The picker code width of 0 passed above hides the CCod column, so the functions picker shows
    // names without their padded codes.
    func.proposesNextCode = true;
    func.centred = false;
    func.checkBox = BoxStyle::OneTextCrLf;
    func.deleteBox = BoxStyle::OneTextCrLf;
    func.activateContext.clear();
    func.logsCodeRead = true;
    func.logsWrites = true;
    func.readErrorLoggedOnly = true;
    func.addKeepsCode = true;
    func.addFocusesName = true;
    func.nextCodeErrorUnbracketed = true;
    // The default text of this field speaks of LocMunca, so each other table that proposes a next
    // code, here Func and CodD, needs its own wording.
    func.nextCodeError = QStringLiteral("Eroare la obtinerea codului pt. noua functie.");
    all.push_back(func);

    all.push_back(make(
        "BenD", "BenDat", "Bene", "BD", " Beneficiari de datorii", "idBenDat", "beneficiarilor de datorii", 4,
        30, "Datorii", "Cod_Bene", "beneficiarului", "Eroare la obtinerea recordset-ului BenDat ...", "BenD",
        {"Beneficiarul de datorie Cod : ", kSters,
         "Pentru a-l putea sterge nu trebuie sa fie angajati la acest beneficiar.",
         "stergeti beneficiarul de datorie : ", "Ati renuntat la stergerea beneficiarului de datorie ...",
         "Beneficiarul de datorie a fost sters ...", "Eroare stergere beneficiarul datorie ..."},
        "beneficiarului de datorie", " Rezumat beneficiari de datorii", 4, 650, 6000));

    CodeTable codd =
        make("CodD", "CodDat", "Dato", "CD", " Tipuri de datorii", "idCodDat", "tipurilor de datorii", 4, 30,
             "Datorii", "Cod_Dato", "datoriei", "Eroare la obtinerea recordset-ului CodDat ...", "CodD",
             {"Tipul de datorie Cod : ", kSters,
              "Pentru a-l putea sterge nu trebuie sa fie angajati la aceasta datorie.",
              "stergeti tipul de datorie : ", "Ati renuntat la stergerea tipului de datorie ...",
              "Tipul de datorie a fost sters ...", "Eroare stergere tip datorie ..."},
             "tipului de datorie", " Rezumat tipuri de datorii", 4, 650, 6000);
    codd.proposesNextCode = true;
    // The chain sets all three boxes to the one-text form joined by CR CR. A box left out would
    // stay TwoPart, as the check and save boxes of LocM do.
    codd.checkBox = codd.deleteBox = codd.saveBox = BoxStyle::OneTextCrCr;
    codd.invalidCodeWarns = true;
    codd.addKeepsCode = true;
    codd.nextCodeError = QStringLiteral("Eroare la obtinerea codului pt. noua datorie.");
    all.push_back(codd);

    // Shows why the in-use column is passed separately and not built from the suffix: the key
    // column here is Cod_CoPl, while the rows of Extensii refer to it through a column named CoSF.
    all.push_back(make(
        "CoSF", "CoPlata", "CoPl", "CP", " Comisii plata", "idComisiiPlata", "com. pl. / s. fin.", 3, 50,
        "Extensii", "CoSF", "CP/SF", "Eroare la obtinerea recordset-ului CoSF ...", "CoSF",
        {"CP/SF Cod : ", kStearsa, "Pentru a o putea sterge nu trebuie sa fie angajati la aceasta CP/SF.",
         "stergeti CP/SF : ", "Ati renuntat la stergerea CP/SF ...", "CP/SF a fost stearsa ...",
         "Eroare stergere CP/SF ..."},
        "CP/SF", " Rezumat comisii plata", 3, 550, 6000));
    // back() is the entry pushed just before, so these lines must stay directly behind their
    // push_back; another entry put in between would receive the settings instead.
    all.back().pickerNameWidth = 4500;
    all.back().logsPickedCode = true;

    all.push_back(
        make("FCon", "FuncCon", "FCon", "FC", " Functii de conducere", "idFuncCond",
             "functiilor de conducere", 4, 30, "Extensii", "Cod_FCon", "functiei de conducere",
             "Eroare la obtinerea recordset-ului FCon ...", "FCon",
             {"Functia de conducere Cod : ", kStearsa,
              "Pentru a o putea sterge nu trebuie sa fie angajati la aceasta functie de conducere.",
              "stergeti functia de conducere : ", "Ati renuntat la stergerea functiei de conducere ...",
              "Functia de conducere a fost stearsa ...", "Eroare stergere functie de conducere ..."},
             "functii de conducere", " Rezumat functii de conducere", 4, 650, 5000));
    all.back().logsPickedCode = true;

    CodeTable locf = make(
        "LocF", "LocFunc", "LocF", "LF", " Locuri pt. functii", "idLocFunc", "locurilor pt. functii", 4, 128,
        "Extensii", "Cod_LocF", "locului pt. functii", "Eroare la obtinerea recordset-ului LocF ...", "LocF",
        {"Loc pt. functii Cod : ", kSters,
         "Pentru a-l putea sterge nu trebuie sa fie angajati la acest loc pt. functii.",
         "stergeti locul pt. functii : ", "Ati renuntat la stergerea locului pt. functii ...",
         "Locul pt. functii a fost sters ...", "Eroare stergere loc pt. functii ..."},
        "locului pt. functii", " Rezumat locuri pt. functii", 4, 650, 5000);
    locf.checkBox = locf.deleteBox = locf.saveBox = BoxStyle::OneTextCrCr;
    locf.invalidCodeWarns = true;
    all.push_back(locf);

    CodeTable acti = make("Acti", "Activitati", "Acti", "Ac", " Activitati", "idActivit", "activitatilor", 4,
                          50, "Extensii", "Cod_Acti", "activitatii",
                          "Eroare la obtinerea recordset-ului Activitati ...", "Acti",
                          {"Activitatea Cod : ", kStearsa,
                           "Pentru a o putea sterge nu trebuie sa fie angajati la aceasta activitate.",
                           "stergeti activitatea : ", "Ati renuntat la stergerea activitatii ...",
                           "Activitatea a fost stearsa ...", "Eroare stergerea activitatii ..."},
                          "activitatii", " Rezumat activitati", 4, 650, 5000);
    acti.checkBox = acti.deleteBox = acti.saveBox = BoxStyle::OneTextCrCr;
    all.push_back(acti);

    // The two code widths are independent: codeDigits is 2, while ccodDigits is 4, so the picker
    // shows code 7 as 0007. The in-use test goes to Person, and the advice text accordingly speaks
    // of persons and not of employees.
    all.push_back(
        make("CAsS", "CaseAsS", "CAsS", "CS", " Case Sanatate", "idCaseAsS", "caselor de sanatate", 2, 20,
             "Person", "CodCasaSan", "casei de sanatate", "Eroare la obtinerea recordset-ului CaseAsS ...",
             "CaseAsS",
             {"CAsS Cod : ", kStearsa, "Pentru a o putea sterge nu trebuie sa fie persoane la aceasta CAsS.",
              "stergeti CAsS : ", "Ati renuntat la stergerea casei de sanatate ...",
              "Casa de sanatate a fost stearsa ...", "Eroare stergere casa de sanatate ..."},
             "CAsS", " Rezumat Case Sanatate", 4, 650, 5000));

    all.push_back(make("Spec", "Specializari", "Spec", "Sp", " Specialitati", "idSpecialitati",
                       "specializarilor", 4, 30, "Person", "Cod_Spec", "specialitatii",
                       "Eroare la obtinerea recordset-ului Specialitati ...", "Spec",
                       {"Specialitatea Cod : ", kStearsa,
                        "Pentru a o putea sterge nu trebuie sa fie persoane la aceasta specialitate.",
                        "stergeti specialitatea : ", "Ati renuntat la stergerea specialitatii ...",
                        "Specialitatea a fost stearsa ...", "Eroare stergere specialitate ..."},
                       "specialitatii", " Rezumat specializari", 4, 550, 5000));
    // Replaces the derived text, which would have read "Macheta specializarilor incarcata" because
    // the loading text uses the other noun.
    all.back().loadedText = QStringLiteral("Macheta specialitatilor incarcata");

    CodeTable mese = make(
        "Mese", "Meserii", "Mese", "Me", " Meserii", "idMeserii", "meseriilor", 6, 30, "Person", "Cod_Mese",
        "meseriei", "Eroare la obtinerea recordset-ului Meserii ...", "Mese",
        {"Meseria Cod : ", kStearsa, "Pentru a o putea sterge nu trebuie sa fie persoane la aceasta meserie.",
         "stergeti meseria : ", "Ati renuntat la stergerea meseriei ...", "Meseria a fost stearsa ...",
         "Eroare stergere meserie ..."},
        "meseriei", " Rezumat meserii", 6, 750, 5000);
    mese.wideCode = true;
    // Differs from the struct's default only in the capital A of Activate. The two spellings are
    // distinct strings to anything that filters or compares log contexts.
    mese.activateContext = QStringLiteral("ZorvexActivateWindowX");
    all.push_back(mese);

    all.push_back(make("SSec", "SSectii", "SSec", "SS", " Subsectii", "idSubSectii", "subsectiilor", 4, 30,
                       "Extensii", "Cod_SSec", "subsectiei",
                       "Eroare la obtinerea recordset-ului Subsectii ...", "SSec",
                       {"Subsectia Cod : ", kStearsa,
                        "Pentru a o putea sterge nu trebuie sa fie angajati la aceasta subsectie.",
                        "stergeti subsectia : ", "Ati renuntat la stergerea subsectiei ...",
                        "Subsectia a fost stearsa ...", "Eroare stergere subsectie ..."},
                       "subsectiei", " Rezumat subsectii", 4, 650, 5000));
    return all;
}

}  // namespace

const std::vector<CodeTable>& AllCodeTables() {
    // A function-local static is built on first use, after which every call returns the same
    // vector. Being const it never reallocates, so references to its elements stay valid until the
    // program's static objects are destroyed.
    static const std::vector<CodeTable> all = build();
    return all;
}

const CodeTable& CodeTableOf(const QString& shortName) {
    // A linear search is enough for so short a list. The comparison is case-sensitive: "LocM" is
    // found, "locm" raises the error below. The returned reference points into the shared list and
    // is not a copy.
    for (const CodeTable& c : AllCodeTables())
        if (c.shortName == shortName) return c;
    throw corvalt::Error(5, QStringLiteral("codes::CodeTableOf"),
                         QStringLiteral("Unknown code table ") + shortName);
}

}  // namespace corvalt::codes
