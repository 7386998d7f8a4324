// The page in one file, opened straight from disk in Debian's Firefox ESR, driven over
// WebDriver BiDi: the release's page and a teacher's page play there as in Chromium; the
// zip's page says what to do from disk, and, served, keeps a press made before its program.
// BUKVOLAZ_ONE_FILE: the page in one file; BUKVOLAZ_PAGE: the zip's page folder.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {launchFirefox, listen, openFolderPageFromDisk, serve, writeRiggedLists} from './harness.mjs';

let browser;
before(async () => {
    browser = await launchFirefox();
});
after(() => browser.close());

test('the page in one file plays from file:// in Firefox', async () => {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 700});
    await page.goto('file://' + process.env.BUKVOLAZ_ONE_FILE);
    await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
    await page.click('#Start');
    await page.waitForFunction(() => document.getElementById('bukvolaz-notes').textContent);
    assert.equal(await page.$eval('#bukvolaz-notes', region => region.textContent), 'Загадано слово из 12 букв.');
    assert.equal(await page.$('#bukvolaz-error[open]'), null);
    await page.click('#Button1');
    await page.waitForFunction(() => document.getElementById('Edit76').value === '1');
    const scrolls = await page.evaluate(() => [document.documentElement.scrollWidth > innerWidth,
                                               document.documentElement.scrollHeight > innerHeight]);
    assert.deepEqual(scrolls, [false, false], 'nothing scrolls');
    await page.close();
});

test('the zip\'s page opened from disk, in Firefox as installed, says what to do', async () => {
    // puppeteer lets pages from disk read their neighbours; Firefox's own default does not.
    const strict = await launchFirefox({'security.fileuri.strict_origin_policy': true});
    try {
        const seen = await openFolderPageFromDisk(strict, process.env.BUKVOLAZ_PAGE);
        assert.equal(seen.ready, false);
        assert.match(seen.says, /^Эта страница играет только с веб-сервера.*bukvolaz-….html/);
        assert.deepEqual([seen.shown, seen.role], [true, 'alert']);
        assert.ok(seen.text >= 12, `${seen.text} px`);
    } finally {
        await strict.close();
    }
});

test('a press on the drawn window before the program is in is made once it is, in Firefox', async () => {
    const site = await serve(process.env.BUKVOLAZ_PAGE, writeRiggedLists());
    const release = site.hold('bukvolaz.wasm');
    const page = await browser.newPage();
    try {
        await page.setViewport({width: 1366, height: 768});
        await page.goto(site.url, {waitUntil: 'domcontentloaded'});
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-shown').length > 0);
        assert.equal(await page.evaluate(() => performance.getEntriesByName('bukvolaz-ready').length), 0);
        await page.click('#Start');
        await listen(page);
        const heard = page.waitForFunction(() => window.heard.length > 0);
        release();
        await heard;
        assert.equal(await page.evaluate(() => window.heard[0]), 'Загадано слово из 12 букв.');
    } finally {
        await page.close();
        await site.close();
    }
});
