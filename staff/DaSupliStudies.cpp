/*
 * Serves the grid of an employee's studies, from the query to the save. Statement() selects the
 * rows, and Lay() expects a record set with exactly those column names, to which it gives
 * captions, widths and defaults. CheckCell() judges and tidies one typed value, while CheckRow()
 * judges the row as a whole. Save() passes the row on to the shared watched save. No state is kept
 * here between calls.
 */
#include "staff/DaSupliStudies.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/SavedRows.h"
#include "staff/DaSupliLayout.h"
#include "staff/PersonValues.h"

namespace corvalt::staff::DaSupliStudies {

using corvalt::Value;
using namespace person;

QString Statement(const QString& marca) {
    return QStringLiteral(
               "SELECT Cod_Unit,StudId,Marca,Ord,Niv,SubGr,Scoala,NumeLung,DataAbs,Nota,Calif,"
               "NrDipl FROM pStudii WHERE Cod_Unit=") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") + marca +
           QStringLiteral(" ORDER BY Ord, DataAbs");
}

void Lay(stravon::DBRecordset& rcs, int32_t marca) {
    auto fields = rcs.Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    const auto width = [&](const char* n, int w) {
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(w)));
    };
    const auto upper = [&](const char* n) {
        f(n)->AddProperty(QStringLiteral("EditUppercase"), Value(true));
    };
    // The three key columns are hidden, so the clerk cannot fill them. The unit and employee
    // defaults below give a new row the same keys that Statement() filters by.
    for (const char* n : {"Cod_Unit", "StudId", "Marca"}) f(n)->setVisible(false);
    f("StudId")->setGenerated(1);  // the server gives it
    f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
    f("Marca")->setDefaultValue(Value(int32_t(marca)));
    f("Ord")->setFormatString(QStringLiteral("#0"));
    width("Ord", 450);
    f("Niv")->setCaption(QStringLiteral("Nivel"));
    f("Niv")->setStyle(stravon::DBFieldStyleChoice);
    f("Niv")->setStyleData(QLatin1String(kNiv));
    // Level 0 is the "0-Fara" item of kNiv, so a new row starts on a valid choice.
    f("Niv")->setDefaultValue(Value(int32_t(0)));
    width("Niv", 1800);
    f("SubGr")->setDefaultValue(Value(QStringLiteral("  ")));
    width("SubGr", 700);
    upper("SubGr");
    f("Scoala")->setCaption(QStringLiteral("Unitatea de invatamant"));
    width("Scoala", 3600);
    upper("Scoala");
    f("NumeLung")->setCaption(QStringLiteral("Profil / Detalii"));
    width("NumeLung", 8000);
    f("DataAbs")->setCaption(QStringLiteral("Data abs."));
    f("DataAbs")->setFormatString(QStringLiteral("dd/MM/yyyy"));
    width("DataAbs", 1100);
    f("Nota")->setFormatString(QStringLiteral("#0.00"));
    width("Nota", 600);
    f("Calif")->setCaption(QStringLiteral("Calificativ"));
    width("Calif", 1300);
    upper("Calif");
    f("NrDipl")->setCaption(QStringLiteral("Nr. diploma"));
    width("NrDipl", 1500);
}

