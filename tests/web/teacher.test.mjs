// The teacher's page, bukvolaz-lists.html, opened from disk in headless Debian Chromium as a
// teacher with nothing installed opens it: words typed in and counted, a refusal, and each
// file it makes downloaded and held against what the list tool makes of the same words; the
// class's page then opened from disk and played.
// BUKVOLAZ_TEACHER_PAGE: the teacher's page; BUKVOLAZ_LISTS_TOOL: the list tool.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launch, listen, noteAfter} from './harness.mjs';

const teacherPage = process.env.BUKVOLAZ_TEACHER_PAGE;
const listsTool = process.env.BUKVOLAZ_LISTS_TOOL;
// The tool dates a package's entries at SOURCE_DATE_EPOCH when it is set; a browser has
// no such setting, so the tool runs without it, as on a teacher's own computer.
const toolEnvironment = {...process.env};
delete toolEnvironment.SOURCE_DATE_EPOCH;

// One word a row but for the row of 3, letters А and Б by turns, and a line that cannot be a
// word: each row from the first, the row of 12, is filled by those two presses.
const Rigged = Array.from({length: 9}, (_, i) => 'аб'.repeat(6).slice(0, i + 4));
const Words = Rigged.join('\n') + '\nhello\n';

let browser, page, work, downloads, session;
const finished = new Map(); // a download's guid: a promise of its file's path
before(async () => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-teacher-'));
    fs.writeFileSync(path.join(work, 'words.txt'), Words);
    downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);
    browser = await launch({accessibility: false});
    session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allowAndName', downloadPath: downloads,
                                                       eventsEnabled: true});
    page = await browser.newPage();
    await page.goto('file://' + teacherPage);
    await page.waitForFunction(() => document.getElementById('counts').getAttribute('aria-busy') === 'false');
});
after(async () => {
    await browser.close();
});

// The file the press downloads, once the download has finished, with the name it was given.
async function downloaded(press) {
    const started = new Promise(resolve => session.once('Browser.downloadWillBegin', resolve));
    const done = new Promise((resolve, reject) => {
        const progress = event => {
            if (event.state === 'completed' || event.state === 'canceled') {
                session.off('Browser.downloadProgress', progress);
                event.state === 'completed' ? resolve(event.guid) : reject(new Error('the download was cancelled'));
            }
        };
        session.on('Browser.downloadProgress', progress);
    });
    const before = await page.$eval('#status', status => status.textContent);
    await press();
    // A file the page could not make is said in its status line, and no download begins.
    const refused = page.waitForFunction(before => {
        const said = document.getElementById('status').textContent;
        return said !== before && / не (записан|записаны|открыта)\.$/.test(said) && said;
    }, {}, before).then(async said => assert.fail(`no download: ${await said.jsonValue()}`));
    const {suggestedFilename, guid} = await Promise.race([started, refused]);
    assert.equal(await done, guid);
    return {name: suggestedFilename, bytes: fs.readFileSync(path.join(downloads, guid))};
}

async function shown() {
    await page.waitForFunction(() => document.getElementById('counts').getAttribute('aria-busy') === 'false');
    return page.evaluate(() => ({
        summary: document.getElementById('summary').textContent,
        rows: [...document.querySelectorAll('#rows li')].map(row => row.textContent + (row.classList.contains('bundled') ? ' (игры)' : '')),
        refusedTitle: document.getElementById('refused-title').textContent,
        refused: [...document.querySelectorAll('#refused li')].map(row => row.textContent),
        status: document.getElementById('status').textContent,
    }));
}

// Where the tool writes what it makes of the words: a file, or the folder of lists.
function tool(command, name) {
    const out = path.join(work, name);
    fs.rmSync(out, {force: true, recursive: true});
    execFileSync(listsTool, [command, path.join(work, 'words.txt'), out], {env: toolEnvironment, stdio: 'pipe'});
    return out;
}

