// The host's nomenclatures and the search control the grid's editors use to pick
// a code from one of them.
//
// ZorvexNomenFactory holds the nomenclatures by name (compared without regard to
// case): the host's own "Unitati" (units) and "Utilizatori" (users), and any list
// the program registers. It also carries a status text (IStatusText), shown in the
// workspace's status line when the factory is set up with a workspace object.
//
// ZorvexSearch shows the chosen item's name; typing opens the items whose code or
// name contains the text, F4 or Alt+Down the whole list. ID is the chosen item's
// identifier (Null for none), Value the text shown.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "platform/value/Value.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;
class QToolButton;

namespace corvalt::host {

class ZorvexClient;
class ZorvexWorkSpace;

// A text that a status display shows.
class IStatusText {
public:
    virtual ~IStatusText() = default;
    virtual QString Text() const = 0;
    virtual void setText(const QString& text) = 0;
};

struct NomenItem {
    corvalt::Value id;  // the value a chosen item writes
    QString code;       // the code shown in the list
    QString name;       // the name shown in the list and in the control
};

class ZorvexNomenFactory : public QObject, public IStatusText {
    Q_OBJECT
public:
    static const QString UnitsNomen;  // "Unitati"
    static const QString UsersNomen;  // "Utilizatori"

    explicit ZorvexNomenFactory(QObject* parent = nullptr);
    ~ZorvexNomenFactory() override;

    // The set-up: a workspace or client given is used; an empty one is made by the
    // factory when ownObjects is true and handed back through the reference. result
    // becomes True when a host runs, else False.
    void Initialize(std::shared_ptr<ZorvexWorkSpace>& workspace, std::shared_ptr<ZorvexClient>& client,
                    bool ownObjects, const QString& name, corvalt::Value& result);
    // The shut-down: drops the registered lists and, when releaseObjects is true, the
    // host objects it holds.
    void Release(bool releaseObjects);
    const QString& Name() const { return name_; }

    QString Text() const override;
    void setText(const QString& text) override;

    void RegisterNomen(const QString& idNomen, const QList<NomenItem>& items);
    bool HasNomen(const QString& idNomen) const;
    // The items of the nomenclature in their order; empty for an unknown one.
    QList<NomenItem> Items(const QString& idNomen) const;
    // The item whose id equals `id`.
    std::optional<NomenItem> Find(const QString& idNomen, const corvalt::Value& id) const;

private:
    QString name_;
    QString text_;
    std::shared_ptr<ZorvexWorkSpace> workspace_;
    std::shared_ptr<ZorvexClient> client_;
    QList<std::pair<QString, QList<NomenItem>>> lists_;
};

class ZorvexSearch : public QWidget {
    Q_OBJECT
public:
    // The identifier by which the program creates the control.
    static const char* const ProgId;  // "ZorvexControls.ZorvexSearch"

    explicit ZorvexSearch(QWidget* parent = nullptr);
    ~ZorvexSearch() override;

    int Border() const { return border_; }
    void setBorder(int border);  // 0 without a frame
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);  // a label in front of the text; "" none
    QColor BackColor() const;
    void setBackColor(const QColor& color);
    int Style() const { return style_; }
    void setStyle(int style);  // 0 with the list button, 1 without (in a grid cell)
    QFont Font() const { return font(); }
    const QString& NullEntry() const { return nullEntry_; }
    // The text that stands for "no value"; when not empty it is also the list's
    // first entry, which chooses Null.
    void setNullEntry(const QString& text);

    // Uses the factory given; an empty one gets a factory of the control's own, set
    // up and handed back.
    void AttachFactory(std::shared_ptr<ZorvexNomenFactory>& factory);
    const std::shared_ptr<ZorvexNomenFactory>& Factory() const { return factory_; }

    const QString& IDNomen() const { return idNomen_; }
    void setIDNomen(const QString& idNomen);

    const corvalt::Value& ID() const { return id_; }
    // Shows the item of that id, the null entry for Null or Empty, else the id itself.
    void setID(const corvalt::Value& id);
    QString Value() const;

    // Opens the whole list.
    void showList();
    QLineEdit* editor() const { return edit_; }

signals:
    // The user chose an item (or the null entry).
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadList();
    void choose(const std::optional<NomenItem>& item, bool byUser);
    void chooseText(const QString& text);
    QString entryText(const NomenItem& item) const;

    int border_ = 1;
    QString caption_;
    int style_ = 0;
    QString nullEntry_;
    QString idNomen_;
    corvalt::Value id_ = corvalt::Value::null();
    std::shared_ptr<ZorvexNomenFactory> factory_;
    QList<NomenItem> items_;
    QLabel* label_;
    QLineEdit* edit_;
    QToolButton* button_;
    QCompleter* completer_;
    QStringListModel* model_;
};

}  // namespace corvalt::host