// Stops at the first rule broken and returns whatever refuse returns, so the caller's function
// decides the outcome; it gets the message and the column at fault.
bool CheckRow(stravon::DBRecordset& rcs, const std::function<bool(const QString&, const char*)>& refuse) {
    const auto value = [&rcs](const char* n) { return rcs.Fields()->Item(QLatin1String(n))->Value(); };
    // Null and empty both read as empty text, and lengths are measured without surrounding blanks.
    const auto textOf = [&](const char* n) {
        const Value v = value(n);
        return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
    };
    const int ord = asInt(value("Ord"));
    if (ord <= 0)
        return refuse(QStringLiteral("Numarul de ordine trebuie sa fie pozitiv ... (1...99)"), "Ord");
    if (textOf("SubGr").size() > 2)
        return refuse(QStringLiteral("Subgrupa poate avea maxim 2 caractere ..."), "SubGr");
    if (textOf("NumeLung").size() > 120) {
        // The text is cut in the record set and the row is still refused this once. From 130
        // characters the first 120 remain, and the next check passes this rule.
        rcs.Fields()->Item(QStringLiteral("NumeLung"))->setValue(Value(textOf("NumeLung").left(120)));
        return refuse(QStringLiteral("Unitatea de invatamant poate avea maxim 120 caractere ..."),
                      "NumeLung");
    }
    Value date = value("DataAbs");
    if (!date.isNull() && !date.isEmpty() && OthersUtils::ValData(date, false)) {
        int y = 0, m = 0, d = 0;
        date.toDate().ymd(y, m, d);
        // Only the year is compared, with the working year: in 2024, 31/12/2024 passes and
        // 01/01/2025 is refused. An empty date, or one ValData() turns down, is not compared.
        if (y > GCf_A_s)
            return refuse(QStringLiteral("Data absolvirii nu poate fi mai mare ca data curenta"), "DataAbs");
    }
    const Value mark = value("Nota");
    const double nota = mark.isNull() || mark.isEmpty() ? 0.0 : mark.toDouble();
    if (nota < 0 || nota > 20)
        return refuse(QStringLiteral("Nota trebuie sa fie pozitiva intre 0.00 si 20.00 ..."), "Nota");
    if (textOf("Calif").size() > 10)
        return refuse(QStringLiteral("Calificativul poate avea maxim 10 caractere ..."), "Calif");
    if (textOf("NrDipl").size() > 12)
        return refuse(QStringLiteral("Numarul diplomei poate avea maxim 12 caractere ..."), "NrDipl");
    return true;
}

// Changes value in place and only ever sets cancel to true, so the caller must pass it in as
// false. Columns not named here pass untouched.
void CheckCell(const QString& field, Value& value, bool& cancel) {
    const auto is = [&field](const char* n) {
        return field.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    const auto numberOf = [&value]() {
        if (value.isNull() || value.isEmpty()) return 0.0;
        bool ok = false;
        const double d = value.toText().trimmed().toDouble(&ok);
        // Text that is not a number becomes -1, which lies below both ranges and so is refused by
        // the same test.
        return ok ? d : -1.0;
    };
    if (is("Ord")) {
        // A blank cell counts as 0, which is refused here because the order starts at 1; for the
        // mark below, 0 is accepted.
        const double n =
            value.isNull() || value.isEmpty() || value.toText().trimmed().isEmpty() ? 0.0 : numberOf();
        if (n < 1 || n > 99) {
            Host().messageBox(QStringLiteral("Numarul de ordine trebuie sa fie pozitiv (0 - 99) ..."), kTitle,
                              48);
            cancel = true;
        }
    } else if (is("Nota")) {
        const double n =
            value.isNull() || value.isEmpty() || value.toText().trimmed().isEmpty() ? 0.0 : numberOf();
        if (n < 0 || n > 20) {
            Host().messageBox(QStringLiteral("Nota trebuie sa fie pozitiva intre 0.00 si 20.00 ..."), kTitle,
                              48);
            cancel = true;
        }
    } else if (is("DataAbs")) {
        if (!OthersUtils::ValData(value, true)) cancel = true;
    } else if (is("SubGr") || is("Scoala") || is("Calif") || is("NrDipl")) {
        QString t = value.isNull() || value.isEmpty() ? QString() : value.toText().trimmed().toUpper();
        // A cleared text cell is given one space instead of an empty text.
        if (t.isEmpty()) t = QStringLiteral(" ");
        value = Value(t);
    }
}

bool Save(stravon::DBRecordset& rcs, int32_t marca, const QString& title) {
    // Whose row by its order as the grid showed it before the edit.
    const stravon::DBField* ord = rcs.Fields()->find(QStringLiteral("Ord"));
    // Takes the value from before the edit, so the title names the row the clerk knew. If he
    // changes 3 to 5 for marca 120, it reads "studiului nr. 3 al marcii 120"; without an earlier
    // number, the "nr." part is dropped.
    const Value shown = ord ? ord->OrigValue() : Value();
    const QString number = shown.isNull() || shown.isEmpty() ? QString() : shown.toText().trimmed();
    return shell::SaveWatchedRecord(rcs,
                                    QStringLiteral("studiului ") +
                                        (number.isEmpty() ? QString() : QStringLiteral("nr. ") + number + u' ') +
                                        QStringLiteral("al marcii ") + QString::number(marca),
                                    title);
}

}  // namespace corvalt::staff::DaSupliStudies
