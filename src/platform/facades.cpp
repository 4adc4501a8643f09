// Static access points (Time, PlayerPrefs, Rnd) that forward to the current runtime.
#include <exception>

#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time_state.h"

namespace qv {

namespace Time {
// The runtime is looked up on each call and nothing is cached here, so values follow whichever
// runtime is current at that moment.
float deltaTime() {
    return Runtime::Current().GetTime().deltaTime;
}
float unscaledDeltaTime() {
    return Runtime::Current().GetTime().unscaledDeltaTime;
}
float timeScale() {
    return Runtime::Current().GetTime().timeScale;
}
// A negative scale is stored as 0: -0.5 stops scaled time instead of running it backwards.
void SetTimeScale(float scale) {
    Runtime::Current().GetTime().timeScale = scale < 0.0f ? 0.0f : scale;
}
double time() {
    return Runtime::Current().GetTime().time;
}
double unscaledTime() {
    return Runtime::Current().GetTime().unscaledTime;
}
std::int64_t frameCount() {
    return Runtime::Current().GetTime().frameCount;
}
}  // namespace Time

namespace PlayerPrefs {
int GetInt(const std::string& key, int d) {
    return Runtime::Current().Prefs().GetInt(key, d);
}
float GetFloat(const std::string& key, float d) {
    return Runtime::Current().Prefs().GetFloat(key, d);
}
std::string GetString(const std::string& key, const std::string& d) {
    return Runtime::Current().Prefs().GetString(key, d);
}
void SetInt(const std::string& key, int v) {
    Runtime::Current().Prefs().SetInt(key, v);
}
void SetFloat(const std::string& key, float v) {
    Runtime::Current().Prefs().SetFloat(key, v);
}
void SetString(const std::string& key, const std::string& v) {
    Runtime::Current().Prefs().SetString(key, v);
}
bool HasKey(const std::string& key) {
    return Runtime::Current().Prefs().HasKey(key);
}
void DeleteKey(const std::string& key) {
    Runtime::Current().Prefs().DeleteKey(key);
}
void DeleteAll() {
    Runtime::Current().Prefs().DeleteAll();
}
}  // namespace PlayerPrefs

// The current runtime is consulted only here; the destructor goes through store_ and does not look
// it up again.
PrefsBatch::PrefsBatch() : PrefsBatch(Runtime::Current().Prefs()) {}

// The count of exceptions in flight is kept because a batch may itself be created during
// unwinding, where the count is already above zero.
PrefsBatch::PrefsBatch(PrefsStore& store) : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
    store_.BeginBatch();
}

// Only an exception raised since construction cancels: 1 at the start and 1 now ends normally, 1
// and then 2 cancels. EndBatch runs either way, to pair with BeginBatch, and must come after the
// cancel.
PrefsBatch::~PrefsBatch() {
    if (std::uncaught_exceptions() > exceptionsAtStart_) store_.CancelBatch();
    store_.EndBatch();
}

namespace Rnd {
// The argument types choose the overload: Range(0, 3) draws an int, Range(0.0f, 3.0f) a float, and
// mixing the two types is ambiguous and does not compile.
int Range(int minInclusive, int maxExclusive) {
    return Runtime::Current().Rng().Range(minInclusive, maxExclusive);
}
float Range(float min, float max) {
    return Runtime::Current().Rng().Range(min, max);
}
float Value() {
    return Runtime::Current().Rng().Value();
}
}  // namespace Rnd

}  // namespace qv
