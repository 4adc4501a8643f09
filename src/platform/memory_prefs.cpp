#include "platform/memory_prefs.h"

namespace qv {

int MemoryPrefs::GetInt(const std::string& key, int d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : d;
}

float MemoryPrefs::GetFloat(const std::string& key, float d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : d;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : d;
}

}  // namespace qv
