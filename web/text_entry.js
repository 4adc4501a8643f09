// A phone shows its on-screen keyboard only for a focused text field, never for the canvas. While
// the game takes typed text (Module.qvWantTypedText(true), from platform/text_entry.h) a hidden
// field of the page takes the focus at every touch (a browser shows the keyboard only for a focus
// that comes with a touch), and what is typed there reaches the game as key presses of those
// characters, which SDL turns into typed text. A hardware keyboard's keys reach SDL as before: it
// takes their key presses itself, so they never land in the field. Backspace and Enter from the
// on-screen keyboard arrive as keys (the field stays empty, so there is nothing for them to edit).
(function () {
  var field = null;
  var wanted = false;

  function type(text) {
    for (var ch of text) {
      window.dispatchEvent(new KeyboardEvent('keypress', { key: ch, charCode: ch.codePointAt(0), bubbles: true }));
    }
  }

  function makeField() {
    field = document.createElement('input');
    field.type = 'text';
    field.id = 'typing';
    field.autocomplete = 'off';
    field.setAttribute('autocapitalize', 'words');
    field.setAttribute('aria-label', 'Name');
    field.spellcheck = false;
    // Out of sight but focusable; 16px keeps phones from zooming in on the focus.
    field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
                          'font-size:16px;pointer-events:none';
    document.body.appendChild(field);
    field.addEventListener('input', function (e) {
      if (e.isComposing) return;  // a word still being composed comes whole at its end
      if (field.value) type(field.value);
      field.value = '';
    });
    field.addEventListener('compositionend', function (e) {
      if (e.data) type(e.data);
      field.value = '';
    });
  }

  var lastTouch = -1e9;
  function focusField() {
    if (!wanted) return;
    if (!field) makeField();
    if (document.activeElement !== field) field.focus({ preventScroll: true });
  }
  document.addEventListener('touchend', function () {
    lastTouch = performance.now();
    focusField();
  }, true);

  Module.qvWantTypedText = function (on) {
    wanted = on;
    // Opened by a touch a moment ago (the game answers it a frame later): the focus may come now,
    // and the keyboard with it where the browser allows that.
    if (on && performance.now() - lastTouch < 1000) focusField();
    if (!on && field) {
      field.blur();
      field.value = '';
    }
  };
})();
