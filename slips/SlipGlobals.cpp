/*
 * Defines the state one preview shares, empty or off until set, and the instance number, which
 * comes from InstanceNumberSource when one is set and from the process id otherwise.
 */
#include "slips/SlipGlobals.h"

#include <QCoreApplication>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"

namespace corvalt::slips {

std::shared_ptr<stravon::DBConnection> DBConnFlut;
std::shared_ptr<stravon::DBRecordset> RstFlutLines;
bool FlutExportEmail = false;
QString FlutExportPath;
QString FlutHtmlHead;
QString FlutHtmlFoot;
QMap<QString, int32_t> FlutExportedFiles;
QString FlutHtmlHeading;
QHash<int32_t, QString> FlutExportAddresses;

std::function<int32_t()> InstanceNumberSource;

int32_t GetInstanceNumber() {
    if (InstanceNumberSource) return InstanceNumberSource();
    // The mask clears the sign bit, so the number is never negative.
    return int32_t(QCoreApplication::applicationPid() & 0x7fffffff);
}

}  // namespace corvalt::slips
