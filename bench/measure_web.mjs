// The browser build's figures for docs/performance.md: the download (raw and gzip -9), the time to
// the first frame over fresh loads, and the frame time while a finger aims in level 1, all in the
// headless Chromium the page tests use. Numbers, not checks: run it beside other work and compare.
//
//   node bench/measure_web.mjs [SITE_DIR] [--screenshot FILE.png]   (default build-web)
// --screenshot saves level 1 after a shot, in a landscape window (the README's picture of the page).
import { readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser } from '../tests/browser/chromium.mjs';
import { enterLevel, openPage, shoot, sleep } from '../tests/browser/drive.mjs';
import { serve } from '../tests/browser/serve.mjs';

const args = process.argv.slice(2);
const shotAt = args.indexOf('--screenshot');
const shotPath = shotAt >= 0 ? args.splice(shotAt, 2)[1] : null;
const site = resolve(args[0] ?? 'build-web');
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
const stats = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return { median: s[Math.floor(s.length / 2)], p95: s[Math.floor(s.length * 0.95)], worst: s[s.length - 1] };
};

let raw = 0, packed = 0;
console.log('download:');
for (const f of ['index.html', 'qvbubbles.js', 'qvbubbles.wasm', 'qvbubbles.data']) {
  const body = readFileSync(`${site}/${f}`);
  const gz = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  packed += gz;
  console.log(`  ${f.padEnd(16)} ${kb(body.length).padStart(8)}  gzip ${kb(gz).padStart(8)}`);
}
console.log(`  ${'total'.padEnd(16)} ${kb(raw).padStart(8)}  gzip ${kb(packed).padStart(8)}`);

const server = await serve(site);
const firsts = [];
for (let i = 0; i < 5; i++) {
  // A fresh profile each time: nothing cached, no saves.
  const browser = await Browser.launch();
  const page = await openPage(browser, server.url, { width: 540, height: 960 });
  firsts.push(await page.eval('Module.qvFirstFrameAt'));
  await browser.close();
}
const f = stats(firsts);
console.log(`first frame after navigation: median ${f.median.toFixed(0)} ms, worst ${f.worst.toFixed(0)} ms (${firsts.length} fresh loads)`);

const browser = await Browser.launch();
const page = await openPage(browser, server.url, { width: 540, height: 960 });
await enterLevel(page);
await sleep(1500);
// A finger down and sweeping the aim from side to side for 5 s, never lifted.
await page.touch('touchStart', 270, 700);
await page.eval('Module.qvFrameMs.length = 0; Module.qvAimFrom = Module.qvFrames; Module.qvAimAt = performance.now()');
const t0 = Date.now();
for (let i = 0; Date.now() - t0 < 5000; i++) {
  const x = 270 + 200 * Math.sin(i / 10);
  await page.touch('touchMove', x, 420);
  await sleep(16);
}
const aim = await page.eval('({ ms: Module.qvFrameMs.slice(), frames: Module.qvFrames - Module.qvAimFrom, s: (performance.now() - Module.qvAimAt) / 1000 })');
await page.touch('touchEnd', 270, 420);
const a = stats(aim.ms);
console.log(`frame work while aiming (level 1, ${aim.ms.length} frames): median ${a.median.toFixed(1)} ms, p95 ${a.p95.toFixed(1)} ms, worst ${a.worst.toFixed(1)} ms; ${(aim.frames / aim.s).toFixed(0)} frames a second`);
await browser.close();

if (shotPath) {
  const b = await Browser.launch();
  const p = await openPage(b, server.url, { width: 1024, height: 640 });
  await enterLevel(p);
  await sleep(1500);
  await shoot(p, 560, 200);
  await sleep(2500);
  await p.touch('touchStart', 512, 500);
  await p.touch('touchMove', 470, 300);  // the finger down, aiming: the dotted line shows
  await sleep(500);
  writeFileSync(shotPath, await p.screenshot());
  console.log(`screenshot: ${shotPath}`);
  await b.close();
}
await server.close();
