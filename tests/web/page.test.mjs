// The browser tier: the built page played in headless Debian Chromium, served from
// 127.0.0.1 and opened from file://, by mouse, by keyboard alone and by taps alone, on
// a phone's, a tablet's and a desktop's screen, and read as a screen reader reads it.
// BUKVOLAZ_PAGE: the page's folder; BUKVOLAZ_ONE_FILE: the page in one file;
// BUKVOLAZ_LISTS_TOOL: the list tool, which writes a teacher's page.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {A, launch, listen, noteAfter, open, openFolderPageFromDisk, pythonServer, rowWord, serve, writeRiggedLists} from './harness.mjs';

const pageFolder = process.env.BUKVOLAZ_PAGE;
const oneFile = process.env.BUKVOLAZ_ONE_FILE;
const listsTool = process.env.BUKVOLAZ_LISTS_TOOL;

let browser;
const servers = [];
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
    servers.forEach(server => server.close());
});
async function served(lists) {
    const server = await serve(pageFolder, lists);
    servers.push(server);
    return server.url;
}

async function board(page) {
    return page.evaluate(() => {
        const cells = [];
        for (let i = 1; i <= 75; ++i) cells.push(document.getElementById('Edit' + i).value);
        const letters = [];
        for (let i = 1; i <= 32; ++i) letters.push(!document.getElementById('Button' + i).disabled);
        return {
            cells: cells.join(''),
            attempts: document.getElementById('Edit76').value,
            start: !document.getElementById('Start').disabled,
            letters,
            resultShown: !document.getElementById('Label2').hidden && !document.getElementById('Label3').hidden,
            score: document.getElementById('Label3').textContent,
        };
    });
}

// The cells of row n, counted from the top row of 3: Edit number of its first cell.
function firstCell(row) {
    return (row * (row - 1)) / 2 - 2;
}

const Letter = {А: 'Button1', Б: 'Button2', В: 'Button3'};
// «А» and «Б» pressed in one go, well within the timer's 100 ms.
function pressBoth(page) {
    return page.evaluate(() => ['Button1', 'Button2'].forEach(id => document.getElementById(id).click()));
}
const Word = row => rowWord(row).map(code => (code === A ? 'А' : 'Б')).join('');

describe('a rigged game, by mouse', () => {
    test('plays to its score, and «Новая игра» starts again', async () => {
        const page = await open(browser, await served(writeRiggedLists()));
        await listen(page);
        let state = await board(page);
        assert.equal(state.cells, '');
        assert.equal(state.start, true);
        assert.deepEqual(state.letters, Array(32).fill(false));

        assert.equal(await noteAfter(page, () => page.click('#Start')), 'Загадано слово из 12 букв.');
        assert.deepEqual((await board(page)).letters, Array(32).fill(true));

        // A miss counts, opens nothing, and leaves «Вверх» at the row's start.
        assert.equal(await noteAfter(page, () => page.click('#' + Letter.В)), 'Буквы В нет.');
        state = await board(page);
        assert.equal(state.attempts, '1');
        assert.equal(state.cells, '');
        assert.equal(state.start, true);
        assert.equal(state.letters[2], false);

        // One letter opens every cell that holds it; past the row's start «Вверх» goes.
        const pattern = 'А пусто А пусто А пусто А пусто А пусто А пусто';
        assert.equal(await noteAfter(page, () => page.click('#' + Letter.А)), `Буква А есть: ${pattern}.`);
        state = await board(page);
        assert.equal(state.attempts, '2');
        assert.equal(state.cells, 'АААААА');
        assert.equal(await page.$eval('#Edit64', cell => cell.value), 'А');
        assert.equal(await page.$eval('#Edit65', cell => cell.value), '');
        assert.equal(state.start, false);

        assert.equal(await noteAfter(page, () => page.click('#' + Letter.Б)),
                     `Буква Б есть: ${'А Б '.repeat(6).trim()}. Ряд собран. Дальше Вверх.`);
        state = await board(page);
        assert.equal(state.attempts, '3');
        assert.equal(state.start, true);

        let attempts = 3;
        for (let row = 11; row >= 3; --row) {
            assert.equal(await noteAfter(page, () => page.click('#Start')), `Загадано слово из ${row} букв.`);
            // Two presses before one tick: the timer armed by the first is not restarted,
            // and the one tick answers both, in one moment's note.
            const note = await noteAfter(page, () => pressBoth(page));
            attempts += 2;
            const word = Word(row).split('').join(' ');
            const rowNote = row === 3 ? `Поздравляем! Ваш результат: ${Math.trunc(7500 / attempts)}`
                                      : 'Ряд собран. Дальше Вверх.';
            assert.equal(note, `Буква А есть: ${word.replace(/Б/g, 'пусто')}. Буква Б есть: ${word}. ${rowNote}`);
            const cells = await page.evaluate(first => {
                let text = '';
                for (let i = 0; i < 20 && document.getElementById('Edit' + (first + i)); ++i)
                    text += document.getElementById('Edit' + (first + i)).value;
                return text;
            }, firstCell(row));
            assert.ok(cells.startsWith(Word(row)), `row ${row}: ${cells}`);
            assert.equal((await board(page)).attempts, String(attempts));
        }
        state = await board(page);
        assert.equal(state.cells.length, 75);
        assert.equal(state.resultShown, true);
        assert.equal(state.score, String(Math.trunc(7500 / 21)));
        assert.equal(state.start, false);
        assert.equal(await page.$eval('#Label2', label => label.textContent), 'Поздравляем! Ваш результат:');

        await page.click('#N1 .opener');
        await page.click('#N2');
        state = await board(page);
        assert.equal(state.cells, '');
        assert.equal(state.attempts, '');
        assert.equal(state.resultShown, false);
        assert.equal(state.start, true);
        assert.deepEqual(state.letters, Array(32).fill(false));
        await page.close();
    });
});

