/*
 * Maps each play action to at most two keys, starting from a table of defaults and replacing them
 * with the player's choices from the preferences. Of loads the bindings on first use; Bind and
 * ResetToDefaults change them in memory and in the store together. Load and Bind keep a key with
 * one action at a time, which lets ActionOf stop at its first match. The version number rises with
 * each load, bind and reset.
 */
#include "presentation/input/key_bindings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"

namespace qv {

namespace {

// Marks an empty slot in a pair. The first slot is filled before the second, so an empty first
// slot means no keys.
constexpr Key kNone = Key::Count;

// Rows are found by the action's number, so they must stand in the order of PlayAction; the assert
// below checks only how many there are. The first column is also part of the preference key, so
// renaming an entry cuts it off from what players have stored.
constexpr PlayActionInfo kActionTable[] = {
    {"aimleft", "Aim left", {Key::Left, Key::A}},        {"aimright", "Aim right", {Key::Right, Key::D}},
    {"fineaim", "Fine aim (hold)", {Key::Shift, kNone}}, {"shoot", "Shoot", {Key::Space, kNone}},
    {"swap", "Swap bubbles", {Key::Down, Key::S}},       {"character", "Owl's ball", {Key::C, kNone}},
    {"booster1", "Booster 1", {Key::Num1, kNone}},       {"booster2", "Booster 2", {Key::Num2, kNone}},
    {"booster3", "Booster 3", {Key::Num3, kNone}},       {"booster4", "Booster 4", {Key::Num4, kNone}},
    {"booster5", "Booster 5", {Key::Num5, kNone}},       {"booster6", "Booster 6", {Key::Num6, kNone}},
    {"booster7", "Booster 7", {Key::Num7, kNone}},       {"booster8", "Booster 8", {Key::Num8, kNone}},
    {"booster9", "Booster 9", {Key::Num9, kNone}},
};
static_assert(std::size(kActionTable) == static_cast<std::size_t>(PlayAction::Count), "every action listed");

bool Holds(const KeyPair& keys, Key key) {
    return key != kNone && (keys[0] == key || keys[1] == key);
}

bool Empty(const KeyPair& keys) {
    return keys[0] == kNone && keys[1] == kNone;
}

// Drops key from the pair, the other key moving to the front.
void Remove(KeyPair& keys, Key key) {
    // The second slot is cleared first, so that a pair holding the key twice ends up empty instead
    // of moving the same key to the front.
    if (keys[1] == key) keys[1] = kNone;
    if (keys[0] == key) keys = {keys[1], kNone};
}

// The names of the keys in order, separated ("Left,A" stored, "Left / A" shown).
std::string Joined(const KeyPair& keys, const char* separator) {
    std::string text;
    for (Key k : keys) {
        if (k == kNone) continue;
        if (!text.empty()) text += separator;
        text += KeyName(k);
    }
    return text;
}

// The keys of a stored text (empty: the action has none), or the reason it cannot be read.
bool Parse(std::string_view text, KeyPair& out, std::string& fault) {
    // "Left,A" gives the pair Left and A, and "A,A" gives just A. On a fault the pair may be
    // partly filled, so the caller must drop it.
    out = {kNone, kNone};
    if (text.empty()) return true;
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        const Key key = KeyFromName(name);
        if (key == kNone) {
            fault = "\"" + std::string(name) + "\" is not a key the game knows";
            return false;
        }
        if (!KeyBindings::Bindable(key)) {
            fault = std::string(KeyName(key)) + " is kept for the windows";
            return false;
        }
        // Checked before the duplicate test: with two keys already stored, one more name is a
        // fault even if it repeats one of them.
        if (count == out.size()) {
            fault = "more than two keys";
            return false;
        }
        if (!Holds(out, key)) out[count++] = key;
        if (comma == std::string_view::npos) return true;
        text = text.substr(comma + 1);
    }
}

}  // namespace

PlayAction BoosterAction(int slot) {
    // Slots count from 0, so slot 0 is Booster1. Out of range gives Count, which Bind refuses.
    if (slot < 0 || slot >= kBoosterKeySlots) return PlayAction::Count;
    return static_cast<PlayAction>(static_cast<int>(PlayAction::Booster1) + slot);
}

const PlayActionInfo& InfoOf(PlayAction action) {
    // PlayAction::Count or a larger value gets the last row, the ninth booster's, instead of
    // reading past the table.
    const auto i = std::min(static_cast<std::size_t>(action), std::size(kActionTable) - 1);
    return kActionTable[i];
}

KeyBindings& KeyBindings::Of(Runtime& rt) {
    KeyBindings& bindings = rt.Services().Get<KeyBindings>();
    if (!bindings.loaded_) bindings.Load(rt);
    return bindings;
}

