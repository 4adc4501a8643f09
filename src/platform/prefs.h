#pragma once
// The persistent key-value preference store: 32-bit integers, floats and strings, has-key and
// delete. Every set is durable when it returns (where the store can save at all), except inside a
// batch: the writes of one batch become durable together when it ends.

#include <memory>
#include <string>

namespace qv {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // A key stored with another type reads as the default, as the game expects.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // False when writes cannot reach the disk (the game then runs without saving).
    virtual bool CanSave() const { return true; }

    // One game event that changes several keys (a level passed, a purchase, a reward) is saved
    // whole or not at all: a kill or a failing disk before the outermost EndBatch leaves the saved
    // values as they were before BeginBatch. Batches nest, and reads see a batch's writes at once.
    // Use PrefsBatch rather than calling these in pairs.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    // The open batch, once ended, keeps nothing: neither on disk nor in memory.
    virtual void CancelBatch() = 0;
};

// Holds a batch open on a store for as long as it lives (the current runtime's store by default).
// Left by an exception, the batch is cancelled instead of saved.
class PrefsBatch {
public:
    PrefsBatch();
    explicit PrefsBatch(PrefsStore& store);
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    PrefsStore& store_;
    int exceptionsAtStart_;
};

// Static access to the running runtime's store, as game code expects it.
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
}  // namespace PlayerPrefs

}  // namespace qv
