#pragma once
// A phone shows its on-screen keyboard only for a text field of the page, never for the game's
// canvas. A screen that takes typed text (the login dialog's name field) says so while it is open:
// in the browser a touch then brings up the keyboard and what is typed on it reaches the game as
// typed text. On the desktop typed text always arrives, and saying so changes nothing.

namespace qv {

// Called with true when such a screen opens and with false when it closes; one is open at a time.
void WantTypedText(bool wanted);

// What the last call said.
bool TypedTextWanted();

}  // namespace qv