void KeyBindings::Load(Runtime& rt) {
    loaded_ = true;
    ++version_;
    const PrefsStore& store = rt.Prefs();
    // Which actions play a choice read from the store rather than their defaults.
    std::array<bool, static_cast<std::size_t>(PlayAction::Count)> chosen{};
    // Defaults go in first, so an action with no stored text, or with an unreadable one, simply
    // keeps them.
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i] = kActionTable[i].defaults;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const std::string storeKey = std::string(kKeyPrefix) + kActionTable[i].name;
        if (!store.HasKey(storeKey)) continue;
        const std::string text = store.GetString(storeKey);
        KeyPair keys;
        std::string fault;
        if (!Parse(text, keys, fault)) {
            // Left in the store as it is: nothing the player chose is thrown away by reading it.
            Log::Error("stored keys ", storeKey, " = \"", Log::Escaped(text), "\": ", fault,
                       "; the default keys ", Describe(static_cast<PlayAction>(i)), " are used");
            // Leaves the action unmarked in chosen, so its defaults give way to real choices
            // below.
            continue;
        }
        keys_[i] = keys;
        chosen[i] = true;
    }
    // A key the player chose for one action is taken from another's defaults (defaults of a later
    // version may meet an older choice). A key stored for two actions (edited by hand) plays the
    // first of them only.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        for (std::size_t j = i + 1; j < keys_.size(); ++j) {
            // A copy, because Remove may change keys_[i] while its keys are being walked.
            const KeyPair keysOfFirst = keys_[i];
            for (Key k : keysOfFirst) {
                if (!Holds(keys_[j], k)) continue;
                // The earlier action gives the key up only when it has defaults and the later one
                // a choice; in the other cases the later one does. If "shoot" is stored as "A",
                // "aimleft" keeps just Left. The store itself is not changed here.
                const bool iGives = chosen[j] && !chosen[i];
                if (chosen[i] && chosen[j]) {
                    Log::Error("stored keys: ", KeyName(k), " is taken by ", kActionTable[i].name, " and ",
                               kActionTable[j].name, "; it plays ", kActionTable[i].name, " only");
                }
                Remove(iGives ? keys_[i] : keys_[j], k);
            }
        }
    }
}

bool KeyBindings::Held(const Input& in, PlayAction action) const {
    for (Key k : Keys(action)) {
        if (k != kNone && in.GetKey(k)) return true;
    }
    return false;
}

bool KeyBindings::Pressed(const Input& in, PlayAction action) const {
    for (Key k : Keys(action)) {
        if (k != kNone && in.GetKeyDown(k)) return true;
    }
    return false;
}

std::string KeyBindings::Describe(PlayAction action) const {
    const KeyPair& keys = Keys(action);
    return Empty(keys) ? std::string("-") : Joined(keys, " / ");
}

std::string KeyBindings::MainKeyName(PlayAction action) const {
    const KeyPair& keys = Keys(action);
    return keys[0] == kNone ? std::string("-") : std::string(KeyName(keys[0]));
}

// An empty slot does not match, so asking for Key::Count returns PlayAction::Count, the same as
// for a key nobody uses.
PlayAction KeyBindings::ActionOf(Key key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (Holds(keys_[i], key)) return static_cast<PlayAction>(i);
    }
    return PlayAction::Count;
}

bool KeyBindings::Bindable(Key key) {
    switch (key) {
        case Key::Escape:
        case Key::Enter:
        case Key::Backspace:
        case Key::P:
        case Key::F11:
        case Key::Count:
            return false;
        default:
            return true;
    }
}

// Makes the key the action's only one, dropping its second key too. An action that loses the key
// keeps its other one; if it had no other, it receives the old keys of this action. With the
// defaults, binding Left to "shoot" leaves A on "aimleft", while binding C to "shoot" gives Space
// to "character" and reports a swap.
KeyBindings::Rebinding KeyBindings::Bind(Runtime& rt, PlayAction action, Key key) {
    Rebinding result;
    if (action == PlayAction::Count || !Bindable(key)) return result;
    // Copied, since the action's own pair is overwritten below, and a swap needs the old keys.
    const KeyPair before = Keys(action);
    // One change of the player's, saved whole: the action and the one that gave its key up.
    PrefsBatch batch(rt.Prefs());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (i == Index(action) || !Holds(keys_[i], key)) continue;
        result.from = static_cast<PlayAction>(i);
        Remove(keys_[i], key);
        if (Empty(keys_[i])) {
            keys_[i] = before;
            Remove(keys_[i], key);
            result.swapped = true;
        }
        Store(rt, static_cast<PlayAction>(i));
    }
    keys_[Index(action)] = {key, kNone};
    Store(rt, action);
    ++version_;
    result.done = true;
    return result;
}

void KeyBindings::ResetToDefaults(Runtime& rt) {
    PrefsBatch batch(rt.Prefs());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keys_[i] = kActionTable[i].defaults;
        // Also clears texts that Load could not read and had left in place.
        rt.Prefs().DeleteKey(std::string(kKeyPrefix) + kActionTable[i].name);
    }
    ++version_;
}

// No entry means the defaults and an empty text means no keys, so the two must stay distinct. Keys
// equal to the defaults are deleted from the store, which lets such an action follow the table if
// its defaults change. The comparison minds the order: A before Left is stored as "A,Left".
void KeyBindings::Store(Runtime& rt, PlayAction action) const {
    const std::string storeKey = std::string(kKeyPrefix) + InfoOf(action).name;
    const KeyPair& keys = Keys(action);
    if (keys == InfoOf(action).defaults) {
        rt.Prefs().DeleteKey(storeKey);
    } else {
        rt.Prefs().SetString(storeKey, Joined(keys, ","));
    }
}

}  // namespace qv
