// Plays the page as a player would, by touch: asks the game what it shows (Module.ccall
// 'qv_probe', see src/app/screen_probe.h) and taps its buttons or drags to shoot. Shared by the
// page tests and the browser measurements.

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const probe = async (page) => JSON.parse(await page.eval("Module.ccall('qv_probe', 'string')"));

export const inLevel = (s) => s.scene.startsWith('level');
export const onMap = (s) => s.scene === 'map' && !s.window;

export async function openPage(browser, url, options) {
  const page = await browser.newPage({ touch: true, ...options });
  await page.goto(url);
  await page.waitFor('window.Module && Module.qvFrames > 2', 30000, 'the first frames');
  return page;
}

// Reloads and waits for the new page's first frames (not the old page's).
export async function reload(page) {
  await page.eval('window.qvOldPage = true');
  await page.reload();
  await page.waitFor('!window.qvOldPage && window.Module && Module.qvFrames > 2', 30000, 'the reloaded page');
}

export async function tapAt(page, x, y) {
  await page.touch('touchStart', x, y);
  await sleep(60);
  await page.touch('touchEnd', x, y);
}

// One finger aims from low on the field towards (x, y), moving as a finger does, and lifts.
export async function shoot(page, x, y) {
  const fromX = page.width / 2, fromY = page.height * 0.7;
  await page.touch('touchStart', fromX, fromY);
  for (let i = 1; i <= 8; i++) {
    await page.touch('touchMove', fromX + ((x - fromX) * i) / 8, fromY + ((y - fromY) * i) / 8);
    await sleep(30);
  }
  await sleep(80);
  await page.touch('touchEnd', x, y);
}

export function button(state, ...names) {
  for (const name of names) {
    const b = state.buttons.find((x) => x.name === name);
    if (b) return b;
  }
  return null;
}

// Buttons that move on through the windows on the way (a reward to claim, a mission to start).
const forward = ['ClaimButton', 'PlayButton', 'GetButton', 'OkButton', 'CloseButton'];

// Taps its way from wherever the page is until goal(state) holds. step(state), when given, may act
// first and return true to look again.
export async function driveUntil(page, goal, what, timeoutMs = 60000, step = null) {
  const start = Date.now();
  for (;;) {
    const state = await probe(page);
    if (goal(state)) return state;
    if (Date.now() - start > timeoutMs) throw new Error(`did not reach ${what}; last state ${JSON.stringify(state)}`);
    if (step && (await step(state))) continue;
    const b = state.scene === 'start' ? button(state, 'PlayButton') : state.window ? button(state, ...forward) : null;
    if (b) await tapAt(page, b.x, b.y);
    await sleep(b ? 600 : 200);
  }
}

// A tutorial card over the level (its "Got it" button) is read and put away, as a new player does.
export async function putAwayCard(page, state) {
  const done = inLevel(state) && button(state, 'doneButton');
  if (!done) return false;
  await tapAt(page, done.x, done.y);
  await sleep(600);
  return true;
}

// From the title or the map into the next level, its mission window and tutorial cards passed.
export function enterLevel(page) {
  return driveUntil(page, (s) => inLevel(s) && !s.window && !button(s, 'doneButton'), 'a level in play', 60000, async (s) => {
    if (await putAwayCard(page, s)) return true;
    const next = onMap(s) && button(s, 'NextLevelButton');
    if (!next) return false;
    await tapAt(page, next.x, next.y);
    await sleep(800);
    return true;
  });
}

// What the map shows of the progress: coins, lives and the next level.
export async function mapProgress(page) {
  await driveUntil(page, onMap, 'the map');
  await sleep(1500);  // the map's counters settle
  const s = await probe(page);
  return { coins: s.texts.Coins, lives: s.texts.LifesCount, next: button(s, 'NextLevelButton')?.text };
}
