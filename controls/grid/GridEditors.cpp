#include "controls/grid/GridEditors.h"

#include <algorithm>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "platform/host/ZorvexNomen.h"
#include "platform/value/Error.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;

int16_t GridEditors::FindHelperField(const DBField& aField) const {
    if (!g_.dataSource_) return -1;
    for (const auto& f : *g_.dataSource_->Fields()) {
        if (f->Style() == stravon::DBFieldStyleHelper &&
            f->Custom().compare(aField.Name(), Qt::CaseInsensitive) == 0)
            return f->Index();
    }
    return -1;
}

void GridEditors::EnsureFactory() {
    if (g_.nomenFactory_) return;
    std::shared_ptr<QObject> offered;
    emit g_.AttachFactoryRequested(offered);
    auto makeOwn = [this] {
        g_.ownFactory_ = true;
        auto factory = std::make_shared<corvalt::host::ZorvexNomenFactory>();
        g_.nomenFactory_ = factory;
        g_.createdFactory_ = factory.get();
        gridpart::ignoringErrors([&] {
            std::shared_ptr<corvalt::host::ZorvexWorkSpace> workspace;
            std::shared_ptr<corvalt::host::ZorvexClient> client;
            Value result;
            factory->Initialize(workspace, client, true, QStringLiteral("ZorvexNomenFactory"), result);
        });
    };
    if (!offered) {
        makeOwn();
        return;
    }
    if (auto f = std::dynamic_pointer_cast<corvalt::host::ZorvexNomenFactory>(offered)) {
        g_.nomenFactory_ = f;
        g_.ownFactory_ = false;
    } else {
        makeOwn();
    }
}

CellEditor* GridEditors::addEditor(const QString& identifier, int16_t index) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    const QString search = QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId);
    if (identifier == search && !factory.isRegistered(search))
        factory.registerControl(search,
                                [](QWidget* parent) { return new corvalt::host::ZorvexSearch(parent); });
    QWidget* w = factory.create(identifier, &g_, QStringLiteral("edit_") + QString::number(index));
    if (!w) throw corvalt::Error(429, QStringLiteral("DBGrid::LoadEditors"), identifier);
    w->setParent(&g_);
    w->hide();
    return cellEditorFor(w);
}

CellEditor* GridEditors::sharedTextBox(CellEditor*& shared, int16_t index) {
    if (!shared) {
        shared = addEditor(QStringLiteral("Fernholt.DBTextBox"), index);
        shared->setCaption(QString());
        shared->setBorder(false);
        shared->ZOrder();
        shared->setFont(g_.hFX_->Font());
    }
    return shared;
}

