// The openers of the twelve code-table actions: the right on the action, the
// loading text, a new window initialised with the menu record and shown
// modeless, owned by the main window.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "platform/value/Value.h"

namespace corvalt::shell {
class wfForm;
}

namespace corvalt::codes::mod_Stru {

void RunLocMunca(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);
void RunFunctii(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
void RunBenDat(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
               int32_t aDefaAccess);
void RunCodDat(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
               int32_t aDefaAccess);
void RunComisiiPlata(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                     int32_t aDefaAccess);
void RunFuncCond(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);
void RunLocFunc(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
void RunActivit(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
void RunCaseAsS(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
void RunSpecialitati(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                     int32_t aDefaAccess);
void RunMeserii(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
void RunSubSectii(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                  int32_t aDefaAccess);

// The right these windows ask of the host: the bits 2 and 4 of their access type.
constexpr int32_t kAccessMask = 6;

// The common steps, with the window's short name ("LocM"); the opened window, or
// null when the right was refused or Init declined.
shell::wfForm* RunCodeTable(const QString& shortName, const corvalt::Value& aCod, const QString& aId,
                     const QString& aPath, int32_t aTipAccess, int32_t aDefaAccess);
// A new window of the code table (by short name), not shown.
shell::wfForm* NewCodeTableWindow(const QString& shortName);

}  // namespace corvalt::codes::mod_Stru
