// Time from navigation to ready, and the tab's peak memory, for the game's page against a
// floor: floor.html, which builds the same elements with plain DOM calls and nothing else.
// Each run starts a fresh headless Chromium and serves both pages from 127.0.0.1; the two
// are measured in pairs, in turn, so that the machine's drift falls on both alike.
// Ready is the first of the marks the page sets once a player can press «Вверх»: the
// window drawn into the page when it was built is shown, its presses kept for the program
// ('bukvolaz-shown'), or the program has shown the window with its focus given
// ('bukvolaz-ready', the floor's too). The program's own ready is given beside.
// Usage: node bench/web/startup.mjs [<page folder> | <one-file page>.html] [<pairs>]; a
// one-file page is opened from file://, and the floor then too.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, serve} from '../../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageFolder = process.argv[2] || 'build/test/web/apps/bukvolaz/web/page';
const pairs = Number(process.argv[3] || 15);
const floorFolder = fs.mkdtempSync('/tmp/bukvolaz-floor-');
fs.copyFileSync(path.join(here, 'floor.html'), path.join(floorFolder, 'index.html'));
const fromDisk = pageFolder.endsWith('.html');
const onDisk = file => ({url: 'file://' + path.resolve(file), close: () => {}});
const game = fromDisk ? onDisk(pageFolder) : await serve(pageFolder);
const floor = fromDisk ? onDisk(path.join(floorFolder, 'index.html')) : await serve(floorFolder);

// The renderer's peak resident memory, as the system counts it for Chromium's process.
function peakKilobytes(pid) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return Number(/VmHWM:\s+(\d+)/.exec(status)[1]);
}

async function measure(url) {
    const browser = await launch({accessibility: false});
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 1366, height: 768});
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        const [ready, program] = await page.evaluate(() => {
            const at = name => performance.getEntriesByName(name)[0]?.startTime ?? Infinity;
            return [Math.min(at('bukvolaz-shown'), at('bukvolaz-ready')), at('bukvolaz-ready')];
        });
        const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
        const cdp = await page.createCDPSession();
        const {processInfo} = await (await browser.target().createCDPSession()).send('SystemInfo.getProcessInfo');
        const renderers = processInfo.filter(info => info.type === 'renderer');
        const {metrics} = await cdp.send('Performance.getMetrics').catch(() => ({metrics: []}));
        const heap = metrics.find(metric => metric.name === 'JSHeapUsedSize');
        return {ready, program, paint, peak: Math.max(...renderers.map(info => peakKilobytes(info.id))), heap: heap ? heap.value : 0};
    } finally {
        await browser.close();
    }
}

const results = {game: [], floor: []};
for (let i = 0; i < pairs; ++i) {
    const order = i % 2 ? ['floor', 'game'] : ['game', 'floor'];
    for (const which of order) results[which].push(await measure(which === 'game' ? game.url : floor.url));
}
game.close();
floor.close();

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};
const summary = which => ({
    ready: median(results[which].map(r => r.ready)),
    peak: median(results[which].map(r => r.peak)),
});
const g = summary('game');
const f = summary('floor');
const ratios = results.game.map((r, i) => r.ready / results.floor[i].ready);
const quartiles = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return [sorted[Math.floor((sorted.length - 1) / 4)], sorted[Math.ceil(3 * (sorted.length - 1) / 4)]];
};
const span = values => quartiles(values).map(value => value.toFixed(2)).join('–');
const ms = values => quartiles(values).map(value => value.toFixed(0)).join('–');
console.log(`pairs: ${pairs}, fresh headless Chromium each, 1366×768, ${fromDisk ? 'file://' : 'loopback'}`);
console.log(`navigation to ready, median (middle half): game ${g.ready.toFixed(0)} ms (${ms(results.game.map(r => r.ready))}), ` +
            `floor ${f.ready.toFixed(0)} ms (${ms(results.floor.map(r => r.ready))}), ` +
            `paired ratio median ${median(ratios).toFixed(2)}× (${span(ratios)}; aim ≤ 1.3×)`);
console.log(`the program's own ready, median: ${median(results.game.map(r => r.program)).toFixed(0)} ms`);
// The first paint with content, which for both is the window: when it is seen.
const paints = results.game.map((r, i) => r.paint / results.floor[i].paint);
console.log(`first contentful paint, median: game ${median(results.game.map(r => r.paint)).toFixed(0)} ms, ` +
            `floor ${median(results.floor.map(r => r.paint)).toFixed(0)} ms, paired ratio median ${median(paints).toFixed(2)}× (${span(paints)})`);
console.log(`renderer peak memory (VmHWM), median: game ${(g.peak / 1024).toFixed(1)} MiB, ` +
            `floor ${(f.peak / 1024).toFixed(1)} MiB, difference ${((g.peak - f.peak) / 1024).toFixed(1)} MiB`);
