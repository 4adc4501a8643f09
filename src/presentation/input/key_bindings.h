#pragma once
// Which keys play the level: aiming, the fine-aim modifier, the shot, swapping the bubbles, the
// character's ball and each booster of the footer. Every action has up to two keys; the player
// changes them in the settings ("Keys"), and the choice is stored per action under "qv_keys_" +
// the action's name as the key names joined by commas ("Left,A"), surviving a restart. A stored
// value the game cannot read is logged as an error naming it and left in the store as it is; that
// action plays its default keys.
//
// The window keys stay fixed and cannot be taken: Enter and Escape (the windows' main choice and
// way out), P (pause), F11 (full screen) and Backspace (typing).

#include <array>
#include <cstdint>
#include <string>

#include "platform/input.h"

namespace qv {

class Runtime;

enum class PlayAction : std::uint8_t {
    AimLeft,
    AimRight,
    // Held with an aim key, the aim turns slowly.
    FineAim,
    Shoot,
    Swap,
    Character,
    Booster1,
    Booster2,
    Booster3,
    Booster4,
    Booster5,
    Booster6,
    Booster7,
    Booster8,
    Booster9,
    Count
};

// Footer buttons a key can reach, from the left: Booster1 ... Booster9.
constexpr int kBoosterKeySlots = 9;
PlayAction BoosterAction(int slot);

// Up to two keys; unused places hold Key::Count.
using KeyPair = std::array<Key, 2>;

struct PlayActionInfo {
    // In the stored key ("qv_keys_" + name).
    const char* name;
    // What the settings show.
    const char* label;
    KeyPair defaults;
};
const PlayActionInfo& InfoOf(PlayAction action);

class KeyBindings {
public:
    static constexpr const char* kKeyPrefix = "qv_keys_";
    static constexpr int kActions = static_cast<int>(PlayAction::Count);

    // The bindings of this runtime, read from its store on first use.
    static KeyBindings& Of(Runtime& rt);

    // Reads every action's keys from the store (defaults where nothing, or nothing readable, is stored).
    void Load(Runtime& rt);

    const KeyPair& Keys(PlayAction action) const { return keys_[Index(action)]; }
    bool Held(const Input& in, PlayAction action) const;
    bool Pressed(const Input& in, PlayAction action) const;
    // "Left / A"; "-" when the action has no key.
    std::string Describe(PlayAction action) const;
    // The first key's name, for hints ("Space").
    std::string MainKeyName(PlayAction action) const;
    // The action the key plays, or PlayAction::Count.
    PlayAction ActionOf(Key key) const;

    // Whether a player may give the key to an action (the window keys may not).
    static bool Bindable(Key key);

    struct Rebinding {
        bool done = false;
        // The action that held the key and gave it up, or PlayAction::Count.
        PlayAction from = PlayAction::Count;
        // It had no other key and took the keys the rebound action had: the two changed places.
        bool swapped = false;
    };
    // The action now answers to key alone, stored at once. An action that held the key gives it up;
    // left with none, it takes the keys this action had, so the two change places.
    Rebinding Bind(Runtime& rt, PlayAction action, Key key);
    // Every action back to its default keys, the stored choices removed.
    void ResetToDefaults(Runtime& rt);

    // Grows with every change, so a text naming the keys knows when to be rewritten.
    int Version() const { return version_; }

private:
    static std::size_t Index(PlayAction a) { return static_cast<std::size_t>(a); }
    void Store(Runtime& rt, PlayAction action) const;

    std::array<KeyPair, static_cast<std::size_t>(PlayAction::Count)> keys_{};
    int version_ = 0;
    bool loaded_ = false;
};

}  // namespace qv
