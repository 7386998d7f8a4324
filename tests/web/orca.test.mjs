// The page played by ear: Debian's Chromium or Firefox ESR (BUKVOLAZ_BROWSER) shown on
// the screen-reader tier's display under Orca, which orca.sh has started. Keys go in
// through the X server as a player types them, past Orca, and what Orca speaks is read
// back from its log (BUKVOLAZ_ORCA_LOG): one rigged game by Tab and Space alone, with a
// list taken away on the way for the error box. BUKVOLAZ_PAGE: the page's folder.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {launchShown, serve, writeRiggedLists} from './harness.mjs';

const log = process.env.BUKVOLAZ_ORCA_LOG;
// However loaded the machine, Orca has spoken well within this after a key.
const patience = 60000;

// What Orca says, in the words of its version: Orca 48 dropped «нажимаемая» from a
// button's role.
const [major] = execFileSync('orca', ['--version'], {encoding: 'utf8'}).match(/\d+(?=\.\d+)/);
const buttonRole = Number(major) < 48 ? 'нажимаемая кнопка' : 'кнопка';
const button = name => `${name} ${buttonRole}`;
const up = button('Вверх');
const letter = name => button(`Буква ${name}`);
// The role Orca names when the focus is on the page itself rather than on a control.
const onThePage = 'веб-документ';

