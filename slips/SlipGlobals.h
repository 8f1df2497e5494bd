// What the pay slip preview and its layouts share for the length of one preview:
// the slip connection, the slip lines, and the e-mail export's switch, folder and
// XHTML head and tail. The preview window sets them when it opens; they stay until
// the next opening replaces them.
#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace stravon {
class DBConnection;
class DBRecordset;
}  // namespace stravon

namespace corvalt::slips {

// The slip connection: a second connection to the program's database.
extern std::shared_ptr<stravon::DBConnection> DBConnFlut;
// The slip lines of the month, as GetFlutLines left them.
extern std::shared_ptr<stravon::DBRecordset> RstFlutLines;
extern bool FlutExportEmail;
extern QString FlutExportPath;
extern QString FlutHtmlHead;
extern QString FlutHtmlFoot;
// The files one e-mail export run has written so far, each with its employee's number.
extern QMap<QString, int32_t> FlutExportedFiles;
// What heads each exported slip beside its marker (the unit's name), and the
// addresses its slips go to, by employee number; set as the export starts.
extern QString FlutHtmlHeading;
extern QHash<int32_t, QString> FlutExportAddresses;

// The host client's instance number, which names the slip-lines table; 0 when the
// host gives none. By default the number of the program's process.
extern std::function<int32_t()> InstanceNumberSource;
int32_t GetInstanceNumber();

}  // namespace corvalt::slips