describe('a school\'s server', () => {
    test('a list replaced by an older file plays from the next load', async () => {
        const site = writeRiggedLists();
        for (const file of fs.readdirSync(pageFolder))
            if (!/^\d+\.txt$/.test(file)) fs.copyFileSync(path.join(pageFolder, file), path.join(site, file));
        const server = await pythonServer(site);
        try {
            const page = await open(browser, server.url);
            await listen(page);
            await noteAfter(page, () => page.click('#Start'));
            assert.match(await noteAfter(page, () => page.click('#' + Letter.А)), /^Буква А есть/);

            // A list kept from before, its file's date older than the one it replaces.
            const list = path.join(site, '12.txt');
            const word = Array(12).fill(0xc2);
            fs.writeFileSync(list, Buffer.from([...word, 0x0d, 0x0a, ...word, 0x0d, 0x0a, 0x2e, 0x0d, 0x0a]));
            fs.utimesSync(list, new Date('2001-09-01'), new Date('2001-09-01'));
            await page.reload();
            await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
            await listen(page);
            await noteAfter(page, () => page.click('#Start'));
            assert.match(await noteAfter(page, () => page.click('#' + Letter.В)), /^Буква В есть: В В В В В В В В В В В В\./);
            await page.close();
        } finally {
            server.close();
        }
    });
});

describe('before the program runs', () => {
    // The page as a slow network brings it: the window drawn, its program still coming.
    async function withProgramHeld(viewport) {
        const site = await serve(pageFolder, writeRiggedLists());
        servers.push(site);
        const release = site.hold('bukvolaz.wasm');
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(site.url, {waitUntil: 'domcontentloaded'});
        return {page, release};
    }

    test('the window shows, and a press on «Вверх» is made once the program is in', async () => {
        const {page, release} = await withProgramHeld({width: 1366, height: 768});
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-shown').length > 0);
        assert.deepEqual(await page.evaluate(() => [performance.getEntriesByName('bukvolaz-ready').length,
                                                    !document.getElementById('Start').disabled,
                                                    document.getElementById('Start').getBoundingClientRect().width > 0]),
                         [0, true, true]);
        await page.click('#Start');
        await page.click('#N1 .opener');
        await listen(page);
        const heard = page.waitForFunction(() => window.heard.length > 0);
        release();
        await heard;
        assert.deepEqual(await page.evaluate(() => [window.heard[0], document.getElementById('N1').querySelector('.commands').hidden,
                                                    document.querySelectorAll('[id=Start]').length]),
                         ['Загадано слово из 12 букв.', false, 1]);
        await page.close();
    });

    test('on a phone the window drawn for a desktop waits hidden for the program', async () => {
        const {page, release} = await withProgramHeld({width: 360, height: 640});
        assert.deepEqual(await page.evaluate(() => [document.getElementById('bukvolaz').hidden,
                                                    performance.getEntriesByName('bukvolaz-shown').length]),
                         [true, 0]);
        release();
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        assert.equal(await page.evaluate(() => document.getElementById('bukvolaz').hidden), false);
        await page.close();
    });
});

