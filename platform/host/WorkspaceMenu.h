// The workspace's menu: every action identifier the program serves, in groups.
// The three top groups are "idOperatii", "idListe" and "idSpecial"; the program
// switches them, and the groups and items inside, by identifier.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace corvalt::host {

struct MenuEntry {
    QString id;             // the action identifier ("idPontaj") or the group's identifier
    QString caption;        // the text shown
    QString parent;         // the identifier of the group it sits in; empty for a top group
    int32_t code;           // the host's code of the item, sent with its command
    int32_t defaultRights;  // the item's default rights; 0 for groups
    bool group;
};

// Every entry, each group before its contents, in menu order.
const QList<MenuEntry>& WorkspaceMenu();

}  // namespace corvalt::host
