#include "lists/ListsWindows.h"

#include "lists/ListWindow.h"
#include "lists/frmC_CfgLst1.h"
#include "shell/modApp.h"

void RegisterListsWindows() {
    modApp::RegisterWindow(QLatin1String(lists::kListWindowName), [] { return new lists::frmC_CfgLst1(); });
}
