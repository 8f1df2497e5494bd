/*
 * Show clears the box first, reads the employee's Marca_alternativa from pPerson, then looks in
 * the folder for a file of that name. Errors of the data layer end in the log, so the window goes
 * on without a picture.
 */
#include "staff/EmployeePhoto.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "staff/PersonValues.h"

namespace corvalt::staff::EmployeePhoto {

QString Folder() {
    return QString::fromLocal8Bit(qgetenv("CORVALT_PHOTOS"));
}

void Show(QLabel& photo, int32_t marca) {
    photo.clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT marca_alternativa from pPerson where Cod_Unit=") +
                                  QString::number(CCod_Unit) + QStringLiteral(" AND marca = ") +
                                  QString::number(marca));
        if (!rs || rs->Eof()) return;
        const QString card =
            person::trimmedText(rs->Fields()->Item(QStringLiteral("Marca_alternativa"))->Value());
        // The whole text must match, so a name with a dot or a slash, such as "12/7", ends here
        // and the path stays directly in the folder.
        static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]+$"));
        const QString folder = Folder();
        if (card.isEmpty() || !safe.match(card).hasMatch() || folder.isEmpty()) return;
        for (const char* ext : {".jpg", ".png", ".bmp"}) {
            const QString path = QDir(folder).filePath(card + QLatin1String(ext));
            if (!QFileInfo::exists(path)) continue;
            QPixmap pic(path);
            // The first file found decides: where a .jpg exists but cannot be read, a .png of the
            // same name is not tried.
            if (pic.isNull()) {
                Host().logError(QStringLiteral("frmC_DaPers::RefreshValues[") + path +
                                QStringLiteral(" nu este o imagine]"));
                return;
            }
            photo.setPixmap(pic.scaled(photo.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            return;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaPers::RefreshValues[") + e.description() + QLatin1Char(']'));
    }
}

}  // namespace corvalt::staff::EmployeePhoto
