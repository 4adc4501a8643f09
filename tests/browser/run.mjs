// make web-test: the built page in a headless Chromium, played as a player would, by touch: the
// title draws and fills the window at the game's 9:16 layout, Play reaches the map, a level is
// won, the progress survives a reload, a name is typed into the login dialog as on a phone's
// keyboard, a damaged save starts fresh with a notice, a browser without
// IndexedDB plays on from a fresh start with a notice, and the console stays free of errors.
//
//   node tests/browser/run.mjs [SITE_DIR]   (default build-web)
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { Browser } from './chromium.mjs';
import { decodePng, distinctColours } from './png.mjs';
import {
  button, driveUntil, enterLevel, inLevel, mapProgress, onMap, openPage, probe, putAwayCard, reload, shoot, sleep,
  tapAt,
} from './drive.mjs';
import { serve } from './serve.mjs';

const site = resolve(process.argv[2] ?? 'build-web');
if (!existsSync(`${site}/index.html`)) {
  console.error(`web-test: no page in ${site} (run make web first)`);
  process.exit(2);
}

const server = await serve(site);
const browser = await Browser.launch();
const pages = [];

async function open(options) {
  const page = await openPage(browser, server.url, options);
  pages.push(page);
  return page;
}

const results = [];
async function test(name, body) {
  const t0 = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok    ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}: ${e.message}`);
  }
}
function check(cond, message) {
  if (!cond) throw new Error(message);
}

let game = null;  // the page the level, reload and damage tests share (one browser profile)

await test('the loading bar fills, then the title draws and fills the window at 9:16', async () => {
  const page = await open({ width: 1280, height: 720 });
  // The loading bar counted the program and the level data to their ends before it went.
  const bar = await page.eval("document.getElementById('fill').style.width");
  check(parseFloat(bar) >= 99.9, `the loading bar stopped at ${bar}`);
  check((await page.eval("getComputedStyle(document.getElementById('loading')).display")) === 'none',
        'the loading screen is still up');
  await sleep(500);
  const img = decodePng(await page.screenshot());
  // The game area: 720 high, 405 wide, centred; the rest is the letterbox.
  const areaW = Math.round((720 * 9) / 16), x0 = (1280 - areaW) / 2;
  check(distinctColours(img, x0, 0, x0 + areaW, 720) > 500, 'the game area is nearly blank');
  check(distinctColours(img, 0, 0, x0 - 4, 720) <= 2, 'the letterbox left of the game area is not plain');
  const s = await probe(page);
  check(s.scene === 'start', `the first scene is ${s.scene}`);
  const play = button(s, 'PlayButton');
  check(play && Math.abs(play.x - 640) < 3, `Play is not centred: ${JSON.stringify(play)}`);
  // A page is closed by its player: no Quit on the title.
  check(!button(s, 'QuitButton') && !/quit/i.test(s.texts.Hint ?? ''), 'the title offers to quit');
});

await test('the page follows a resize and draws at the device pixel ratio', async () => {
  const page = pages[0];
  await page.resize(400, 900, 2, true);
  await page.waitFor('Module.canvas.width === 800 && Module.canvas.height === 1800', 5000, 'a 800x1800 canvas');
  await sleep(300);
  const play = button(await probe(page), 'PlayButton');
  // 400 points wide, 711 high at 9:16, centred in 900.
  check(play && Math.abs(play.x - 200) < 3 && play.y > 450 && play.y < 560, `Play after the resize: ${JSON.stringify(play)}`);
});

await test('sound waits for the first key; keys and the mouse work', async () => {
  const page = await open({ width: 540, height: 960 });
  const audio = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state";
  check((await page.eval(audio)) === 'suspended', `audio before any gesture: ${await page.eval(audio)}`);
  await page.key('Enter', 'Enter', 13);
  await page.waitFor(`(${audio}) === 'running'`, 3000, 'the audio to start');
  await page.waitFor("JSON.parse(Module.ccall('qv_probe', 'string')).scene === 'map'", 15000, 'the map after Enter');
  const settings = await driveUntil(page, (s) => onMap(s) && button(s, 'SettingsButton'), 'the map', 20000);
  const b = button(settings, 'SettingsButton');
  await page.click(b.x, b.y);
  await page.waitFor("JSON.parse(Module.ccall('qv_probe', 'string')).window !== ''", 5000, 'a window after the click');
});

await test('Play reaches the map by touch', async () => {
  game = await open({ width: 540, height: 960 });
  const s = await probe(game);
  const play = button(s, 'PlayButton');
  check(play, 'no Play button on the title');
  await tapAt(game, play.x, play.y);
  await game.waitFor("JSON.parse(Module.ccall('qv_probe', 'string')).scene === 'map'", 15000, 'the map');
});

let before = null;
await test('a level is won by touch', async () => {
  check(game, 'no page');
  const fresh = await mapProgress(game);
  await enterLevel(game);
  let shots = 0, swaps = 0;
  // Each shot aimed where the game's own auto-player would aim (the probe's aimAt), by a finger
  // dragged there from low on the field and lifted, until the level asks something of the player.
  const end = await driveUntil(game, (s) => inLevel(s) && s.window && s.window !== 'mission', 'the end of the level', 180000,
    async (s) => {
      if (!inLevel(s) || s.window) return false;
      if (await putAwayCard(game, s)) return true;
      if (!s.aimAt) return (await sleep(100), true);
      if (s.aimAt.swap) {
        // A tap on the bubble in the slot swaps it with the next one, which does better.
        await tapAt(game, s.aimAt.x, s.aimAt.y);
        swaps++;
        return (await sleep(300), true);
      }
      await shoot(game, s.aimAt.x, s.aimAt.y);
      shots++;
      // The launcher is busy until the bubble has landed and the board settled.
      await game.waitFor("!JSON.parse(Module.ccall('qv_probe', 'string')).aim", 1500, 'the shot').catch(() => {});
      return true;
    });
  console.log(`      ${shots} shots, ${swaps} swaps; the level ended with the window "${end.window}"`);
  check(end.window === 'victory', `the level ended with the window "${end.window}", not the win`);
  // Out through the result windows back to the map.
  await driveUntil(game, onMap, 'the map after the level', 60000, async (s) => {
    const b = s.window && button(s, 'MapButton', 'NextButton', 'CloseButton', 'ClaimButton', 'NoButton');
    if (b) await tapAt(game, b.x, b.y);
    return Boolean(b) && (await sleep(800), true);
  });
  before = await mapProgress(game);
  check(before.next !== fresh.next, `the map still offers ${before.next} after the win (before it: ${fresh.next})`);
});

await test('a reload keeps the progress', async () => {
  check(before, 'no level was played');
  await game.waitFor('Module.qvSavesPending === false', 10000, 'the saves to reach IndexedDB');
  await reload(game);
  const after = await mapProgress(game);
  check(JSON.stringify(after) === JSON.stringify(before),
        `after the reload the map shows ${JSON.stringify(after)}, before it ${JSON.stringify(before)}`);
});

await test('a name is typed on a phone keyboard in the login dialog', async () => {
  check(game, 'no page');
  const map = await driveUntil(game, onMap, 'the map');
  const badge = button(map, 'PlayerBadge', 'LoginButton');
  check(badge, `no login on the map: ${JSON.stringify(map.buttons.map((b) => b.name))}`);
  await tapAt(game, badge.x, badge.y);
  await game.waitFor("JSON.parse(Module.ccall('qv_probe', 'string')).texts.Prompt !== undefined", 5000, 'the login dialog');
  // The touch that opened the dialog gave the hidden field the focus: a phone shows its keyboard.
  await game.waitFor("document.activeElement && document.activeElement.id === 'typing'", 3000, 'the typing field to take the focus');
  // What an on-screen keyboard sends (text put in the field, no key presses), then one key of a
  // hardware keyboard: each character arrives once.
  await game.insertText('Zoë');
  await game.key('l', 'KeyL', 76, 'l');
  await sleep(300);
  await game.key('Enter', 'Enter', 13);
  // The badge reads "..." while the login's name is on its way (the network answers a frame or more
  // later): wait for the name, not only for the dialog to close.
  const after = await driveUntil(game, (s) => onMap(s) && s.texts.Prompt === undefined && s.texts.Name !== '...',
                                 'the map after the login', 5000);
  check(after.texts.Name === 'Zoël', `the badge shows ${JSON.stringify(after.texts.Name)}, not "Zoël"`);
  check(!(await game.eval("document.activeElement && document.activeElement.id === 'typing'")),
        'the typing field kept the focus after the dialog closed');
});

await test('a damaged save starts fresh with a notice', async () => {
  check(game, 'no page');
  // The running game copies its saves to IndexedDB after every write (its timers write once a
  // second): it stops copying first, so the damage is not overwritten before the reload, as when a
  // store is damaged while the game is closed.
  await game.eval('Module.qvFlushSaves = null');
  await game.waitFor('!Module.qvSavesPending', 5000, 'the last copy to IndexedDB');
  // Overwrite the stored preference file in the page's IndexedDB with bytes that are no database.
  const damaged = await game.eval(`new Promise((done, fail) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = store.getAll(IDBKeyRange.bound('/saves/prefs', '/saves/prefs~'));
      const keys = store.getAllKeys(IDBKeyRange.bound('/saves/prefs', '/saves/prefs~'));
      keys.onsuccess = () => {
        const main = keys.result.findIndex((k) => /\\.sqlite3$/.test(k));
        if (main < 0) return done('');
        const entry = get.result[main];
        entry.contents = new TextEncoder().encode('this is not a database '.repeat(200));
        store.put(entry, keys.result[main]).onsuccess = () => { db.close(); done(keys.result[main]); };
      };
    };
  })`);
  check(damaged, 'no preference file in IndexedDB');
  await reload(game);
  const notice = await game.waitFor("document.getElementById('notice').style.display === 'block' && document.getElementById('notice').textContent", 5000, 'the notice');
  check(/damaged/.test(notice), `the notice says: ${notice}`);
  const s = await probe(game);
  check(s.scene === 'start', `the damaged save did not start at the title: ${s.scene}`);
  const fresh = await mapProgress(game);
  check(fresh.lives === '5', `the fresh start shows ${fresh.lives} lives`);
});

await test('without IndexedDB the game starts fresh, says so, and plays on unsaved', async () => {
  // A browser that keeps no IndexedDB at all, and one that refuses to open it.
  const cases = {
    'no IndexedDB': "Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });",
    'opening refused': "IDBFactory.prototype.open = () => { throw new DOMException('denied', 'SecurityError'); };",
  };
  for (const [what, initScript] of Object.entries(cases)) {
    const page = await open({ width: 540, height: 960, initScript });
    const notice = await page.waitFor("document.getElementById('notice').style.display === 'block' && document.getElementById('notice').textContent", 5000, `${what}: the notice`);
    check(/keeps no saves/.test(notice), `${what}: the notice says: ${notice}`);
    const img = decodePng(await page.screenshot());
    check(distinctColours(img, 0, 0, page.width, page.height) > 500, `${what}: the page is nearly blank`);
    check((await probe(page)).scene === 'start', `${what}: the game did not open on the title`);
    // On to the map, the daily reward claimed (saves the game would keep): nothing is copied out,
    // and the game goes on.
    const progress = await mapProgress(page);
    check(progress.lives === '5', `${what}: a fresh start shows ${progress.lives} lives`);
    check((await page.eval('Module.qvSavesPending')) === false, `${what}: a copy to IndexedDB was started`);
    const frames = await page.eval('Module.qvFrames');
    await page.waitFor(`Module.qvFrames > ${frames + 10}`, 5000, `${what}: frames after the saves`);
  }
});

await test('the console shows no errors', async () => {
  const errors = [];
  for (const p of pages) {
    for (const c of p.console) if (c.type === 'error' || c.type === 'assert') errors.push(c.text);
    errors.push(...p.errors);
  }
  check(errors.length === 0, `\n        ${errors.join('\n        ')}`);
});

await browser.close();
await server.close();
const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
