#pragma once
// The persistent key-value preference store: 32-bit integers, floats and strings, has-key and
// delete. Every set is durable when it returns (where the store can save at all).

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
