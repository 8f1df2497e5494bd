/*
 * Replaces the month's debt lines of one code with the records of a DBF file picked by the clerk.
 * Run first turns the whole file into a list in memory, then takes the hold on the month and opens
 * a transaction for the delete and the inserts. A bad record is therefore found before the
 * database is touched. Failures raised as corvalt::Error meet in one handler, which undoes the
 * transaction if it was begun, lets the month go and tells the clerk.
 */
#include "pay/CarImport.h"

#include <cmath>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "pay/DebtsList.h"
#include "platform/dbf/DbfReader.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthWork.h"
#include "shell/cCommonDialog.h"
#include "platform/widgets/FileDialogs.h"

namespace corvalt::pay {

namespace {

// The import of the mutual-aid fund's file, as the month's holder names it.
const QString kImportWork = QStringLiteral("Import CAR");
constexpr int kYes = 6;
constexpr int kCarCode = 35;
// The largest amount a money column holds, whole part: 14 digits.
constexpr double kCarLimit = 1e14;

}  // namespace

std::optional<QString> CarImport::ChooseFile() {
    cCommonDialog dialog(corvalt::widgets::FileKind::Imports);
    QString file, title, filter = QStringLiteral("Fisiere DBF (*.dbf)"), dir, dlgTitle = QStringLiteral("Import CAR"),
                         ext = QStringLiteral("dbf");
    bool mustExist = true, multi = false, readOnly = false, hideReadOnly = true;
    int32_t index = 0, owner = -1, flags = cCommonDialog::OFN_FILEMUSTEXIST | cCommonDialog::OFN_HIDEREADONLY;
    if (!dialog.GetOpenFileName(file, title, mustExist, multi, readOnly, hideReadOnly, filter, index, dir, dlgTitle,
                                ext, owner, flags))
        return std::nullopt;
    return file;
}

// True only after the commit; a declined question, a month that could not be held and a failed
// import all give false.
bool CarImport::Run(const QString& path) const {
    if (box_(QStringLiteral("Sunteti siguri ca doriti suprascrierea datelor pentru CAR pentru luna curenta?"),
            4 + 256 + 32) != kYes)
        return false;
    corvalt::DbfReader reader;
    std::unique_ptr<shell::HeldMonth> held;
    bool began = false;
    try {
        reader.Open(path, 1);
        const int marcaField = reader.GetFieldIndex(QStringLiteral("marca"));
        const int carField = reader.GetFieldIndex(QStringLiteral("car"));
        // The reader's own failures name the file; so do the routine's.
        const auto refuse = [&path](const QString& why) {
            throw corvalt::Error(corvalt::DbfReader::kDbfError, QStringLiteral("ImportCAR"), path + QStringLiteral(": ") + why);
        };
        // Checked once before the loop, as a negative index cannot be read from. When both fields
        // are absent, the message names "marca".
        if (marcaField < 0 || carField < 0)
            refuse(QStringLiteral("fisierul nu are campul ") +
                   (marcaField < 0 ? QStringLiteral("\"marca\"") : QStringLiteral("\"car\"")));
        // Every record is converted before anything is written.
        struct Record {
            int marca;
            double car;
        };
        std::vector<Record> records;
        const int n = reader.GetRecordCount();
        for (int i = 0; i < n; ++i) {
            reader.Seek(i);
            // A DBF file keeps deleted records in place with a mark, so they have to be passed
            // over. They still count in the record number shown in a message.
            if (reader.IsDeleted()) continue;
            const QString m = reader.GetValue(marcaField).trimmed();
            const QString c = reader.GetValue(carField).trimmed();
            // The two flags start differently on purpose: an empty amount skips the conversion and
            // counts as 0, so okC must begin true, while an empty marca fails toInt and is
            // refused.
            bool okM = false;
            bool okC = true;
            const int marca = m.toInt(&okM);
            const double car = c.isEmpty() ? 0.0 : c.toDouble(&okC);
            // An amount the month's money columns (18 digits, 4 of them decimals) hold.
            okC = okC && std::isfinite(car) && std::fabs(car) < kCarLimit;
            if (!okM || !okC)
                refuse(QStringLiteral("Inregistrarea %1 a fisierului are ").arg(i + 1) +
                       (!okM ? QStringLiteral("marca \"") + m : QStringLiteral("suma CAR \"") + c) +
                       (!okM ? QStringLiteral("\" care nu este un numar.")
                             : QStringLiteral("\" care nu este o suma (un numar sub 100000000000000).")));
            records.push_back({marca, car});
        }
        reader.Close();
        // Every employee's CAR instalment of the month: the month held while they are
        // rewritten (refused while another work holds it, a run too), let go of however
        // the import ends.
        held = shell::HoldWorkingMonth(kImportWork);
        if (!held) return false;
        DBConn->BeginTrans();
        // Set only once BeginTrans has returned, so a failure while reading the file does not roll
        // back a transaction that was not opened.
        began = true;
        // The old lines go for everyone, so an employee who is not in the file ends without a
        // line, and a file with no records just clears the code.
        DBConn->Execute(QStringLiteral("DELETE FROM pDatorii WHERE Cod_Dato=%1 AND ").arg(kCarCode) + DebtsList::Month(QString()));
        for (const Record& r : records) {
            const QString car = DebtsList::SqlNumber(r.car);
            // Unit, year and month come from the employee's own row of the month, so a marca with
            // no such row inserts nothing and raises no error. Each arg call fills the lowest
            // marker left, so the order code, amount, marca must stay.
            DBConn->Execute(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Cod_Dato,Marca,Tot_Plat,Rata_Plan,"
                                           "Rata_Plat,Cod_Bene) SELECT Cod_Unit,Anul,Luna,%1,Marca,%2,%2,%2,%1 FROM "
                                           "pCorvalt WHERE Marca=%3 AND ")
                                .arg(kCarCode)
                                .arg(car)
                                .arg(r.marca) +
                            DebtsList::Month(QString()));
        }
        DBConn->CommitTrans();
        held.reset();
    } catch (const corvalt::Error& e) {
        if (began) {
            // A failing rollback is swallowed so that the clerk and the log get the error that
            // stopped the import.
            try {
                DBConn->RollbackTrans();
            } catch (...) {
            }
        }
        // Let go before the message box, so the month is not held while the clerk reads it.
        held.reset();
        reader.Close();
        Host().logError(QStringLiteral("Ofrm_DatoAnga::ImportCAR"), e.description());
        box_(QStringLiteral("Importul CAR nu s-a efectuat, datele lunii au ramas neschimbate ...") + kCr + kCr +
                e.description() + QStringLiteral(" - ") + QString::number(e.number()),
            16);
        return false;
    }
    return true;
}

}  // namespace corvalt::pay
