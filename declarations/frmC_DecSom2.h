// "Declaratia de Somaj - Angajator": chapter 2 of the unemployment declaration, the
// employer row of the month on four pages (main figures; subsidies by law article;
// transmission; address), shown and corrected one page at a time. The save recomputes
// the contributions and the rest to pay or to collect, refuses recouped subsidies above
// what the employer owes, and writes the page and the employer codes of the insured
// rows in one transaction. The controls are declared as a table (kControls in the
// source) and laid out by one builder.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QPushButton;
class QTabBar;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DecSom2 : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DecSom2(QWidget* parent = nullptr);
    ~frmC_DecSom2() override;

    // Reads and recomputes the row, fills the pages and runs the first save; false when
    // the window may not open (told).
    bool FormLoad();

    void StartModify();
    bool ValSomAtor();
    void GridF10();
    void MainM3();
    // The export window of the declaration, shown modally over this one.
    void ExportDecSom();
    // The list window of the declaration, shown modally over this one.
    void ListareDecSom();
    // The recomputation of the boxes from the amounts; `save` shows the refusal.
    bool RkSomAtor(bool save);
    // Shows the page of the tab (0-based) and hides the others.
    void showPage(int index);

    int mode() const { return mode_; }
    int page() const;
    QTabBar* tabs() const { return tabDecl; }
    const std::shared_ptr<stravon::DBRecordset>& record() const { return record_; }
    // The control of that object name ("DBtx_Sub80(1)", "DBcb_Rectif", ...), or null.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QString text(const QString& box) const;
    void setText(const QString& box, const QString& value);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The employer's code of the first page (the CNP of an employer who is a person)
    // checked before it is saved or declared; false, the page and the box shown, when
    // it is not taken.
    bool employerCodeTaken();
    void buildControls();
    void publish(bool edit);
    void refreshPages();
    void setEditMode(bool edit);
    void setModeColors(int mode);
    void rectifChanged();
    void amountLeft(const QString& box);
    bool saveVisiblePage(bool opening);

    QMap<QString, QWidget*> controls_;
    QList<QWidget*> pages_;
    std::shared_ptr<stravon::DBRecordset> record_;
    // The employer row as the pages show it, for the save's question when another
    // program changed it since.
    shell::ShownRows shown_;
    QTabBar* tabDecl = nullptr;
    QPushButton* Bt_LstDec = nullptr;
    QPushButton* Bt_ExpDec = nullptr;
    QPushButton* Bt_VerDec = nullptr;
    int mode_ = 0;
    int32_t period_ = 0;
};

}  // namespace corvalt::declarations
