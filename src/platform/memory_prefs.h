#pragma once
// A preference store that lives in memory only: tests, the cache of the file store, and the
// fallback when nothing can be saved. A batch keeps the values it replaces, so a cancelled batch
// leaves the store as it was before the batch began.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/prefs.h"

namespace qv {

class MemoryPrefs : public PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;
    void CancelBatch() override { cancelled_ = batchDepth_ > 0; }

    // Every key with its value, for diagnostics and tests.
    const std::map<std::string, Value>& Values() const { return values_; }

private:
    void Put(const std::string& key, Value value);
    // Inside a batch, notes what a key held before its first change in the batch.
    void Remember(const std::string& key);

    std::map<std::string, Value> values_;
    int batchDepth_ = 0;
    bool cancelled_ = false;
    std::map<std::string, std::optional<Value>> beforeBatch_;
};

}  // namespace qv
