// Writes the pages from index.html, with the program's script inside them, so that
// the page needs no request for it: as text, which the page runs when its window shows.
//   make-page.mjs folder <index.html> <bukvolaz.js> <out.html>
//     the static site's page: its code (bukvolaz.wasm) and its lists are files beside it;
//   make-page.mjs template <index.html> <bukvolaz.js built as one file> <out.html>
//     the page with the program and its code inside: the template the list tool fills;
//   make-page.mjs fill <template.html> <lists folder> <out.html>
//     the template with the lists "3.txt" to "12.txt" of the folder inside.
//   make-page.mjs worker <sw.js> <page folder> <out.js>
//     the site's service worker, named after what the page's shell files hold, so that
//     a browser takes up a new build's files and keeps no other.
// The lists sit in the page's one JSON block, each file's bytes in base64 under its name.
import crypto from 'node:crypto';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';

const [mode, input, material, out] = process.argv.slice(2);
const page = fs.readFileSync(input, 'utf8');
const program = '<script src="bukvolaz.js"></script>';
// The one file holds its code, and is no web site's: nothing to fetch ahead, and no
// manifest to install it by.
const preload = '<link rel="preload" href="bukvolaz.wasm" as="fetch" type="application/wasm" crossorigin>\n' +
                '<link rel="manifest" href="manifest.webmanifest">\n';
const lists = '<script type="application/json" id="bukvolaz-lists">{}</script>';

function replaceOnce(text, marker, by) {
    const at = text.indexOf(marker);
    if (at < 0 || text.indexOf(marker, at + 1) >= 0)
        throw new Error(`${input} must hold ${marker} exactly once`);
    return text.slice(0, at) + by + text.slice(at + marker.length);
}

function withScriptInside(text) {
    const script = fs.readFileSync(material, 'utf8');
    if (script.includes('</script'))
        throw new Error(`${material} holds "</script", which would end its script early`);
    return replaceOnce(text, program, `<script type="text/plain" id="bukvolaz-program">\n${script}\n</script>`);
}

// The window as the program first shows it, drawn into the page, so that it shows while
// the program still loads: the page is run once here, in jsdom, on a desktop's screen,
// where the window is drawn as designed, and what the program put in the window's place
// is kept there, with the screens it is drawn for (at least its extent and menu bar).
// `code`: the program's code file beside the page, if it is not inside its script.
async function withWindowDrawn(text, code) {
    const {JSDOM, VirtualConsole} = createRequire(import.meta.url)('jsdom');
    const place = '<div id="bukvolaz"></div>';
    let shown;
    const failed = new Promise((resolve, reject) => {
        const console = new VirtualConsole();
        console.on('jsdomError', reject);
        console.on('error', message => reject(new Error(message)));
        const dom = new JSDOM(text, {runScripts: 'dangerously', url: 'https://bukvolaz.invalid/', virtualConsole: console,
                                     beforeParse(window) {
            for (const [side, length] of [['clientWidth', 1366], ['clientHeight', 768]])
                Object.defineProperty(window.HTMLHtmlElement.prototype, side, {get: () => length});
            window.fetch = async name => (name === 'bukvolaz.wasm' && code
                ? {ok: true, arrayBuffer: async () => fs.readFileSync(code)} : {ok: false});
            window.WebAssembly.compileStreaming = answer =>
                answer.then(file => file.arrayBuffer()).then(bytes => window.WebAssembly.compile(bytes));
            shown = new Promise(ready => {
                window.performance.mark = name => name === 'bukvolaz-ready' && ready(window);
            });
        }});
        shown.then(() => resolve(dom));
    });
    const dom = await failed;
    const window = dom.window;
    const drawn = window.document.getElementById('bukvolaz');
    const stage = drawn.querySelector('.stage');
    const menuBar = Number(/--menu-bar:\s*(\d+)px/.exec(text)[1]);
    const fits = `(min-width: ${parseInt(stage.style.width, 10)}px) and ` +
                 `(min-height: ${parseInt(stage.style.height, 10) + menuBar}px)`;
    const html = drawn.innerHTML;
    window.close();
    return replaceOnce(text, place, `<div id="bukvolaz" data-drawn-for="${fits}">${html}</div>`);
}

let made;
if (mode === 'folder') {
    made = await withWindowDrawn(withScriptInside(page), path.join(path.dirname(material), 'bukvolaz.wasm'));
} else if (mode === 'template') {
    made = await withWindowDrawn(withScriptInside(replaceOnce(page, preload, '')), null);
} else if (mode === 'fill') {
    const inside = {};
    for (let row = 3; row <= 12; ++row) {
        const name = `${row}.txt`;
        inside[name] = fs.readFileSync(path.join(material, name)).toString('base64');
    }
    made = replaceOnce(page, lists,
                       `<script type="application/json" id="bukvolaz-lists">${JSON.stringify(inside)}</script>`);
} else if (mode === 'worker') {
    const shell = page.match(/const shellFiles = (\[[^\]]*\]);/);
    if (!shell) throw new Error(`${input} must name its shellFiles`);
    const hash = crypto.createHash('sha256');
    for (const name of JSON.parse(shell[1].replace(/'/g, '"'))) hash.update(fs.readFileSync(path.join(material, name)));
    made = replaceOnce(page, '@SHELL_VERSION@', hash.digest('hex').slice(0, 16));
} else {
    throw new Error(`make-page.mjs: unknown mode ${mode}`);
}
fs.writeFileSync(out, made);