describe('the error box', () => {
    async function errorBox(page) {
        await page.waitForSelector('#bukvolaz-error[open]');
        const snapshot = await page.accessibility.snapshot({root: await page.$('#bukvolaz-error')});
        const ok = await page.accessibility.snapshot({root: await page.$('#bukvolaz-error button')});
        return {
            role: snapshot.role,
            name: snapshot.name,
            message: await page.$eval('#bukvolaz-error-message', message => message.textContent),
            focused: await page.evaluate(() => document.activeElement.textContent),
            okDescribedAs: ok.description,
            // The window is out of play while the box shows: its controls cannot take the focus.
            focusedAfterStart: await page.evaluate(() => {
                document.getElementById('Start').focus();
                return document.activeElement.textContent;
            }),
        };
    }

    for (const key of ['Enter', 'Escape'])
        test(`for a list missing at the first «Вверх», closed by ${key}`, async () => {
            const page = await open(browser, await served(writeRiggedLists([12])));
            await page.click('#Start');
            assert.deepEqual(await errorBox(page),
                             {role: 'alertdialog', name: 'bukvolaz', message: 'Cannot open file 12.txt.', focused: 'OK',
                              okDescribedAs: 'Cannot open file 12.txt.', focusedAfterStart: 'OK'});
            await page.keyboard.press(key);
            await page.waitForSelector('#bukvolaz-error:not([open])');
            const state = await board(page);
            assert.deepEqual(state.letters, Array(32).fill(true));
            assert.equal(state.start, true);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Start', 'the focus is back on «Вверх»');
            await page.close();
        });

    test('for a list taken away mid-game, which the game reads again at «Вверх»', async () => {
        const page = await open(browser, await served(writeRiggedLists()));
        await listen(page);
        for (let row = 12; row >= 10; --row) {
            await noteAfter(page, () => page.click('#Start'));
            await noteAfter(page, () => pressBoth(page));
        }
        await page.evaluate(() => Module.FS.unlink('9.txt'));
        await page.click('#Start');
        const box = await errorBox(page);
        assert.equal(box.message, 'Cannot open file 9.txt.');
        await page.keyboard.press('Enter');
        // Put back, it is read at the next «Вверх».
        await page.evaluate(() => Module.FS.writeFile('9.txt', new Uint8Array([0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0x0a, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0xc2, 0x0a, 0x2e])));
        assert.equal(await noteAfter(page, () => page.click('#Start')), 'Загадано слово из 9 букв.');
        assert.match(await noteAfter(page, () => page.click('#' + Letter.В)), /^Буква В есть: В В В В В В В В В\. Ряд собран/);
        await page.close();
    });
});

