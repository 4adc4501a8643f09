#pragma once
// The settings window: sound and music switches, the two volumes, the colour-blind symbols switch,
// the switch for advertisements between levels, the tutorial cards and the keys window, with a
// close button. It is a template, so a scene opens it like any other window; the sound settings go
// through the sound manager, the symbols and advertisement choices are stored as they change.

#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/template.h"

namespace qv {

class Runtime;

struct SettingsWindowSettings {
    std::string title = "Settings";
    std::string symbolsKey = "qv_symbols";
    Vector2 panelSize{440.0f, 764.0f};
    // Drawn over every other canvas when the window makes its own.
    int sortingOrder = 100;
    // The new state of the symbols switch, after it has been stored.
    std::function<void(bool)> onSymbolsChanged;
    // After the window has been destroyed by its close button.
    std::function<void()> onClose;
    // Set: a "Tips" button closes the window and calls this (the tutorial cards seen so far).
    std::function<void()> onTips;
};

// The stored colour-blind symbols setting (off on a fresh install).
bool SymbolsOn(const std::string& key = "qv_symbols");
void SetSymbolsOn(bool on, const std::string& key = "qv_symbols");

// A window under the given parent (a canvas element), or on a canvas of its own without one.
Template MakeSettingsWindow(Runtime& rt, SettingsWindowSettings settings = {});

}  // namespace qv