describe('the teacher’s page', () => {
    test('counts the words typed in, each row, and refuses what is no word, as the window does', async () => {
        await page.click('#words');
        await page.keyboard.type(Words);
        const seen = await shown();
        assert.equal(seen.summary, 'Ваших слов: 9. В рядах из 3 букв будут слова игры.');
        assert.deepEqual(seen.rows, ['3 буквы: ваших слов нет — слова игры (игры)', '4 буквы: 1 слово', '5 букв: 1 слово',
                                     '6 букв: 1 слово', '7 букв: 1 слово', '8 букв: 1 слово', '9 букв: 1 слово',
                                     '10 букв: 1 слово', '11 букв: 1 слово', '12 букв: 1 слово']);
        assert.equal(seen.refusedTitle, 'Не вошли в игру: 1');
        assert.equal(seen.refused.length, 1);
        assert.match(seen.refused[0], /^строка 10: .*hello/);
    });

    test('a long text says it is being counted, and a press meanwhile waits for it', async () => {
        const meanwhile = await page.evaluate(() => {
            const box = document.getElementById('words');
            const kept = box.value;
            box.value = kept + 'кошка '.repeat(400000);
            box.dispatchEvent(new Event('input'));
            document.getElementById('save-page').click();
            const seen = {summary: document.getElementById('summary').textContent,
                          row: document.querySelector('#rows li').textContent,
                          busy: document.getElementById('counts').getAttribute('aria-busy'),
                          status: document.getElementById('status').textContent};
            box.value = kept;
            box.dispatchEvent(new Event('input'));
            return seen;
        });
        assert.deepEqual(meanwhile, {summary: 'Считаю слова…', row: '3 буквы: считаю…', busy: 'true',
                                     status: 'Слова ещё считаются: нажмите снова, когда они будут сосчитаны.'});
        assert.equal((await shown()).summary, 'Ваших слов: 9. В рядах из 3 букв будут слова игры.');
    });

    test('«Сохранить страницу…» downloads the page the tool writes, which plays those words from disk', async () => {
        const file = await downloaded(() => page.click('#save-page'));
        assert.equal(file.name, 'Мои слова.html');
        assert.ok(file.bytes.equals(fs.readFileSync(tool('page', 'page.html'))), 'the downloaded page differs from the tool’s');
        assert.match((await shown()).status, /^Страница «Мои слова\.html» сохранена/);

        const saved = path.join(work, 'class.html');
        fs.writeFileSync(saved, file.bytes);
        const game = await browser.newPage();
        await game.goto('file://' + saved);
        await game.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        await listen(game);
        await noteAfter(game, () => game.click('#Start'));
        await noteAfter(game, () => game.evaluate(() => ['Button1', 'Button2'].forEach(id => document.getElementById(id).click())));
        // The first row is the bottom one, of 12.
        const row = await game.evaluate(() => Array.from({length: 12}, (_, i) => document.getElementById('Edit' + (64 + i)).value).join(''));
        assert.equal(row, 'АБАБАБАБАБАБ');
        await game.close();
    });

    test('the ten lists download as one zip, each list as the checker wants it', async () => {
        const file = await downloaded(() => page.click('#save-lists'));
        assert.equal(file.name, 'Мои слова.zip');
        const zip = path.join(work, 'lists.zip');
        fs.writeFileSync(zip, file.bytes);
        const folder = path.join(work, 'lists');
        // Python's zipfile checks each entry's CRC-32 as it unpacks.
        execFileSync('python3', ['-m', 'zipfile', '-e', zip, folder]);
        assert.deepEqual(fs.readdirSync(folder).sort(), Array.from({length: 10}, (_, i) => `${i + 3}.txt`).sort());
        execFileSync(listsTool, ['check', folder]);
        const built = tool('build', 'built');
        for (let row = 3; row <= 12; ++row)
            assert.ok(fs.readFileSync(path.join(folder, `${row}.txt`)).equals(fs.readFileSync(path.join(built, `${row}.txt`))),
                      `${row}.txt differs from the one the tool builds`);
    });

    test('«Сохранить для Moodle…» downloads the package the tool writes, byte for byte', async () => {
        const file = await downloaded(() => page.click('#save-package'));
        assert.equal(file.name, 'Мои слова.zip');
        assert.ok(file.bytes.equals(fs.readFileSync(tool('scorm', 'package.zip'))), 'the downloaded package differs from the tool’s');
    });

    test('«Играть» opens the game with those words in a new tab', async () => {
        const opened = new Promise(resolve => browser.once('targetcreated', resolve));
        await page.click('#play');
        const game = await (await opened).page();
        await game.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        const lists = await game.evaluate(() => JSON.parse(document.getElementById('bukvolaz-lists').textContent));
        assert.equal(Buffer.from(lists['4.txt'], 'base64').toString('latin1'), '\xc0\xc1\xc0\xc1\r\n\xc0\xc1\xc0\xc1\r\n.\r\n');
        await game.close();
    });
    test('«Открыть файл…» reads a file as the window does: Windows-1251 too, and names the set after it', async () => {
        const file = path.join(work, 'неделя 12.txt');
        // «кот, мышь» in Windows-1251, as «ANSI» on a Russian Windows saves it.
        fs.writeFileSync(file, Buffer.from([0xea, 0xee, 0xf2, 0x2c, 0x20, 0xec, 0xfb, 0xf8, 0xfc, 0x0d, 0x0a]));
        const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
        await chooser.accept([file]);
        await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Слова из файла'));
        assert.equal(await page.$eval('#words', box => box.value), 'кот, мышь\n');
        assert.equal(await page.$eval('#name', name => name.value), 'неделя 12');
        const seen = await shown();
        assert.equal(seen.summary, 'Ваших слов: 2. В рядах из 5, 6, 7, 8, 9, 10, 11, 12 букв будут слова игры.');
        assert.equal(seen.status, 'Слова из файла неделя 12.txt.');

        const [again] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
        const binary = path.join(work, 'picture.txt');
        fs.writeFileSync(binary, Buffer.from([0x00, 0xff, 0x00, 0x10]));
        await again.accept([binary]);
        await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('picture.txt: '));
        assert.equal(await page.$eval('#words', box => box.value), 'кот, мышь\n', 'a file refused leaves the box as it was');
    });
});
