/*
 * Turns an identifier typed in a setting into a live plug-in object. The constructors pick a
 * folder and index its libraries by lower-cased name. Creation then looks the name up in that
 * index, checks the library's declarations, opens the library if no earlier call did, has its
 * factory make the object and tests the object against the interface of the requested kind.
 * Libraries that passed all of this are kept in a second map by path, so later calls reuse their
 * factory. The typed creators at the end fix the kind and cast the result.
 */
#include "shell/PluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QWidget>

#include "platform/host/HostSettings.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/Error.h"

// The installed layout's plug-in folder, relative to the program's folder (the build
// gives it from its install layout).
#ifndef CORVALT_INSTALLED_PLUGINS
#define CORVALT_INSTALLED_PLUGINS "../lib/corvalt/plugins"
#endif

namespace corvalt::shell {

using namespace corvalt::plugins;

namespace {

const QString kSource = QStringLiteral("PluginLoader");

// Splits "Tervald.ParticDaSal" into the captures "Tervald" and "ParticDaSal"; two dots, or a dot
// with nothing on one side, do not match.
const QRegularExpression& identifierPattern() {
    static const QRegularExpression re(QStringLiteral("^([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)$"));
    return re;
}

// Serves both the scanned file names and the bare identifiers, so a file such as "a.b.so" is never
// indexed under a name that no identifier could spell.
const QRegularExpression& libraryPattern() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re;
}

}  // namespace

// A library this loader opened and created objects of; it is never unloaded.
struct PluginLoader::Opened {
    // Kept so that later calls can read the declarations again through the same loader.
    std::unique_ptr<QPluginLoader> loader;
    // Points into the library's root object, which Qt owns: valid while the library is loaded, and
    // not to be deleted here.
    IPluginFactory* factory = nullptr;
};

// The folder is taken as given, even when it does not exist; the scan then finds nothing and the
// refusal names it.
PluginLoader::PluginLoader(const QString& folder) : folder_(folder), lookedIn_{folder} {
    scan();
}

// Starts with every candidate as looked in and narrows to one at the first that exists. When none
// does, folder_ stays empty and the full list remains for the refusal text.
PluginLoader::PluginLoader(const QStringList& folders) : lookedIn_(folders) {
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir()) {
            folder_ = folder;
            lookedIn_ = QStringList{folder};
            break;
        }
    }
    scan();
}

void PluginLoader::scan() {
    // An empty path would make QDir read the current working directory, so it has to stop here.
    if (folder_.isEmpty()) return;
    const QDir dir(folder_);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.so")}, QDir::Files | QDir::NoSymLinks | QDir::Readable);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName().chopped(3);
        if (!libraryPattern().match(name).hasMatch()) continue;
        const QString key = name.toLower();
        // With "Tervald.so" and "tervald.so" both present, the second does not replace the first
        // but marks the shared key, and creation then refuses the name instead of choosing between
        // the two.
        auto [it, added] = installed_.try_emplace(key, Installed{name, file.canonicalFilePath()});
        if (!added) it->second.ambiguous = true;
    }
}

// The libraries stay loaded (a QPluginLoader that ends does not unload its
// library): objects they created may outlive the loader.
PluginLoader::~PluginLoader() = default;

QStringList PluginLoader::ProgramFolders(const QString& programFolder, const QString& setting,
                                         const QString& settingsFolder) {
    // A setting that is filled in ends the search, even if its folder is missing: there is no fall
    // back to the default folders.
    if (!setting.trimmed().isEmpty()) {
        const QString named = QDir::fromNativeSeparators(setting.trimmed());
        return {QDir::cleanPath(QDir::isAbsolutePath(named) ? named : QDir(settingsFolder).filePath(named))};
    }
    if (programFolder.isEmpty()) return {};
    const QDir program(programFolder);
    // With the default define, a program in "/opt/x/bin" gives "/opt/x/lib/corvalt/plugins" and
    // then "/opt/x/bin/plugins". The order matters, since the first existing folder wins.
    return {QDir::cleanPath(program.filePath(QStringLiteral(CORVALT_INSTALLED_PLUGINS))),
            QDir::cleanPath(program.filePath(QStringLiteral("plugins")))};
}

QStringList PluginLoader::ProgramFolders() {
    QString setting;
    QString settingsFolder;
    if (auto* host = corvalt::host::ZorvexHost::instance()) {
        setting = host->settings().pluginFolder();
        settingsFolder = QFileInfo(host->settings().path()).absolutePath();
    }
    return ProgramFolders(QCoreApplication::applicationDirPath(), setting, settingsFolder);
}

PluginLoader& PluginLoader::program() {
    // The setting is read and the folder scanned at the first call only; a setting changed or a
    // file added afterwards is not seen by this instance.
    static PluginLoader loader(ProgramFolders());
    return loader;
}

// The names come in the order of the lower-cased keys; an ambiguous name appears once, in the
// spelling of the file met first.
QStringList PluginLoader::installed() const {
    QStringList names;
    for (const auto& [key, entry] : installed_) names << entry.name;
    return names;
}

