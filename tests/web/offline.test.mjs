// The zip's folder on a school's site, in headless Chromium: installable as an app, and
// after one visit played with the site gone; a list the school replaced is played once
// the site is back, and a load that loses the site part-way plays the lists kept before,
// all ten. BUKVOLAZ_PAGE: the page's folder.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {launch, listen, noteAfter, open, playToTheEnd, serve, writeRiggedLists} from './harness.mjs';

let browser;
let site;
const lists = writeRiggedLists();
before(async () => {
    browser = await launch({accessibility: false});
    site = await serve(process.env.BUKVOLAZ_PAGE, lists);
});
after(async () => {
    await browser.close();
    await site.close();
});

// The first note of a new game on a page just opened, and the note after `letter`.
async function firstPress(letter) {
    const page = await open(browser, site.url);
    await listen(page);
    assert.equal(await noteAfter(page, () => page.click('#Start')), 'Загадано слово из 12 букв.');
    const note = await noteAfter(page, () => page.click('#' + letter));
    await page.close();
    return note;
}

test('installable, then played offline, then the school\'s new lists, whole', async () => {
    const page = await open(browser, site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller);
    const cdp = await page.createCDPSession();
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, 'Букволаз');
    await page.close();

    // The second visit, with the site gone: a whole game.
    await site.stop();
    const offline = await open(browser, site.url);
    await listen(offline);
    await playToTheEnd(offline);
    assert.equal(await offline.$eval('#Label3', score => score.textContent), String(Math.trunc(7500 / 20)));
    await offline.close();

    // The school replaces two lists; the site comes back, but the load loses it before
    // the second: the ten kept before are played, not the new 12 with the old 11.
    const word = Array(12).fill(0xc2); // ВВВ…
    for (const row of [12, 11])
        fs.writeFileSync(path.join(lists, `${row}.txt`),
                         Buffer.from([...word.slice(0, row), 0x0d, 0x0a, ...word.slice(0, row), 0x0d, 0x0a, 0x2e, 0x0d, 0x0a]));
    await site.resume();
    site.fails = name => name === '11.txt';
    assert.match(await firstPress('Button1'), /^Буква А есть/);

    // With the whole site there, the new lists play from the next load.
    site.fails = () => false;
    assert.match(await firstPress('Button3'), /^Буква В есть: В В В В В В В В В В В В\./);
});
