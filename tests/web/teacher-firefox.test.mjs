// The teacher's page opened from disk in Debian's Firefox ESR: its worker starts from the
// page's own text there too, the words are counted, and «Сохранить страницу…» downloads the
// page the list tool writes for them.
// BUKVOLAZ_TEACHER_PAGE: the teacher's page; BUKVOLAZ_LISTS_TOOL: the list tool.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launchFirefox} from './harness.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-teacher-firefox-'));
const downloads = path.join(work, 'downloads');
fs.mkdirSync(downloads);
const Words = 'кошка\nсобака\nшкола\nкот-мяу\n';

let browser;
before(async () => {
    // Firefox saves a download without asking, into the folder: an empty file of the
    // download's name at once, and the bytes under a .part name, renamed over it when whole.
    browser = await launchFirefox({'browser.download.folderList': 2, 'browser.download.dir': downloads,
                                   'browser.download.useDownloadDir': true,
                                   'browser.download.always_ask_before_handling_new_types': false,
                                   'browser.helperApps.neverAsk.saveToDisk': 'text/html'});
});
after(async () => {
    await browser.close();
});

test('in Firefox the teacher’s page counts the words and downloads the tool’s page', async () => {
    const page = await browser.newPage();
    await page.goto('file://' + process.env.BUKVOLAZ_TEACHER_PAGE);
    const counted = () => page.waitForFunction(() => document.getElementById('counts').getAttribute('aria-busy') === 'false');
    await counted();
    await page.type('#words', Words);
    await counted();
    assert.equal(await page.$eval('#summary', summary => summary.textContent),
                 'Ваших слов: 3. В рядах из 3, 4, 7, 8, 9, 10, 11, 12 букв будут слова игры.');
    assert.equal(await page.$eval('#refused-title', title => title.textContent), 'Не вошли в игру: 1');

    const name = 'Мои слова.html';
    const saved = new Promise(resolve => {
        const watcher = fs.watch(downloads, () => {
            // Not the empty file made first, which may stand before the .part does.
            const files = fs.readdirSync(downloads);
            if (files.includes(name) && !files.some(file => file.endsWith('.part')) &&
                fs.statSync(path.join(downloads, name)).size > 0) {
                watcher.close();
                resolve(fs.readFileSync(path.join(downloads, name)));
            }
        });
    });
    await page.click('#save-page');
    const bytes = await saved;
    fs.writeFileSync(path.join(work, 'words.txt'), Words);
    const environment = {...process.env};
    delete environment.SOURCE_DATE_EPOCH;
    execFileSync(process.env.BUKVOLAZ_LISTS_TOOL, ['page', path.join(work, 'words.txt'), path.join(work, 'page.html')],
                 {env: environment, stdio: 'pipe'});
    assert.ok(bytes.equals(fs.readFileSync(path.join(work, 'page.html'))), 'the downloaded page differs from the tool’s');
});
