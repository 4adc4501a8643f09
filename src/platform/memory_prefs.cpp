/*
 * Keeps typed values in one map, with an undo record for batches. Each change calls Remember
 * before it touches values_, and the outermost EndBatch either drops that record or, after a
 * cancel, puts the old values back.
 */
#include "platform/memory_prefs.h"

namespace qv {

int MemoryPrefs::GetInt(const std::string& key, int d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    // Types are not converted: a key that holds a float reads as the default here.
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

void MemoryPrefs::Remember(const std::string& key) {
    if (batchDepth_ == 0 || beforeBatch_.count(key) > 0) return;
    auto it = values_.find(key);
    // An empty optional records that the key did not exist, which a rollback turns into an erase.
    beforeBatch_[key] = it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
}

void MemoryPrefs::Put(const std::string& key, Value value) {
    Remember(key);
    values_[key] = std::move(value);
}

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    Remember(key);
    // A text written again (a timer's stamp each second) reuses the memory of the one before.
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) {
            *text = value;
            return;
        }
    }
    values_[key] = value;
}

void MemoryPrefs::DeleteKey(const std::string& key) {
    Remember(key);
    values_.erase(key);
}

void MemoryPrefs::DeleteAll() {
    // Must precede the clear, while the old values can still be copied.
    for (const auto& [key, value] : values_) Remember(key);
    values_.clear();
}

void MemoryPrefs::EndBatch() {
    // Inner batches only lower the depth. The cancel flag is shared, so cancelling an inner batch
    // undoes the whole outer one.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (cancelled_) {
        for (auto& [key, before] : beforeBatch_) {
            if (before)
                values_[key] = std::move(*before);
            else
                values_.erase(key);
        }
    }
    beforeBatch_.clear();
    cancelled_ = false;
}

}  // namespace qv
