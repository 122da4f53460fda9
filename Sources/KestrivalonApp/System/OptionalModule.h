#pragma once

#include <filesystem>
#include <optional>

#include <QLibrary>
#include <QLoggingCategory>
#include <QString>

namespace kestrivalon {

// A part of the program that is built as a module of its own (lib/kestrivalon/<name>.so beside
// the program's folder), because the libraries it needs are large and used only by a feature
// that may never run: the calendar, the sound server and the network. The program maps none of
// them at start; the module, and with it its libraries, is loaded the first time its entry
// point is asked for, and stays loaded. A module that is missing, or whose libraries are, is an
// answer rather than a crash: the entry point is null and `error()` says why.
class OptionalModule {
public:
    // The module of that name in the program's module folder.
    explicit OptionalModule(const char* name);
    // The module in that file (tests point it elsewhere).
    explicit OptionalModule(std::filesystem::path file);

    OptionalModule(const OptionalModule&) = delete;
    OptionalModule& operator=(const OptionalModule&) = delete;

    // The module's exported function of that name, loading the module the first time; null when
    // it cannot be loaded or does not export it. A failure is not tried again, and the first one
    // is logged as a warning of the category: "<consequence>: the <name> module cannot be loaded
    // (<reason>)."
    template <typename Function>
    Function* entry(const char* symbol, const QLoggingCategory& category, const char* consequence)
    {
        return reinterpret_cast<Function*>(resolveOrTell(symbol, category, consequence));
    }

    // Why the last load or look-up failed; empty when nothing failed.
    const QString& error() const { return m_error; }

    // The folder of the modules: lib/kestrivalon beside the folder of the running program, as
    // the content folder is found beside it; nothing when the program's path is unknown.
    static std::optional<std::filesystem::path> folder();
    // The file of the module of that name in the program's module folder.
    static std::filesystem::path file(const char* name);

private:
    QFunctionPointer resolve(const char* symbol);
    QFunctionPointer resolveOrTell(const char* symbol, const QLoggingCategory& category, const char* consequence);

    QLibrary m_library;
    bool m_failed = false;
    bool m_told = false;
    QString m_error;
};

} // namespace kestrivalon
