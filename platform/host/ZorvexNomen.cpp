#include "platform/host/ZorvexNomen.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QToolButton>

#include "platform/host/HostData.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"

namespace corvalt::host {

// ---- ZorvexNomenFactory ----

const QString ZorvexNomenFactory::UnitsNomen = QStringLiteral("Unitati");
const QString ZorvexNomenFactory::UsersNomen = QStringLiteral("Utilizatori");

ZorvexNomenFactory::ZorvexNomenFactory(QObject* parent) : QObject(parent) {}

ZorvexNomenFactory::~ZorvexNomenFactory() = default;

void ZorvexNomenFactory::Initialize(std::shared_ptr<ZorvexWorkSpace>& workspace,
                                    std::shared_ptr<ZorvexClient>& client, bool ownObjects,
                                    const QString& name, corvalt::Value& result) {
    name_ = name;
    if (!workspace && ownObjects) workspace = std::make_shared<ZorvexWorkSpace>();
    if (!client && ownObjects) client = std::make_shared<ZorvexClient>();
    workspace_ = workspace;
    client_ = client;
    result = corvalt::Value(ZorvexHost::instance() != nullptr);
}

void ZorvexNomenFactory::Release(bool releaseObjects) {
    lists_.clear();
    if (releaseObjects) {
        workspace_.reset();
        client_.reset();
    }
}

QString ZorvexNomenFactory::Text() const {
    if (workspace_ && ZorvexHost::instance()) {
        QString text;
        workspace_->GetTextLCD(0, text);
        return text;
    }
    return text_;
}

void ZorvexNomenFactory::setText(const QString& text) {
    text_ = text;
    if (workspace_) workspace_->SetTextLCD(0, 0, text);
}

void ZorvexNomenFactory::RegisterNomen(const QString& idNomen, const QList<NomenItem>& items) {
    for (auto& entry : lists_)
        if (entry.first.compare(idNomen, Qt::CaseInsensitive) == 0) {
            entry.second = items;
            return;
        }
    lists_.append({idNomen, items});
}

bool ZorvexNomenFactory::HasNomen(const QString& idNomen) const {
    for (const auto& entry : lists_)
        if (entry.first.compare(idNomen, Qt::CaseInsensitive) == 0) return true;
    return idNomen.compare(UnitsNomen, Qt::CaseInsensitive) == 0 ||
           idNomen.compare(UsersNomen, Qt::CaseInsensitive) == 0;
}

QList<NomenItem> ZorvexNomenFactory::Items(const QString& idNomen) const {
    for (const auto& entry : lists_)
        if (entry.first.compare(idNomen, Qt::CaseInsensitive) == 0) return entry.second;
    QList<NomenItem> out;
    ZorvexHost* host = ZorvexHost::instance();
    HostData* data = host ? host->data() : nullptr;
    if (!data) return out;
    try {
        if (idNomen.compare(UnitsNomen, Qt::CaseInsensitive) == 0) {
            for (const HostUnit& u : data->Units())
                out.append(NomenItem{corvalt::Value(u.code), QString::number(u.code), u.name});
        } else if (idNomen.compare(UsersNomen, Qt::CaseInsensitive) == 0) {
            for (const HostUser& u : data->Users())
                out.append(NomenItem{corvalt::Value(u.account), u.account,
                                     (u.firstName + QLatin1Char(' ') + u.lastName).trimmed()});
        }
    } catch (const corvalt::Error&) {
        out.clear();  // the host's tables cannot be read: an empty list
    }
    return out;
}

std::optional<NomenItem> ZorvexNomenFactory::Find(const QString& idNomen, const corvalt::Value& id) const {
    if (id.isNull() || id.isEmpty()) return std::nullopt;
    for (const NomenItem& item : Items(idNomen))
        if (item.id == id) return item;
    return std::nullopt;
}

// ---- ZorvexSearch ----

const char* const ZorvexSearch::ProgId = "ZorvexControls.ZorvexSearch";

ZorvexSearch::ZorvexSearch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ZorvexSearch"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    label_ = new QLabel(this);
    label_->setVisible(false);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("txtSearch"));
    edit_->installEventFilter(this);
    button_ = new QToolButton(this);
    button_->setObjectName(QStringLiteral("btnList"));
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(label_);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    setFocusProxy(edit_);

    model_ = new QStringListModel(this);
    completer_ = new QCompleter(model_, this);
    completer_->setWidget(edit_);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setFilterMode(Qt::MatchContains);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setMaxVisibleItems(12);

    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        completer_->setCompletionPrefix(text);
        if (!text.isEmpty()) completer_->complete();
    });
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& text) { chooseText(text); });
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        completer_->popup()->hide();
        chooseText(edit_->text());
    });
    connect(button_, &QToolButton::clicked, this, &ZorvexSearch::showList);
}