describe('every screen', () => {
    const screens = [
        {name: 'a phone in portrait', width: 360, height: 640, narrow: true},
        {name: 'a phone in landscape', width: 640, height: 360, narrow: true},
        {name: 'a tablet', width: 768, height: 1024, narrow: false},
        {name: 'a desktop', width: 1366, height: 768, narrow: false},
    ];
    for (const screen of screens)
        test(`${screen.name}, ${screen.width}×${screen.height}: every control on screen, nothing scrolls`, async () => {
            const page = await open(browser, await served(writeRiggedLists()), screen);
            const seen = await page.evaluate(() => {
                const rects = [...document.querySelectorAll('.client > :not(.memo), .opener')]
                                  .filter(element => !element.hidden)
                                  .map(element => {
                                      const r = element.getBoundingClientRect();
                                      return {id: element.id || element.textContent, key: element.classList.contains('key'),
                                              left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                                              width: r.width, height: r.height};
                                  });
                const root = document.documentElement;
                return {rects, scrollWidth: root.scrollWidth, scrollHeight: root.scrollHeight};
            });
            assert.ok(seen.rects.length >= 75 + 1 + 1 + 32 + 1 + 1, `${seen.rects.length} controls`);
            for (const r of seen.rects) {
                assert.ok(r.left >= 0 && r.top >= 0 && r.right <= screen.width + 0.5 && r.bottom <= screen.height + 0.5,
                          `${r.id} at ${r.left},${r.top}–${r.right},${r.bottom}`);
            }
            assert.ok(seen.scrollWidth <= screen.width && seen.scrollHeight <= screen.height,
                      `scrolls: ${seen.scrollWidth}×${seen.scrollHeight}`);
            const keys = seen.rects.filter(r => r.key);
            assert.equal(keys.length, 33);
            for (const key of keys)
                if (screen.narrow)
                    assert.ok(key.width >= 28 && key.height >= 40, `${key.id}: ${key.width}×${key.height}`);
                else
                    assert.ok(key.width >= 45, `${key.id} drawn in proportion: ${key.width}`);
            // Order, names and behaviour stay: the keyboard's rows keep their order.
            const tops = ['Button10', 'Button21', 'Button32'].map(id => seen.rects.find(r => r.id === id).top);
            assert.ok(tops[0] < tops[1] && tops[1] < tops[2]);
            await page.close();
        });
});

describe('one way of input alone', () => {
    test('the keyboard alone', async () => {
        const page = await open(browser, await served(writeRiggedLists()));
        await listen(page);
        const focused = () => page.evaluate(() => document.activeElement.id);
        assert.equal(await focused(), 'Edit1');
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'Edit2', 'the letters are disabled and the memo hidden');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(), 'Edit76', 'Tab goes round the window');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(), 'Start');
        assert.equal(await noteAfter(page, () => page.keyboard.press('Space')), 'Загадано слово из 12 букв.');

        // The arrows walk the keyboard: from «Вверх» left to «Ю», up to the nearest «Д».
        await page.keyboard.press('ArrowLeft');
        assert.equal(await focused(), 'Button31');
        await page.keyboard.press('ArrowUp');
        assert.equal(await focused(), 'Button5');
        // A letter typed on the device's keyboard plays nothing; Enter presses the key.
        await page.keyboard.type('аб');
        assert.equal(await noteAfter(page, () => page.keyboard.press('Enter')), 'Буквы Д нет.');
        assert.equal((await board(page)).attempts, '1');
        // After «Вверх» enabled them, Tab from Edit1 reaches «А».
        await page.focus('#Edit1');
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'Button1');
        await page.keyboard.press('Space');

        // F10 opens the menu; «Новая игра» by Enter, and the focus comes back.
        await page.focus('#Edit1');
        await page.keyboard.press('F10');
        await page.keyboard.press('Enter');
        assert.equal(await focused(), 'N2');
        await page.keyboard.press('Enter');
        assert.equal(await focused(), 'Edit1');
        const state = await board(page);
        assert.equal(state.attempts, '');
        assert.equal(state.cells, '');
        await page.close();
    });

    test('taps alone, on a phone, to «Выход» and a new start', async () => {
        const phone = {width: 360, height: 640, hasTouch: true, isMobile: true};
        const page = await open(browser, await served(writeRiggedLists()), phone);
        await listen(page);
        const tap = async selector => {
            const box = await (await page.$(selector)).boundingBox();
            await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        };
        assert.equal(await noteAfter(page, () => tap('#Start')), 'Загадано слово из 12 букв.');
        await noteAfter(page, () => tap('#' + Letter.Б));
        const state = await board(page);
        assert.equal(state.attempts, '1');
        assert.equal(state.cells, 'ББББББ');

        await tap('#N1 .opener');
        await tap('#N3');
        await page.waitForSelector('#bukvolaz-over:not([hidden])');
        assert.equal(await page.$('#Form1'), null, 'the window goes away');
        assert.equal(await page.$eval('#bukvolaz-over p', p => p.textContent), 'Игра окончена.');
        await Promise.all([page.waitForNavigation(), tap('#bukvolaz-over button')]);
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        assert.equal((await board(page)).attempts, '');
        await page.close();
    });
});

