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

  // Some browsers keep no IndexedDB for a page (private windows, storage turned off): then there
  // is no indexedDB at all, or opening it fails. The emscripten file system stops the whole program
  // when it finds none, and reports some failures of open only as a later exception, so the store is
  // tried here first; without it the saves folder stays in memory and the game starts fresh.
  function unsaved(reason) {
    broken = true;
    console.warn('qvbubbles: the browser keeps no saves for this page (' + reason + ')');
    notice('This browser keeps no saves for this page: the game starts fresh, and progress is lost ' +
           'when the page closes.');
  }

  function tryStore(done) {
    var request;
    try {
      request = indexedDB.open(dir);
    } catch (e) {
      return done(String(e));
    }
    request.onsuccess = function () {
      request.result.close();
      done(null);
    };
    request.onerror = function (e) {
      e.preventDefault();
      done(String(request.error || 'cannot open IndexedDB'));
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dir);
    var available = false;
    try {
      available = typeof indexedDB !== 'undefined' && indexedDB !== null;
    } catch (e) {
      // reading indexedDB itself may throw where storage is forbidden
    }
    if (!available) return unsaved('no IndexedDB');
    addRunDependency('qv-saves');
    tryStore(function (err) {
      if (err) {
        unsaved(err);
        return removeRunDependency('qv-saves');
      }
      FS.mount(IDBFS, {}, dir);
      FS.syncfs(true, function (err) {
        if (err) unsaved(err);
        removeRunDependency('qv-saves');
      });
    });
  });
})();
