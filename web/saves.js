// The saves folder (/saves) lives in memory while the page runs and is kept in the page's
// IndexedDB: read from it before the game starts, and written back after every save — the game
// calls Module.qvFlushSaves after each write to its preference store. One copy runs at a time; a
// save that comes during a copy asks for one more copy after it, so the last save is always kept.
(function () {
  var dir = '/saves';
  var busy = false;
  var again = false;
  var broken = false;

  function notice(text) {
    if (Module.qvNotice) Module.qvNotice(text);
  }

  function flush() {
    if (broken) return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    Module.qvSavesPending = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        broken = true;
        Module.qvSavesPending = false;
        console.error('qvbubbles: progress cannot be saved in this browser (' + err + ')');
        notice('Progress cannot be saved in this browser: it will be lost when the page closes.');
      } else if (again) {
        again = false;
        flush();
      } else {
        Module.qvSavesPending = false;
      }
    });
  }
  Module.qvFlushSaves = flush;
  Module.qvSavesPending = false;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dir);
    try {
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      broken = true;
      notice('This browser keeps no saves here: progress will be lost when the page closes.');
      return;
    }
    addRunDependency('qv-saves');
    FS.syncfs(true, function (err) {
      if (err) {
        // Without IndexedDB (a private window, storage turned off) the game plays from a fresh start.
        broken = true;
        notice('Saved progress cannot be read in this browser (' + err + '); the game starts fresh and ' +
               'will not be saved.');
      }
      removeRunDependency('qv-saves');
    });
  });
})();
