// What the browser tests share: one headless Debian Chromium, the built page served
// from 127.0.0.1 by a small static server, and helpers to read the page as a player and
// a screen reader meet it.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.txt': 'text/plain; charset=windows-1251'};

// Serves `folder` as a school's site would; `lists`, when given, is a folder whose files
// stand in for the lists beside the page (a missing one is missing).
export async function serve(folder, lists) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) || 'index.html';
        const isList = /^\d+\.txt$/.test(name);
        const file = path.join(isList && lists ? lists : folder, path.basename(name));
        fs.readFile(file, (error, bytes) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
            response.end(bytes);
        });
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// With `accessibility`, Chromium keeps its accessibility tree as it does for a screen
// reader; without, the page runs as most players' browsers run it.
export async function launch({accessibility = true} = {}) {
    const args = ['--headless=new', '--no-first-run', '--no-default-browser-check', '--disable-gpu'];
    if (accessibility) args.push('--force-renderer-accessibility');
    // Chromium's sandbox refuses to run as root; as any other user it stays on.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args,
                             userDataDir: fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', 'bukvolaz-chromium-'))});
}

// A page opened at the url, once the game's window is shown.
export async function open(browser, url, viewport = {width: 1366, height: 768}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
    return page;
}

// Lists that play the same way every time: each holds one word twice, and the first of
// two words is the only one a list of two can give. Row n's word alternates А and Б.
export const A = 0xc0;
export const B = 0xc1;
export function rowWord(length) {
    return Array.from({length}, (_, i) => (i % 2 ? B : A));
}
export function writeRiggedLists(leaveOut = []) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-lists-'));
    for (let row = 3; row <= 12; ++row) {
        if (leaveOut.includes(row)) continue;
        const word = rowWord(row);
        const bytes = [...word, 0x0d, 0x0a, ...word, 0x0d, 0x0a, 0x2e, 0x0d, 0x0a];
        fs.writeFileSync(path.join(folder, `${row}.txt`), Buffer.from(bytes));
    }
    return folder;
}

// Every note the live region carries, in order, as a screen reader hears them; `frame` is
// a page, or a frame that holds the game.
export async function listen(frame) {
    await frame.evaluate(() => {
        window.heard = [];
        const region = document.getElementById('bukvolaz-notes');
        new MutationObserver(() => region.textContent && window.heard.push(region.textContent))
            .observe(region, {childList: true, characterData: true, subtree: true});
    });
}
async function heardCount(frame) {
    return frame.evaluate(() => window.heard.length);
}
// Runs `act` and waits for the note it makes: a note comes only after the moment's
// tick, so the board is then as the tick left it.
export async function noteAfter(frame, act) {
    const before = await heardCount(frame);
    await act();
    await frame.waitForFunction(count => window.heard.length > count, {}, before);
    return frame.evaluate(count => window.heard.slice(count).join(' | '), before);
}
