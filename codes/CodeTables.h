// The unit's twelve monthly code tables as one descriptor each: the table and its
// columns, the window that keeps it and its picker, the host action that opens
// the window, the texts of its messages and the employee table whose rows must
// not refer to a code before it may be deleted.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::codes {

// How a window shows a kind of message: the program's own box with a main text
// and a detail, or the host's box with one text joining them by CR LF or CR CR.
enum class BoxStyle { TwoPart, OneTextCrLf, OneTextCrCr };

struct CodeTable {
    QString shortName;      // "LocM"
    QString table;          // base name without "p"/"pArh": "LocMunca"
    QString keyColumn;      // "Cod_LocM"
    QString nameColumn;     // "Den_LocM"
    QString alias;          // the picker's table alias: "LM"
    QString caption;        // " Locuri de munca"
    QString actionId;       // "idLocMunca"
    QString loadingText;    // "locurilor de munca" (status line while loading)
    QString loadedText;     // "Macheta locurilor de munca incarcata"
    bool wideCode = false;  // 32-bit code (work places, trades), else 16-bit
    int codeDigits = 4;
    int nameLength = 30;
    bool proposesNextCode = false;
    // The window's own habits: the context of its debug line on activation (none
    // when empty), the statements it logs (the read of one code; the save and the
    // delete), the exclamation icon of the invalid-code box, a read error only
    // logged, the code kept and the name focused for a new row, the error text of
    // the next code ("::" + description + "]" instead of "::[" ...), and the
    // picked code logged.
    QString activateContext = QStringLiteral("ZorvexactivateWindowX");
    bool logsCodeRead = false;
    bool logsWrites = false;
    bool invalidCodeWarns = false;
    bool readErrorLoggedOnly = false;
    bool addKeepsCode = false;
    bool addFocusesName = false;
    bool nextCodeErrorUnbracketed = false;
    QString nextCodeError = QStringLiteral("Eroare la obtinerea codului de LocMunca.");
    bool logsPickedCode = false;
    bool centred = true;
    BoxStyle checkBox = BoxStyle::TwoPart;
    BoxStyle deleteBox = BoxStyle::TwoPart;
    BoxStyle saveBox = BoxStyle::TwoPart;
    // The delete's in-use test: the month table (base name) and its column;
    // personBased: the personal records of the unit (pPerson; pArhPerson of the month consulted).
    QString useTable;
    QString useColumn;
    bool personBased = false;
    QString invalidDetail;   // "Codul locului de munca trebuie sa fie numeric, >=0 ..."
    QString readError;       // "Eroare la obtinerea recordset-ului Locuri de munca ..."
    QString readAbbrev;      // "LocM" ("CaseAsS" for the houses)
    QString blockedSubject;  // "Locul de munca Cod : "
    QString blockedPhrase;   // " nu poate fi sters intrucat are legaturi ..."
    QString blockedAdvice;
    QString deleteObject;  // "stergeti locul de munca : "
    QString cancelledText;
    QString deletedText;
    QString deleteError;
    QString deleteLog;  // "Eroare Ofrm_NLocM::DelLocM"
    QString saveNoun;   // "locului de munca"
    // The picker.
    QString pickerCaption;  // " Rezumat locuri de munca"
    int ccodDigits = 4;     // width of the zero-padded code text CCod
    int pickerNameWidth = 3500;
    int pickerCodeWidth = 650;  // 0: CCod hidden
    int pickerMinWidth = 5000;

    QString windowClass() const { return QStringLiteral("frmC_N") + shortName; }
    QString pickerClass() const { return QStringLiteral("frmC_Rez") + shortName; }
    // "p" + "Arh" while an archived month is consulted + the base name.
    QString monthTable() const;
    QString monthUseTable() const;
};

// The twelve, in the order of the windows' table.
const std::vector<CodeTable>& AllCodeTables();
// By short name ("LocM"); a name not known raises.
const CodeTable& CodeTableOf(const QString& shortName);

}  // namespace corvalt::codes