void GridEditors::LoadEditors() {
    if (!g_.dataSource_) return;
    const int32_t col = g_.hFX_->Col();
    CellEditor* shared = nullptr;
    auto message = [this](const QString& text) { corvalt::widgets::showMessage(&g_, text); };
    try {
        for (const auto& column : *g_.columns_) {
            if (column->FlexCol() >= g_.hFX_->Cols()) continue;
            g_.hFX_->setCol(column->FlexCol());
            if (g_.hFX_->CellType() == 1 || column->HasCustomEditor() || column->EditControl()) continue;
            DBField* f = g_.fieldByIndex(column->idxField());
            if (!f) continue;
            const int16_t index = column->Index();
            switch (f->Style()) {
                case stravon::DBFieldStyleRegular:
                    if (f->DataType() == stravon::adDBTime || f->DataType() == stravon::adBoolean) break;
                    column->SetDefaultEditor(sharedTextBox(shared, index));
                    break;
                case stravon::DBFieldStyleChoice: {
                    CellEditor* combo = addEditor(QStringLiteral("Fernholt.DBComboBox"), index);
                    combo->setTag(QString::number(index));
                    combo->setBackColor(g_.BackColor());
                    combo->setCaption(QString());
                    combo->setBorder(false);
                    // As a combo box placed anew: typing finds the item.
                    combo->setSpeedSearch(true);
                    combo->setFont(g_.hFX_->Font());
                    combo->ZOrder();
                    column->SetDefaultEditor(combo);
                    if (!f->StyleData().isEmpty()) combo->setListItems(f->StyleData());
                    break;
                }
                case stravon::DBFieldStyleHelper: {
                    if (f->StyleData() != QLatin1String("ZorvexNomen")) break;
                    DBField* master = g_.fieldByName(f->Custom());
                    if (!master) {
                        message(QStringLiteral("Err. Master fld.[") + f->Custom() + QStringLiteral("] pt.") +
                                f->Name());
                        break;
                    }
                    if (!g_.nomenFactory_) EnsureFactory();
                    if (!g_.nomenFactory_) {
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                        break;
                    }
                    CellEditor* search = nullptr;
                    try {
                        search = addEditor(QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId), index);
                    } catch (const corvalt::Error& e) {
                        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") +
                                e.description() +
                                QStringLiteral("\r\nDBGrid::LoadEditors ZorvexNomen:HelperFld") +
                                column->DataField());
                        break;
                    }
                    try {
                        search->setTag(QString::number(index));
                        search->setBorder(false);
                        search->setCaption(QString());
                        search->setBackColor(g_.BackColor());
                        search->setStyle(1);
                        search->setFont(g_.hFX_->Font());
                        if (master->AllowNull()) search->setNullEntry(master->Custom());
                        search->AttachFactory(g_.nomenFactory_);
                        search->setIDNomen(master->StyleData().trimmed());
                    } catch (const corvalt::Error& e) {
                        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") +
                                e.description() +
                                QStringLiteral("\r\nDBGrid::LoadEditors ZorvexNomen:HelperFld_B") +
                                column->DataField() + QStringLiteral(" ") + master->StyleData());
                    }
                    search->ZOrder();
                    column->SetDefaultEditor(search);
                    column->setIdxIDField(master->Index());
                    column->setIdxValueField(f->Index());
                    break;
                }
                case stravon::DBFieldStyleZorvexNomen: {
                    if (!g_.nomenFactory_) EnsureFactory();
                    if (!g_.nomenFactory_) {
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                        message(QStringLiteral("ZorvexFactory nu este setat pt. ") + f->Name() +
                                QStringLiteral("[") + f->StyleData() + QStringLiteral("]"));
                        break;
                    }
                    if (FindHelperField(*f) == -1) {
                        CellEditor* search = nullptr;
                        try {
                            search =
                                addEditor(QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId), index);
                        } catch (const corvalt::Error& e) {
                            fernholt::LogIgnored(e, QStringLiteral("DBGrid::LoadEditors"));
                            break;
                        }
                        gridpart::ignoringErrors([&] {
                            search->setTag(QString::number(index));
                            search->setBorder(false);
                            search->setCaption(QString());
                            search->setBackColor(g_.BackColor());
                            search->setStyle(1);
                            search->setFont(g_.hFX_->Font());
                            if (f->AllowNull()) search->setNullEntry(f->Custom());
                            search->AttachFactory(g_.nomenFactory_);
                            search->setIDNomen(f->StyleData().trimmed());
                        });
                        search->ZOrder();
                        column->SetDefaultEditor(search);
                        column->setIdxIDField(f->Index());
                    } else {
                        // The nomenclature column shown beside its helper edits its code as text;
                        // this text box serves the plain columns that follow.
                        shared = nullptr;
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                    }
                    break;
                }
                default:
                    break;
            }
        }
    } catch (const corvalt::Error& e) {
        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description() +
                QStringLiteral("\r\nDBGrid::LoadEditors"));
        return;
    }
    g_.hFX_->setCol(col);
    g_.editorsLoaded_ = true;
}

void GridEditors::UnloadEditors() {
    try {
        for (;;) {
            QWidget* found = nullptr;
            for (QObject* child : g_.children()) {
                auto* w = qobject_cast<QWidget*>(child);
                if (w && w->objectName().startsWith(QLatin1String("edit_"))) {
                    found = w;
                    break;
                }
            }
            if (!found) break;
            delete found;
        }
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(&g_, e.description() + QStringLiteral("Lattora::UnloadEditors"));
    }
}

void GridEditors::SetAutofitWidthColumn(int16_t idxColumn) {
    auto fit = [this](const std::shared_ptr<Column>& column) {
        double widest = 0;
        const int32_t c = column->FlexCol();
        for (int32_t r = 0; r < g_.hFX_->Rows(); ++r)
            widest = std::max(widest, g_.hFX_->TextWidth(g_.hFX_->TextMatrix(r, c)));
        // Halves round to even. The stretch on resize keeps at least this width.
        const int32_t width = int32_t(std::nearbyint(widest + 85));
        column->setWidth(width);
        column->setStretchFloor(width);
    };
    if (idxColumn == -1) {
        for (const auto& column : *g_.columns_) fit(column);
    } else {
        fit(g_.columns_->Item(idxColumn));
    }
}

void GridEditors::hideEditors() {
    for (const auto& c : *g_.columns_) {
        gridpart::ignoringErrors([&] {
            if (CellEditor* e = c->EditControl()) e->setVisible(false);
        });
    }
}

}  // namespace lattora
