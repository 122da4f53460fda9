#include "System/ReduceMotion.h"

#include <gio/gio.h>

namespace kestrivalon {

namespace {

constexpr const char* schemaId = "org.gnome.desktop.interface";
constexpr const char* animationsKey = "enable-animations";

// The desktop's interface settings when they have the key; nothing otherwise. g_settings_new
// aborts on a schema that is not installed, so it is looked up first.
GSettings* interfaceSettings()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) {
        return nullptr;
    }
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema) {
        return nullptr;
    }
    GSettings* settings = nullptr;
    if (g_settings_schema_has_key(schema, animationsKey)) {
        settings = g_settings_new_full(schema, nullptr, nullptr);
    }
    g_settings_schema_unref(schema);
    return settings;
}

} // namespace

ReduceMotion::ReduceMotion(QObject* parent)
    : QObject(parent)
    , m_settings(interfaceSettings())
{
    if (!m_settings) {
        return;
    }
    m_reduces = !g_settings_get_boolean(m_settings, animationsKey);
    // The notification comes through GLib's main context, which Qt's event loop runs on Linux.
    m_handler = g_signal_connect(
        m_settings, "changed::enable-animations", G_CALLBACK(&ReduceMotion::settingChanged), this);
}

ReduceMotion::~ReduceMotion()
{
    if (m_settings) {
        g_signal_handler_disconnect(m_settings, m_handler);
        g_object_unref(m_settings);
    }
}

std::function<bool()> ReduceMotion::query() const
{
    // The program makes the source before its windows and ends it after them.
    return [this] { return m_reduces; };
}

void ReduceMotion::settingChanged(GSettings* settings, const char* key, void* self)
{
    auto* source = static_cast<ReduceMotion*>(self);
    source->m_reduces = !g_settings_get_boolean(settings, key);
}

} // namespace kestrivalon
