#include "pay/RunOnce.h"

#include <QHash>

#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"

namespace corvalt::pay {

namespace myModSF {

namespace {

struct Values {
    int depth = 0;
    QHash<QString, corvalt::Value> byKey;
    QHash<QString, std::shared_ptr<const void>> objects;
};

Values& values() {
    static Values v;
    return v;
}

// What `table` holds under `key` within the run, made by `make` at its first use;
// made at each call outside a run and in the literal mode.
template <class T>
T kept(QHash<QString, T>& table, const QString& key, const std::function<T()>& make) {
    if (values().depth == 0 || stravon::seam::Literal()) return make();
    auto it = table.constFind(key);
    if (it != table.cend()) return *it;
    T made = make();
    table.insert(key, made);
    return made;
}

}  // namespace

RunOnce::RunOnce(const std::shared_ptr<stravon::DBConnection>& conn)
    : kept_(std::make_unique<stravon::KeptStatements>(conn)) {
    Values& v = values();
    if (v.depth++ == 0) {
        outermost_ = true;
        v.byKey.clear();
        v.objects.clear();
    }
}

RunOnce::~RunOnce() {
    Values& v = values();
    --v.depth;
    if (outermost_) {
        v.byKey.clear();
        v.objects.clear();
    }
}

corvalt::Value OncePerRun(const QString& key, const std::function<corvalt::Value()>& compute) {
    return kept(values().byKey, key, compute);
}

std::shared_ptr<const void> OncePerRunShared(const QString& key,
                                             const std::function<std::shared_ptr<const void>()>& make) {
    return kept(values().objects, key, make);
}

}  // namespace myModSF

}  // namespace corvalt::pay