ZorvexSearch::~ZorvexSearch() {
    // The text box loses the focus while the widget goes: that is no choice.
    disconnect(edit_, nullptr, this, nullptr);
    disconnect(completer_, nullptr, this, nullptr);
}

void ZorvexSearch::setBorder(int border) {
    border_ = border;
    edit_->setFrame(border != 0);
}

void ZorvexSearch::setCaption(const QString& caption) {
    caption_ = caption;
    label_->setText(caption);
    label_->setVisible(!caption.isEmpty());
}

QColor ZorvexSearch::BackColor() const {
    return edit_->palette().color(QPalette::Base);
}

void ZorvexSearch::setBackColor(const QColor& color) {
    QPalette p = edit_->palette();
    p.setColor(QPalette::Base, color);
    edit_->setPalette(p);
}

void ZorvexSearch::setStyle(int style) {
    style_ = style;
    button_->setVisible(style == 0);
}

void ZorvexSearch::setNullEntry(const QString& text) {
    nullEntry_ = text;
    reloadList();
    setID(id_);
}

void ZorvexSearch::AttachFactory(std::shared_ptr<ZorvexNomenFactory>& factory) {
    if (!factory) {
        factory = std::make_shared<ZorvexNomenFactory>();
        std::shared_ptr<ZorvexWorkSpace> workspace;
        std::shared_ptr<ZorvexClient> client;
        corvalt::Value result;
        factory->Initialize(workspace, client, true, QStringLiteral("ZorvexNomenFactory"), result);
    }
    factory_ = factory;
    reloadList();
    setID(id_);
}

void ZorvexSearch::setIDNomen(const QString& idNomen) {
    idNomen_ = idNomen.trimmed();
    reloadList();
    setID(id_);
}

void ZorvexSearch::reloadList() {
    items_ = factory_ && !idNomen_.isEmpty() ? factory_->Items(idNomen_) : QList<NomenItem>();
    QStringList entries;
    if (!nullEntry_.isEmpty()) entries.append(nullEntry_);
    for (const NomenItem& item : items_) entries.append(entryText(item));
    model_->setStringList(entries);
}

QString ZorvexSearch::entryText(const NomenItem& item) const {
    return item.code.isEmpty() ? item.name : item.code + QStringLiteral(" - ") + item.name;
}

void ZorvexSearch::setID(const corvalt::Value& id) {
    id_ = (id.isEmpty() || id.isNull()) ? corvalt::Value::null() : id;
    if (id_.isNull()) {
        edit_->setText(nullEntry_);
        return;
    }
    for (const NomenItem& item : items_)
        if (item.id == id_) {
            edit_->setText(item.name);
            return;
        }
    edit_->setText(id_.toText());
}

QString ZorvexSearch::Value() const {
    return edit_->text();
}

void ZorvexSearch::showList() {
    completer_->setCompletionPrefix(QString());
    completer_->complete();
}

void ZorvexSearch::choose(const std::optional<NomenItem>& item, bool byUser) {
    id_ = item ? item->id : corvalt::Value::null();
    edit_->setText(item ? item->name : nullEntry_);
    if (byUser) emit Changed();
}

void ZorvexSearch::chooseText(const QString& typed) {
    const QString text = typed.trimmed();
    if (!nullEntry_.isEmpty() && (text.isEmpty() || text.compare(nullEntry_, Qt::CaseInsensitive) == 0)) {
        if (!id_.isNull() || edit_->text() != nullEntry_) choose(std::nullopt, true);
        return;
    }
    const NomenItem* match = nullptr;
    for (const NomenItem& item : items_)
        if (entryText(item) == text) match = &item;
    for (const NomenItem& item : items_)
        if (!match && (item.code.compare(text, Qt::CaseInsensitive) == 0 ||
                       item.name.compare(text, Qt::CaseInsensitive) == 0))
            match = &item;
    if (match) {
        if (!(match->id == id_) || edit_->text() != match->name) choose(*match, true);
        return;
    }
    setID(id_);  // nothing of the list: the choice stays as it was
}

bool ZorvexSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 ||
            (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))) {
            showList();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvalt::host
