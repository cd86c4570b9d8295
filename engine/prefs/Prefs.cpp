/*
 * Forwards static calls to the preference store of the current Runtime, holding no state of its
 * own, so what is set here stays in memory until Save.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Runtime.h"

namespace engine {

// Looked up on each call rather than cached, so a call follows whichever Runtime is current.
PreferenceStore& Prefs::Store() {
    return Runtime::Current().prefs();
}

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int Prefs::GetInt(std::string_view key, int d) {
    return Store().GetInt(key, d);
}
float Prefs::GetFloat(std::string_view key, float d) {
    return Store().GetFloat(key, d);
}
std::string Prefs::GetString(std::string_view key, std::string_view d) {
    return Store().GetString(key, d);
}
void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
// The result of Flush is not passed on; a failed write shows only in the log.
void Prefs::Save() {
    Store().Flush();
}

}  // namespace engine