// Never returns, and the callers count on it: creation goes on to use the found entry or the
// factory right after a refusal branch.
void PluginLoader::refuse(int number, const QString& description) const {
    throw corvalt::Error(number, kSource, description);
}

// The checks run from the cheapest to the one that executes plug-in code, and opened_ changes only
// at the very end, so a refusal at any step leaves no entry behind.
IPluginObject* PluginLoader::create(const QString& identifier, PluginKind kind, QWidget* parent,
                                    const QString& name) {
    // "<Library>.<Class>", or the library's name alone: then its one class for this
    // kind of window.
    const QRegularExpressionMatch parts = identifierPattern().match(identifier);
    // "Tervald" is bare and "Tervald.ParticDaSal" is not; an empty text or "A.B.C" matches neither
    // pattern and is refused.
    const bool bare = !parts.hasMatch() && libraryPattern().match(identifier).hasMatch();
    if (!parts.hasMatch() && !bare)
        refuse(429, QStringLiteral("Identificator de plug-in invalid: \"") + identifier +
                        QStringLiteral("\" (se scrie <Plug-in> sau <Plug-in>.<Clasa>, de exemplu Tervald sau "
                                       "Tervald.ParticDaSal)"));
    const QString library = bare ? identifier : parts.captured(1);
    const QString className = bare ? QString() : parts.captured(2);

    const auto found = installed_.find(library.toLower());
    if (found == installed_.end()) {
        // The file that was looked for and where: what the administrator installs.
        const QString file = library + QStringLiteral(".so");
        // The folder is tested again because it may never have existed or may have gone since the
        // scan. The four texts cover a folder that is there, a single missing one, several missing
        // ones, and none to look in.
        QString where;
        if (!folder_.isEmpty() && QFileInfo(folder_).isDir())
            where = QStringLiteral(" in folderul ") + folder_;
        else if (lookedIn_.size() == 1 && !lookedIn_.front().isEmpty())
            where = QStringLiteral(" (folderul ") + lookedIn_.front() + QStringLiteral(" nu exista)");
        else if (lookedIn_.size() > 1)
            where = QStringLiteral(" (nu exista niciunul din folderele ") + lookedIn_.join(QStringLiteral(", ")) +
                    QLatin1Char(')');
        else
            where = QStringLiteral(" (niciun folder de plug-in-uri)");
        refuse(429, QStringLiteral("Plug-in-ul ") + library + QStringLiteral(" nu este instalat: fisierul ") + file +
                        QStringLiteral(" nu a fost gasit") + where);
    }
    if (found->second.ambiguous)
        refuse(429, QStringLiteral("Plug-in-ul ") + library +
                        QStringLiteral(" este instalat de mai multe ori (litere mari si mici)"));
    const QString path = found->second.path;

    auto openedIt = opened_.find(path);
    // Set only when this call is the first to open the library. Below, it decides whether a
    // failure may unload: a library from opened_ may have living objects whose code would vanish
    // with it.
    std::unique_ptr<QPluginLoader> fresh;
    QPluginLoader* loader = nullptr;
    if (openedIt != opened_.end()) {
        loader = openedIt->second->loader.get();
    } else {
        fresh = std::make_unique<QPluginLoader>(path);
        loader = fresh.get();
    }

    // The declarations, read from the file without loading it.
    const QJsonObject meta = loader->metaData();
    if (meta.isEmpty())
        refuse(48, QStringLiteral("Fisierul ") + found->second.name + QStringLiteral(" nu este un plug-in"));
    const QJsonObject declared = meta.value(QStringLiteral("MetaData")).toObject();
    // Qt keeps its own IID at the top level and the plug-in's JSON under "MetaData". A missing
    // "abi" reads as -1 rather than 0.
    if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(CORVALT_PLUGIN_FACTORY_IID) ||
        declared.value(QStringLiteral("abi")).toInt(-1) != kPluginAbiVersion)
        refuse(430, QStringLiteral("Plug-in-ul ") + found->second.name +
                        QStringLiteral(" este construit pentru alta versiune a programului"));
    QString declaredClass;
    QStringList ofKind;
    const QJsonArray classes = declared.value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& entry : classes) {
        const QJsonObject cls = entry.toObject();
        if (cls.value(QStringLiteral("kind")).toString() != kindName(kind)) continue;
        const QString clsName = cls.value(QStringLiteral("name")).toString();
        ofKind << clsName;
        // The class is matched without regard to case, but the declared spelling is what the
        // factory receives. The kind is compared first, so a class of another kind counts as not
        // offered.
        if (!bare && clsName.compare(className, Qt::CaseInsensitive) == 0) {
            declaredClass = clsName;
            break;
        }
    }
    // A bare name is resolved only by exactly one class of the kind: several are listed in the
    // refusal, and none falls through to the check after it.
    if (bare && ofKind.size() == 1) declaredClass = ofKind.front();
    if (bare && ofKind.size() > 1)
        refuse(429, QStringLiteral("Plug-in-ul ") + found->second.name +
                        QStringLiteral(" ofera mai multe clase pentru aceasta fereastra (") +
                        ofKind.join(QStringLiteral(", ")) + QStringLiteral("): scrieti ") + found->second.name +
                        QStringLiteral(".<Clasa>"));
    if (declaredClass.isEmpty())
        refuse(429, QStringLiteral("Plug-in-ul ") + found->second.name +
                        (bare ? QStringLiteral(" nu ofera nicio clasa pentru aceasta fereastra")
                              : QStringLiteral(" nu ofera clasa ") + className +
                                    QStringLiteral(" pentru aceasta fereastra")));

    IPluginFactory* factory = nullptr;
    if (fresh) {
        // Must be set before the library loads. An unresolved symbol then fails the load here,
        // with a reason to show, instead of surfacing at some later call.
        fresh->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Loads the library and builds its root object; this is the first point at which the
        // plug-in's own code runs.
        QObject* root = fresh->instance();
        if (!root) {
            // Read before the unload, which may replace the error text.
            const QString why = fresh->errorString();
            fresh->unload();
            refuse(48, QStringLiteral("Plug-in-ul ") + found->second.name + QStringLiteral(" nu se incarca: ") +
                           why);
        }
        factory = qobject_cast<IPluginFactory*>(root);
        // The version was declared in the metadata; here the loaded code is asked for it as well,
        // and both must agree with the program's.
        if (!factory || factory->abiVersion() != kPluginAbiVersion) {
            fresh->unload();
            refuse(430, QStringLiteral("Plug-in-ul ") + found->second.name +
                            QStringLiteral(" este construit pentru alta versiune a programului"));
        }
    } else {
        factory = openedIt->second->factory;
    }

    IPluginObject* object = nullptr;
    try {
        object = factory->create(declaredClass, kind, parent);
    } catch (...) {
        if (fresh) fresh->unload();
        throw;
    }
    // Confirms that the object really implements the interface of its kind, which the metadata
    // only promised. A kind outside the list counts as wrong.
    const auto wrongInterface = [&]() {
        switch (kind) {
        case PluginKind::List: return dynamic_cast<IListPart*>(object) == nullptr;
        case PluginKind::SalaryData: return dynamic_cast<IParticDaSal*>(object) == nullptr;
        case PluginKind::Timesheet: return dynamic_cast<IParticPont*>(object) == nullptr;
        case PluginKind::PayrollRun: return dynamic_cast<IParticCalcBrut*>(object) == nullptr;
        case PluginKind::MonthClosing: return dynamic_cast<IParticMain*>(object) == nullptr;
        }
        return true;
    };
    // The month-closing object has no window part, so it alone may come without a widget.
    const bool isControl = kind != PluginKind::MonthClosing;
    if (!object || wrongInterface() || (isControl && !object->widget())) {
        // Deleted before the unload, because the destructor's code lives in the library.
        delete object;
        if (fresh) fresh->unload();
        refuse(430, QStringLiteral("Clasa ") + identifier + QStringLiteral(" nu are forma ceruta de fereastra"));
    }
    if (isControl) {
        QWidget* w = object->widget();
        // Skipped when the factory already used the parent, since setParent also hides the widget
        // and resets its window flags.
        if (w->parentWidget() != parent) w->setParent(parent);
        if (!name.isEmpty()) w->setObjectName(name);
    }
    // Registered only now that the object has passed every test; from here on the library takes
    // the reuse branch and is not unloaded.
    if (fresh) {
        auto opened = std::make_unique<Opened>();
        opened->loader = std::move(fresh);
        opened->factory = factory;
        opened_.emplace(path, std::move(opened));
    }
    return object;
}

