#include "System/OptionalModule.h"

#include <string>
#include <system_error>

#include <utility>

#include <QFile>
#include <QFileInfo>

namespace kestrivalon {

OptionalModule::OptionalModule(const char* name)
    : OptionalModule(file(name))
{
}

OptionalModule::OptionalModule(std::filesystem::path file)
{
    m_library.setFileName(QFile::decodeName(file.native().c_str()));
    // Its symbols stay its own, and a library it needs that is missing fails the load itself
    // rather than a call later on.
    m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

std::optional<std::filesystem::path> OptionalModule::folder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return std::nullopt;
    }
    return executable.parent_path().parent_path() / "lib" / "kestrivalon";
}

std::filesystem::path OptionalModule::file(const char* name)
{
    return folder().value_or(std::filesystem::path()) / (std::string(name) + ".so");
}

QFunctionPointer OptionalModule::resolve(const char* symbol)
{
    if (m_failed) {
        return nullptr;
    }
    if (!m_library.isLoaded() && !m_library.load()) {
        m_failed = true;
        m_error = m_library.errorString();
        return nullptr;
    }
    QFunctionPointer function = m_library.resolve(symbol);
    if (function == nullptr) {
        m_error = m_library.errorString();
    }
    return function;
}

QFunctionPointer OptionalModule::resolveOrTell(
    const char* symbol, const QLoggingCategory& category, const char* consequence)
{
    QFunctionPointer function = resolve(symbol);
    if (function == nullptr && !std::exchange(m_told, true)) {
        qCWarning(category).noquote() << QStringLiteral("%1: the %2 module cannot be loaded (%3).")
                                             .arg(QString::fromUtf8(consequence),
                                                 QFileInfo(m_library.fileName()).completeBaseName(), m_error);
    }
    return function;
}

} // namespace kestrivalon
