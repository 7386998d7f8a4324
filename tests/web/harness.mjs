// What the browser tests share: one headless Debian Chromium (or a browser shown, for a
// screen reader), the built page served from 127.0.0.1 by a small static server, and
// helpers to read the page as a player and a screen reader meet it.
import {spawn} from 'node:child_process';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.txt': 'text/plain; charset=windows-1251', '.webmanifest': 'application/manifest+json',
               '.png': 'image/png', '.svg': 'image/svg+xml'};

// Serves `folder` as a school's site would; `lists`, when given, is a folder whose files
// stand in for the lists beside the page (a missing one is missing). The site can go
// away, every connection cut (stop), and come back at the same address (resume); a name
// for which `fails` says true has its connection cut, as a network lost part-way; a file
// held (hold(name) gives the function that lets it go) is answered only once let go.
export async function serve(folder, lists) {
    const held = new Map();
    const site = {
        fails: () => false,
        hold(name) {
            let release;
            held.set(name, new Promise(resolve => {
                release = resolve;
            }));
            return release;
        },
    };
    const server = http.createServer(async (request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) || 'index.html';
        if (site.fails(name)) {
            request.socket.destroy();
            return;
        }
        await held.get(name);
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
    const listenAt = port => new Promise(resolve => server.listen(port, '127.0.0.1', resolve));
    await listenAt(0);
    const port = server.address().port;
    const stop = () => new Promise(resolve => {
        server.close(resolve);
        server.closeAllConnections();
    });
    return Object.assign(site, {url: `http://127.0.0.1:${port}/`, stop, resume: () => listenAt(port),
                                close: () => server.listening && stop()});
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

// Chromium's switches for a test run; its sandbox refuses to run as root, and as any
// other user it stays on.
function chromiumArgs() {
    const args = ['--no-first-run', '--no-default-browser-check', '--disable-gpu'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return args;
}
const profile = browser => fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', `bukvolaz-${browser}-`));

// With `accessibility`, Chromium keeps its accessibility tree as it does for a screen
// reader; without, the page runs as most players' browsers run it.
export async function launch({accessibility = true} = {}) {
    const args = ['--headless=new', ...chromiumArgs()];
    if (accessibility) args.push('--force-renderer-accessibility');
    return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args,
                             userDataDir: profile('chromium')});
}

// The browser BUKVOLAZ_BROWSER asks for (firefox, else Chromium) in a window on the X
// display, as a screen reader's user has it: its accessibility on (Chromium's by its
// switch, Firefox's forced on, as it would turn it on for the accessibility bus), and
// opened at `url` from the start, so that the page has the focus rather than the address
// bar. Chromium speaks Russian, as a Russian player's does: it offers no translation of
// the page.
// The page once the game's window is ready.
export async function launchShown(url) {
    const browser = process.env.BUKVOLAZ_BROWSER === 'firefox'
        ? await puppeteer.launch({browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
                                  headless: false, defaultViewport: null, args: [url], userDataDir: profile('firefox'),
                                  extraPrefsFirefox: {'accessibility.force_disabled': -1}})
        : await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: false,
                                  defaultViewport: null, userDataDir: profile('chromium'),
                                  args: [...chromiumArgs(), '--force-renderer-accessibility',
                                         '--lang=ru', url]});
    const page = await (await browser.waitForTarget(target => target.url() === url)).page();
    await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
    return {browser, page};
}

// Debian's Firefox ESR, headless, driven over WebDriver BiDi, with `prefs` beside those
// puppeteer sets.
export async function launchFirefox(prefs = {}) {
    return puppeteer.launch({browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
                             headless: true, extraPrefsFirefox: prefs, userDataDir: profile('firefox')});
}

// The browser the test is asked for: BUKVOLAZ_BROWSER=firefox, else Chromium.
export function launchAsked() {
    return process.env.BUKVOLAZ_BROWSER === 'firefox' ? launchFirefox() : launch();
}

// A page opened at the url, once the game's window is shown.
export async function open(browser, url, viewport = {width: 1366, height: 768}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
    return page;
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

// Python's own static server, as a school might run it, serving `folder`; it answers a
// request for a file no newer than the browser's copy with 304.
export async function pythonServer(folder) {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    const port = await new Promise((resolve, reject) => {
        let said = '';
        server.stdout.on('data', chunk => {
            said += chunk;
            const found = said.match(/port (\d+)/);
            if (found) resolve(found[1]);
        });
        server.on('exit', code => reject(new Error(`python3 -m http.server ended with ${code}: ${said}`)));
    });
    return {url: `http://127.0.0.1:${port}/`, close: () => server.kill()};
}

// The zip's page opened from disk: once it has settled, the game's window or what the
// page says instead, and whether that is on the screen to be read.
export async function openFolderPageFromDisk(browser, folder) {
    const page = await browser.newPage();
    await page.goto('file://' + path.join(folder, 'index.html'));
    await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0 ||
                                     !document.getElementById('bukvolaz-failed').hidden);
    const seen = await page.evaluate(() => {
        const failed = document.getElementById('bukvolaz-failed');
        const box = failed.getBoundingClientRect();
        return {ready: performance.getEntriesByName('bukvolaz-ready').length > 0, says: failed.textContent,
                shown: box.width > 0 && box.height > 0, text: parseFloat(getComputedStyle(failed).fontSize),
                role: failed.getAttribute('role')};
    });
    await page.close();
    return seen;
}

// Every row guessed, «А» and «Б» a row, from the row under way, after listen(page):
// the result line shows.
export async function playToTheEnd(page) {
    while (await page.$eval('#Label2', label => label.hidden)) {
        if (await page.$eval('#Start', start => !start.disabled))
            await noteAfter(page, () => page.click('#Start'));
        await noteAfter(page, () => page.evaluate(() => ['Button1', 'Button2'].forEach(id => document.getElementById(id).click())));
    }
}