// Orca's utterances since the log's byte `offset`: the text in quotes, then its voice.
function saidSince(offset) {
    const text = fs.readFileSync(log).subarray(offset).toString('utf8');
    return [...text.matchAll(/SPEECH OUTPUT: '(.*?)'(?=[ [{]|$)/gm)].map(match => match[1]);
}
function saysInOrder(said, expected) {
    let next = 0;
    for (const utterance of said)
        if (next < expected.length && utterance.includes(expected[next])) ++next;
    return next === expected.length;
}
function saysAll(said, expected) {
    return expected.every(text => said.some(utterance => utterance.includes(text)));
}

// Waits, as Orca's log grows, until it has said what `heard` looks for since `offset`;
// fails naming what never came and all that was said.
function untilSaid(offset, expected, after, heard = saysInOrder) {
    return new Promise((resolve, reject) => {
        const watcher = fs.watch(log);
        const done = settle => {
            clearTimeout(timer);
            watcher.close();
            settle();
        };
        const check = () => {
            const said = saidSince(offset);
            if (heard(said, expected)) done(() => resolve(said));
        };
        const timer = setTimeout(() => done(() => reject(new Error(
            `after ${after} Orca never said «${expected.join(' | ')}»; it said: ${saidSince(offset).join(' | ')}`))),
                                 patience);
        watcher.on('change', check);
        check();
    });
}

const server = await serve(process.env.BUKVOLAZ_PAGE, writeRiggedLists());
let browser, page;
let sinceStart;
before(async () => {
    const offset = fs.statSync(log).size;
    ({browser, page} = await launchShown(server.url));
    // The page has the keys once Orca has said it has loaded: the browser's window was
    // given the focus before, and Orca follows it, whether or not it spoke the first cell.
    await untilSaid(offset, ['Завершение загрузки Букволаз'], 'the page was opened');
    sinceStart = fs.statSync(log).size;
});
after(async () => {
    await browser?.close();
    await server.close();
});

// Presses a key as the player does and waits for Orca to say each text, in order, each
// within one utterance (or, with `heard`, as it looks for them); the focus is then on one
// of the window's controls, or on the error box's OK. Returns all that Orca said.
async function press(key, expected, heard = saysInOrder) {
    const offset = fs.statSync(log).size;
    execFileSync('xdotool', ['key', key]);
    const said = await untilSaid(offset, expected, key, heard);
    const focus = await page.evaluate(() => {
        const element = document.activeElement;
        return {id: element.id, tag: element.tagName,
                control: (!!element.closest('.client') && element.dataset.bukvolaz !== undefined) ||
                         !!element.closest('#bukvolaz-error[open]')};
    });
    assert.ok(focus.control, `after ${key} the focus is on ${focus.tag}#${focus.id}`);
    return said;
}

// The steps share one game: after a failure it is off the course the later ones expect.
let offCourse = false;
function step(name, run) {
    test(name, async t => {
        if (offCourse) return t.skip('an earlier step failed, and the game is no longer where this one starts');
        try {
            await run();
        } catch (error) {
            offCourse = true;
            throw error;
        }
    });
}

const row = length => Array.from({length}, (_, i) => (i % 2 ? 'Б' : 'А'));
const closed = cells => cells.map(cell => (cell === 'Б' ? 'пусто' : cell)).join(' ');

step('«Вверх» tells the word\'s length', async () => {
    // From the first cell back round the tab order: the attempts box, then «Вверх».
    await press('shift+Tab', ['Общее число попыток']);
    await press('shift+Tab', [up]);
    await press('space', ['Загадано слово из 12 букв.']);
});

step('a hit tells the row as it stands, a closed cell as «пусто»', async () => {
    await press('Tab', ['Общее число попыток']);
    await press('Tab', ['Ряд из 3 букв, клетка 1', 'пусто']);
    await press('Tab', [letter('А')]);
    // The focus moves on from the pressed letter, then the news of the press comes.
    await press('space', [letter('Б'), `Буква А есть: ${closed(row(12))}.`]);
});

step('a miss names the letter', async () => {
    await press('Tab', [letter('В')]);
    await press('space', [letter('Г'), 'Буквы В нет.']);
});

step('a finished row names «Вверх»', async () => {
    // Back past «В», pressed and out of the tab order, to «Б».
    await press('shift+Tab', [letter('Б')]);
    await press('space', [up, `Буква Б есть: ${row(12).join(' ')}. Ряд собран. Дальше Вверх.`]);
});

step('the error box is spoken with its message as it opens, and OK or Escape name «Вверх»', async () => {
    // The next row's list is taken away, as a school's server may lose it, and put back.
    const list = await page.evaluate(() => {
        const bytes = Array.from(Module.FS.readFile('11.txt'));
        Module.FS.unlink('11.txt');
        return bytes;
    });
    const message = 'Cannot open file 11.txt.';
    // Browsers give the box to Orca in their own order: its message and OK, either first.
    await press('space', [button('OK'), message], saysAll);
    await press('space', [up]);
    await press('space', [button('OK'), message], saysAll);
    await press('Escape', [up]);
    await page.evaluate(bytes => Module.FS.writeFile('11.txt', new Uint8Array(bytes)), list);
});

step('every row to the end, and the result is spoken', async () => {
    for (let length = 11; length >= 3; --length) {
        await press('space', [`Загадано слово из ${length} букв.`]);
        await press('Tab', ['Общее число попыток']);
        await press('Tab', ['Ряд из 3 букв, клетка 1']);
        await press('Tab', [letter('А')]);
        await press('space', [letter('Б'), `Буква А есть: ${closed(row(length))}.`]);
        if (length > 3) {
            await press('space', [up, `Буква Б есть: ${row(length).join(' ')}. Ряд собран. Дальше Вверх.`]);
            continue;
        }
        // The last hit and the result, as the window shows it, are one note.
        const hit = `Буква Б есть: ${row(length).join(' ')}.`;
        const said = await press('space', [hit]);
        const result = await page.evaluate(() => ['Label2', 'Label3'].map(id => document.getElementById(id))
            .filter(label => !label.hidden).map(label => label.textContent).join(' '));
        assert.match(result, /^Поздравляем! Ваш результат: \d+$/);
        assert.ok(said.some(utterance => utterance.includes(`${hit} ${result}`)),
                  `Orca said the last hit without the result «${result}»: ${said.join(' | ')}`);
    }
});

test('the focus never fell to the page', () => {
    const onPage = saidSince(sinceStart).filter(utterance => utterance.includes(onThePage));
    assert.deepEqual(onPage, [], `Orca named the page itself: ${onPage.join(' | ')}`);
});