describe('what a screen reader meets', () => {
    test('the names, the cells, the attempts box', async () => {
        const page = await open(browser, await served(writeRiggedLists()));
        const cdp = await page.createCDPSession();
        const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes.filter(node => !node.ignored);
        const find = (nodes, name) => nodes.find(node => node.name && node.name.value === name);
        const property = (node, name) => (node.properties || []).find(p => p.name === name)?.value.value;

        let nodes = await tree();
        for (const letter of 'ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ') {
            const key = find(nodes, `Буква ${letter}`);
            assert.equal(key?.role.value, 'button', letter);
            assert.equal(property(key, 'disabled'), true);
        }
        assert.equal(find(nodes, 'Вверх').role.value, 'button');
        const cell = find(nodes, 'Ряд из 12 букв, клетка 1');
        assert.equal(cell.role.value, 'textbox');
        assert.equal(property(cell, 'readonly'), true);
        assert.equal(cell.description.value, 'пусто');
        assert.equal(find(nodes, 'Ряд из 3 букв, клетка 3').role.value, 'textbox');
        const attempts = find(nodes, 'Общее число попыток');
        assert.ok(nodes.some(node => node.role.value === 'textbox' && node.name?.value === 'Общее число попыток'));
        assert.equal(find(nodes, 'Игра').role.value, 'button');
        assert.ok(nodes.some(node => node.role.value === 'menubar'));
        assert.ok(attempts);
        assert.ok(nodes.some(node => node.role.value === 'status'), 'the live region');

        await listen(page);
        await noteAfter(page, () => page.click('#Start'));
        await noteAfter(page, () => page.click('#' + Letter.А));
        nodes = await tree();
        const opened = find(nodes, 'Ряд из 12 букв, клетка 1');
        assert.equal(opened.value.value, 'А');
        assert.ok(!opened.description?.value);
        assert.equal(find(nodes, 'Ряд из 12 букв, клетка 2').description.value, 'пусто');
        assert.equal(nodes.find(node => node.role.value === 'textbox' && node.name?.value === 'Общее число попыток').value.value, '1');
        await page.close();
    });
});

describe('the page in one file, opened from disk', () => {
    test('plays the bundled lists with no server', async () => {
        const page = await open(browser, 'file://' + oneFile);
        await listen(page);
        assert.equal(await noteAfter(page, () => page.click('#Start')), 'Загадано слово из 12 букв.');
        assert.equal(await page.$('#bukvolaz-error[open]'), null);
        await page.close();
    });

    test('the zip\'s page, which needs a server, says so in Russian and what to do', async () => {
        const seen = await openFolderPageFromDisk(browser, pageFolder);
        assert.equal(seen.ready, false, 'Chromium gives a page from disk no files beside it');
        assert.match(seen.says, /^Эта страница играет только с веб-сервера.*bukvolaz-….html/);
        assert.deepEqual([seen.shown, seen.role], [true, 'alert']);
        assert.ok(seen.text >= 12, `${seen.text} px`);
    });

    test('a teacher\'s page from six words plays the teacher\'s words of 7 letters', async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-teacher-'));
        fs.writeFileSync(path.join(folder, 'words.txt'), 'кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n');
        const pageFile = path.join(folder, 'класс.html');
        execFileSync(listsTool, ['page', path.join(folder, 'words.txt'), pageFile]);
        const page = await open(browser, 'file://' + pageFile);
        await listen(page);
        // Every letter pressed opens every row; the seventh row's word is then in its cells.
        const pressAll = () => page.evaluate(() => {
            for (let i = 1; i <= 32; ++i) document.getElementById('Button' + i).click();
        });
        for (let row = 12; row >= 7; --row) {
            assert.equal(await noteAfter(page, () => page.click('#Start')), `Загадано слово из ${row} букв.`);
            await noteAfter(page, pressAll);
        }
        const seven = await page.evaluate(first => {
            let word = '';
            for (let i = 0; i < 7; ++i) word += document.getElementById('Edit' + (first + i)).value;
            return word;
        }, firstCell(7));
        assert.ok(['ТЕТРАДЬ', 'УЧИТЕЛЬ'].includes(seven), seven);
        await page.close();
    });
});
