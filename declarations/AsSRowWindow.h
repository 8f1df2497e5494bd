// What the two windows of an insured person's rows share (the co-insured persons and
// the sick-leave certificates): the browse set (Ajutor, Sterg, Modific, Adaug, Iesire,
// Modific and Sterg only while there are rows) and the edit set (Ajutor, Validez,
// Renunt), the dispatch of their actions, and the five host variables.
#pragma once

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

// The five host variables every window of these declarations answers.
corvalt::Value AsSHostVar(const QString& VarName);

class AsSRowWindow : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit AsSRowWindow(QWidget* parent = nullptr) : wfForm(parent) {}

    // IHostVars.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override { return AsSHostVar(VarName); }
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    // " MM.YYYY " of the month, "(A) " after it in an archived month.
    static QString MonthLabel();
    // "Declaratii AsS - " and the unit's name.
    static QString UnitCaption();
    // A field of the current row, trimmed; empty without a current row or for Null.
    static QString CurrentText(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field);
    void browseSet(bool rows);
    void editSet();
    void showRowActions(bool rows);
    void Actions_OnExecute(wfAction* action) override;
    virtual void deleteRow() = 0;
    virtual void modifyRow() = 0;
    virtual void addRow() = 0;
    virtual void validateRow() = 0;
    virtual void abandonRow() = 0;
};

}  // namespace corvalt::declarations
