// A rigged game played by the keys alone, in headless Chromium and in Firefox ESR: after
// every press the focus is on one of the window's controls, the arrows and F10 work, a
// finished row sends it to «Вверх», and no key costs more presses to reach than it does
// on the desktop. BUKVOLAZ_PAGE: the page's folder; BUKVOLAZ_DESKTOP_KEYS: what each key
// cost on the desktop, as tst_keysalone wrote it.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {launch, open, serve, writeRiggedLists} from './harness.mjs';

const desktop = JSON.parse(fs.readFileSync(process.env.BUKVOLAZ_DESKTOP_KEYS, 'utf8'));

// The keyboard's rows as the window lays them out, «Вверх» ending the bottom one.
const rowLetters = ['ЙЦУКЕНГШЩЗХЪ', 'ФЫВАПРОЛДЖЭ', 'ЯЧСМИТЬБЮ'];
const buttonLetters = 'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЪЫЬЭЩЮЯ';
const rows = rowLetters.map(letters => [...letters].map(letter => 'Button' + (buttonLetters.indexOf(letter) + 1)));
rows[2].push('Start');
function placeOf(id) {
    for (let row = 0; row < rows.length; ++row) {
        const column = rows[row].indexOf(id);
        if (column >= 0) return {row, column};
    }
    return {row: -1, column: -1};
}

const focused = page => page.evaluate(() => document.activeElement.id);

// The focus is on one of the form's controls, never on the page or the window.
async function assertOnAControl(page, after) {
    const where = await page.evaluate(() => {
        const element = document.activeElement;
        return {id: element.id, tag: element.tagName,
                control: !!element.closest('.client') && element.dataset.bukvolaz !== undefined};
    });
    assert.ok(where.control, `after ${after} the focus is on ${where.tag}#${where.id}`);
    return where.id;
}

// F10 opens the menu, Escape brings the focus back where it was.
async function assertMenuOpensAndReturns(page, id) {
    await page.keyboard.press('F10');
    assert.ok(await page.evaluate(() => document.activeElement.classList.contains('opener')),
              `F10 from ${id} opens the menu`);
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), id, 'Escape brings the focus back');
}

// The keys pressed to bring the focus to the target, as the desktop's test reaches it.
async function reach(page, target) {
    let keys = 0;
    const to = placeOf(target);
    const press = async (key, shift = false) => {
        const from = await focused(page);
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press(key);
        if (shift) await page.keyboard.up('Shift');
        ++keys;
        const now = await assertOnAControl(page, key);
        assert.notEqual(now, from, `${shift ? 'Shift+' : ''}${key} moves the focus from ${from}`);
        return now;
    };
    let at = await focused(page);
    while (placeOf(at).row < 0) {
        at = await press('Tab', true);
        assert.ok(keys < 200, 'Shift+Tab comes back to the keyboard');
    }
    while (placeOf(at).row !== to.row) at = await press(placeOf(at).row < to.row ? 'ArrowDown' : 'ArrowUp');
    while (at !== target) at = await press(placeOf(at).column < to.column ? 'ArrowRight' : 'ArrowLeft');
    return keys;
}

async function playByKeys(page) {
    const costs = [];
    for (let row = 12; row >= 3; --row) {
        for (const target of ['Start', 'Button32', 'Button1', 'Button2']) {
            costs.push({key: target, keys: await reach(page, target)});
            await page.keyboard.press(' ');
            // «Б» finishes the row, and its tick sends the focus on: the menu is tried there.
            if (target === 'Button2' && row > 3)
                await page.waitForFunction(() => document.activeElement.id === 'Start');
            const id = await assertOnAControl(page, `pressing ${target}`);
            await assertMenuOpensAndReturns(page, id);
        }
    }
    await page.waitForFunction(() => !document.getElementById('Label3').hidden);
    assert.equal(await page.$eval('#Edit76', box => box.value), '30');
    assert.equal(costs.length, desktop.length);
    costs.forEach((cost, i) => {
        assert.equal(cost.key, desktop[i].key);
        assert.ok(cost.keys <= desktop[i].keys,
                  `press ${i + 1}, ${cost.key}: ${cost.keys} keys, on the desktop ${desktop[i].keys}`);
    });
}

const server = await serve(process.env.BUKVOLAZ_PAGE, writeRiggedLists());
after(() => server.close());

describe('a rigged game by the keys alone', () => {
    test('in Chromium', async () => {
        const browser = await launch({accessibility: false});
        try {
            await playByKeys(await open(browser, server.url));
        } finally {
            await browser.close();
        }
    });

    test('in Firefox', async () => {
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
            headless: true,
            userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-firefox-')),
        });
        try {
            await playByKeys(await open(browser, server.url));
        } finally {
            await browser.close();
        }
    });
});
