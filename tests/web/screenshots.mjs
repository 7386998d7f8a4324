// Takes the README's pictures of the browser edition: a phone upright and on its side, a tablet and a
// desktop, each with a game under way on the bundled lists.
// Usage: node screenshots.mjs <page folder> <docs folder>
import path from 'node:path';
import {launch, open, serve} from './harness.mjs';

const [pageFolder, docs] = process.argv.slice(2);
const server = await serve(pageFolder);
const browser = await launch();
const screens = [
    ['web-phone-360x640.png', {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}],
    ['web-phone-640x360.png', {width: 640, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true}],
    ['web-tablet-768x1024.png', {width: 768, height: 1024}],
    ['web-desktop-1366x768.png', {width: 1366, height: 768}],
];
for (const [name, viewport] of screens) {
    const page = await open(browser, server.url, viewport);
    await page.click('#Start');
    // The vowels, then the first key still in play: a row part-way open.
    await page.evaluate(() => ['Button1', 'Button6', 'Button15', 'Button9'].forEach(id => document.getElementById(id).click()));
    await page.waitForFunction(() => document.getElementById('bukvolaz-notes').textContent);
    await page.screenshot({path: path.join(docs, name)});
    await page.close();
}
await browser.close();
server.close();