namespace {
// Does not give null for an object that creation returned, provided the interface belongs to the
// kind passed with it.
template <class I>
I* as(IPluginObject* object) {
    return dynamic_cast<I*>(object);
}
}  // namespace

// In each of these creators the kind and the interface form a pair that must match the switch in
// creation; changing only one of them would turn a valid object into null.
IListPart* PluginLoader::createListPart(const QString& identifier, QWidget* parent, const QString& name) {
    return as<IListPart>(create(identifier, PluginKind::List, parent, name));
}
IParticDaSal* PluginLoader::createParticDaSal(const QString& identifier, QWidget* parent,
                                              const QString& name) {
    return as<IParticDaSal>(create(identifier, PluginKind::SalaryData, parent, name));
}
IParticPont* PluginLoader::createParticPont(const QString& identifier, QWidget* parent, const QString& name) {
    return as<IParticPont>(create(identifier, PluginKind::Timesheet, parent, name));
}
IParticCalcBrut* PluginLoader::createParticCalcBrut(const QString& identifier, QWidget* parent,
                                                    const QString& name) {
    return as<IParticCalcBrut>(create(identifier, PluginKind::PayrollRun, parent, name));
}
// Has no parent widget to own the object, so ownership passes to the caller through the pointer.
std::unique_ptr<IParticMain> PluginLoader::createParticMain(const QString& identifier) {
    return std::unique_ptr<IParticMain>(as<IParticMain>(create(identifier, PluginKind::MonthClosing, nullptr)));
}

}  // namespace corvalt::shell
