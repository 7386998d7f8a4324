// The page on a phone, upright and on its side, as a child reads it: the sizes the
// browser renders, measured in CSS pixels through the real page, and the same after the
// page is resized as after a fresh load. BUKVOLAZ_PAGE: the page's folder;
// BUKVOLAZ_BROWSER: firefox for Firefox ESR, else Chromium.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {launchAsked, listen, noteAfter, open, playToTheEnd, serve, writeRiggedLists} from './harness.mjs';

let browser;
let server;
before(async () => {
    browser = await launchAsked();
    server = await serve(process.env.BUKVOLAZ_PAGE, writeRiggedLists());
});
after(async () => {
    await browser.close();
    server.close();
});

// Every shown control as drawn: its box, and its text's height as rendered, the page's
// scale included.
function measure(page) {
    return page.evaluate(() => {
        const drawn = element => {
            const box = element.getBoundingClientRect();
            const scale = element.offsetHeight ? box.height / element.offsetHeight : 1;
            const style = getComputedStyle(element);
            return {id: element.id, left: box.left, top: box.top, right: box.right, bottom: box.bottom,
                    width: box.width, height: box.height, text: parseFloat(style.fontSize) * scale,
                    color: style.color, border: style.borderTopStyle, background: style.backgroundColor};
        };
        const controls = [...document.querySelectorAll('.client > :not(.memo)')].filter(element => !element.hidden).map(drawn);
        const root = document.documentElement;
        return {controls: Object.fromEntries(controls.map(control => [control.id, control])),
                scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight};
    });
}

// WCAG's relative luminance and contrast of two CSS colours "rgb(r, g, b)".
function luminance(color) {
    const [r, g, b] = color.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map(c => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

const cells = Array.from({length: 75}, (_, i) => 'Edit' + (i + 1));
const keys = [...Array.from({length: 32}, (_, i) => 'Button' + (i + 1)), 'Start'];

const phones = [
    {name: 'upright', width: 360, height: 640, cell: 24},
    {name: 'on its side', width: 640, height: 360, cell: 18},
    // Keys drawn in proportion would be wide enough here, but not tall enough for a finger.
    {name: 'tall', width: 412, height: 915, cell: 24},
];
describe('a phone', () => {
    for (const phone of phones)
        test(`${phone.name}, ${phone.width}×${phone.height}: cells of ${phone.cell} px, texts of 12, keys a finger's`, async () => {
            const page = await open(browser, server.url, {width: phone.width, height: phone.height, hasTouch: true, isMobile: true});
            await listen(page);
            await noteAfter(page, () => page.click('#Start'));
            await noteAfter(page, () => page.click('#Button1'));
            const during = await measure(page);
            await playToTheEnd(page);
            const seen = await measure(page);
            const report = ids => ids.map(id => `${id} ${seen.controls[id].width.toFixed(1)}×${seen.controls[id].height.toFixed(1)} text ${seen.controls[id].text.toFixed(1)}`).join('; ');
            console.log(`${phone.width}×${phone.height}: ${report(['Edit1', 'Edit75', 'Edit76', 'Label1', 'Label2', 'Label3', 'Button1', 'Start'])}`);

            for (const id of cells) {
                const cell = seen.controls[id];
                assert.ok(cell.width >= phone.cell && cell.height >= phone.cell, `${id}: ${cell.width}×${cell.height}`);
            }
            for (const id of [...cells, 'Edit76', 'Label1', 'Label2', 'Label3', ...keys])
                assert.ok(seen.controls[id].text >= 12, `${id}'s text is ${seen.controls[id].text} px`);
            for (const id of keys) {
                const key = seen.controls[id];
                assert.ok(key.width >= 28 && key.height >= 40, `${id}: ${key.width}×${key.height}`);
            }

            // Everything on the screen, nothing over anything else, nothing to scroll.
            const shown = Object.values(seen.controls);
            for (const control of shown)
                assert.ok(control.left >= 0 && control.top >= 0 && control.right <= phone.width + 0.5 &&
                          control.bottom <= phone.height + 0.5, `${control.id} off the screen`);
            for (const a of shown)
                for (const b of shown)
                    if (a.id < b.id)
                        assert.ok(Math.min(a.right, b.right) - Math.max(a.left, b.left) <= 0.5 ||
                                  Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) <= 0.5,
                                  `${a.id} and ${b.id} overlap`);
            assert.equal(seen.scrolls, false, 'the page scrolls');
            // The label still reads before its box, the score after its words.
            assert.ok(seen.controls.Label1.right <= seen.controls.Edit76.left);
            assert.ok(seen.controls.Label2.right <= seen.controls.Label3.left);

            // A pressed letter is out of play at a glance: flat, its letter faint against
            // the key, where a letter still in play stands out black on a raised key.
            const pressed = during.controls.Button1;
            const inPlay = during.controls.Button2;
            assert.ok(contrast(pressed.color, pressed.background) < 2, `pressed: ${pressed.color} on ${pressed.background}`);
            assert.ok(contrast(inPlay.color, inPlay.background) > 7, `in play: ${inPlay.color} on ${inPlay.background}`);
            assert.notEqual(pressed.border, inPlay.border);
            await page.close();
        });
});

describe('a resize', () => {
    for (const phone of phones)
        test(`from a desktop's 1366×768 to ${phone.width}×${phone.height} draws what a fresh load draws`, async () => {
            const fresh = await open(browser, server.url, {width: phone.width, height: phone.height});
            const expected = await measure(fresh);
            await fresh.close();
            const page = await open(browser, server.url, {width: 1366, height: 768});
            await page.setViewport({width: phone.width, height: phone.height});
            await page.waitForFunction(width => document.documentElement.clientWidth === width, {}, phone.width);
            // The window's resize handler runs before the next frame is drawn.
            await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
            const resized = await measure(page);
            for (const [id, control] of Object.entries(expected.controls))
                for (const side of ['left', 'top', 'width', 'height', 'text'])
                    assert.ok(Math.abs(resized.controls[id][side] - control[side]) < 0.01,
                              `${id}'s ${side}: ${resized.controls[id][side]} after the resize, ${control[side]} fresh`);
            assert.equal(resized.scrolls, false);
            await page.close();
        });
});
