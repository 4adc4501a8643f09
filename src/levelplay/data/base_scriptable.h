#pragma once
// A named data object. The dirty mark is for the construction tool; the game never saves data.

#include <string>

namespace qv {

class BaseScriptable {
public:
    BaseScriptable();
    virtual ~BaseScriptable() = default;

    std::string name;

    // name + "; id: " + the run-time instance number.
    std::string ToString() const;
    int InstanceNumber() const { return instanceNumber_; }

    void Save() {}
    void SetAsDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }

protected:
    BaseScriptable(const BaseScriptable& other);
    BaseScriptable& operator=(const BaseScriptable& other);

private:
    int instanceNumber_;
    bool dirty_ = false;
};

}  // namespace qv
