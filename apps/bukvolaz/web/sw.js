// The game's service worker on a web site: after one visit the page plays with the
// network gone. The page and its program are kept as this build made them; the ten
// lists are kept as one set, taken whole from the site at every load that reaches it,
// so that a list the school replaced plays once the network is back, and a load that
// loses the network part-way plays the set kept before, never half of each.
const shell = 'bukvolaz-shell-@SHELL_VERSION@'; // written in by the build: what the shell holds
const shellFiles = ['index.html', 'bukvolaz.wasm', 'manifest.webmanifest', 'bukvolaz.png', 'bukvolaz.svg'];
const setPrefix = 'bukvolaz-lists-';
const lists = [3, 4, 5, 6, 7, 8, 9, 10, 11, 12].map(row => row + '.txt');

const within = name => new URL(name, self.registration.scope).href;

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const cache = await caches.open(shell);
        await cache.addAll(shellFiles.map(name => new Request(within(name), {cache: 'reload'})));
        await siteSet();
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('bukvolaz-shell-') && name !== shell) await caches.delete(name);
        await self.clients.claim();
    })());
});

// The ten lists as the site has them now, kept as the newest set; fails as a whole where
// any of them cannot be had. A list the site does not have (404) is part of the set: the
// game says so at «Вверх», as it does online.
async function siteSet() {
    const answers = await Promise.all(lists.map(name => fetch(within(name), {cache: 'no-store'})));
    const set = new Map();
    for (let i = 0; i < lists.length; ++i) {
        const answer = answers[i];
        if (answer.status !== 200 && answer.status !== 404) throw new Error(`${lists[i]}: ${answer.status}`);
        set.set(lists[i], {status: answer.status, type: answer.headers.get('Content-Type') || 'text/plain',
                           bytes: await answer.arrayBuffer()});
    }
    // Written whole under a new name before the sets before it go: a set is whole or absent.
    const name = setPrefix + Date.now();
    const cache = await caches.open(name);
    for (const [list, kept] of set)
        await cache.put(within(list), new Response(kept.bytes, {status: kept.status, headers: {'Content-Type': kept.type}}));
    for (const old of await caches.keys())
        if (old.startsWith(setPrefix) && old !== name && setTime(old) < setTime(name)) await caches.delete(old);
    return set;
}

function setTime(name) {
    return Number(name.slice(setPrefix.length));
}

// The newest set kept whole.
async function keptSet() {
    const names = (await caches.keys()).filter(name => name.startsWith(setPrefix)).sort((a, b) => setTime(b) - setTime(a));
    for (const name of names) {
        const cache = await caches.open(name);
        const set = new Map();
        for (const list of lists) {
            const kept = await cache.match(within(list));
            if (!kept) break;
            set.set(list, {status: kept.status, type: kept.headers.get('Content-Type'), bytes: await kept.arrayBuffer()});
        }
        if (set.size === lists.length) return set;
    }
    throw new Error('no set of lists is kept');
}

// A page asks for the ten lists at once; all ten are answered from the one set.
const loading = new Map(); // page → {set, asked}
function list(event, name) {
    const page = event.clientId || event.resultingClientId;
    let load = loading.get(page);
    if (!load) {
        load = {set: siteSet().catch(() => keptSet()), asked: new Set()};
        loading.set(page, load);
    }
    load.asked.add(name);
    if (load.asked.size === lists.length) loading.delete(page);
    return load.set.then(set => {
        const kept = set.get(name);
        return new Response(kept.bytes.slice(0), {status: kept.status, headers: {'Content-Type': kept.type}});
    });
}

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
    const name = new URL(request.url).pathname.slice(new URL(self.registration.scope).pathname.length);
    if (lists.includes(name)) {
        event.respondWith(list(event, name));
        return;
    }
    const file = request.mode === 'navigate' ? 'index.html' : name;
    if (!shellFiles.includes(file)) return;
    event.respondWith(caches.open(shell).then(cache => cache.match(within(file))).then(kept => kept || fetch(request)));
});
