// The class's page as a SCORM 1.2 package, as `bukvolaz-lists scorm` writes it: its manifest
// read as SCORM 1.2's content packaging asks, and its launch page played in headless Debian
// Chromium inside a platform's frame that holds scorm-again's SCORM 1.2 run-time, one that
// fails every call, one that goes away half-way, and none at all.
// BUKVOLAZ_LISTS_TOOL: the list tool.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, listen, noteAfter, serve} from './harness.mjs';

const listsTool = process.env.BUKVOLAZ_LISTS_TOOL;
const here = path.dirname(fileURLToPath(import.meta.url));

// A package of the words, unpacked by Python's zipfile, which checks each entry's CRC-32,
// into a folder beside the platform's player page and scorm-again's run-time.
function unpackedPackage(words) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bukvolaz-scorm-'));
    fs.writeFileSync(path.join(folder, 'words.txt'), words);
    const zip = path.join(folder, 'package.zip');
    execFileSync(listsTool, ['scorm', path.join(folder, 'words.txt'), zip]);
    const site = path.join(folder, 'site');
    execFileSync('python3', ['-m', 'zipfile', '-e', zip, site]);
    const entries = JSON.parse(execFileSync('python3', ['-c',
        'import json, sys, zipfile; print(json.dumps(zipfile.ZipFile(sys.argv[1]).namelist()))', zip]));
    fs.copyFileSync(path.join(here, 'scorm-host.html'), path.join(site, 'scorm-host.html'));
    fs.copyFileSync(path.join(here, 'node_modules/scorm-again/dist/scorm12.js'), path.join(site, 'scorm12.js'));
    return {site, entries, manifest: fs.readFileSync(path.join(site, 'imsmanifest.xml'), 'utf8'),
            manifestFile: path.join(site, 'imsmanifest.xml')};
}

// One word a row, letters А and Б by turns: each row is filled by those two presses.
const RiggedWords = Array.from({length: 10}, (_, i) => 'аб'.repeat(6).slice(0, i + 3)).join('\n') + '\n';
const SixWords = 'кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n';

let browser;
let rigged;
let six;
const servers = [];
before(async () => {
    browser = await launch({accessibility: false});
    rigged = unpackedPackage(RiggedWords);
    six = unpackedPackage(SixWords);
    for (const unpacked of [rigged, six]) {
        const server = await serve(unpacked.site);
        servers.push(server);
        unpacked.url = server.url;
    }
});
after(async () => {
    await browser.close();
    servers.forEach(server => server.close());
});

// The manifest as the browser's own XML parser reads it, with its namespaces.
const Cp = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
const Adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
async function readManifest(page, xml) {
    return page.evaluate((xml, cp, adlcp) => {
        const document = new DOMParser().parseFromString(xml, 'application/xml');
        if (document.querySelector('parsererror')) return {error: document.querySelector('parsererror').textContent};
        const all = name => [...document.getElementsByTagNameNS(cp, name)];
        const text = element => element && element.textContent.trim();
        const root = document.documentElement;
        return {
            root: {name: root.localName, namespace: root.namespaceURI, identifier: root.getAttribute('identifier')},
            schema: text(all('schema')[0]),
            schemaVersion: text(all('schemaversion')[0]),
            defaultOrganization: all('organizations')[0]?.getAttribute('default'),
            organizations: all('organization').map(organization => ({
                identifier: organization.getAttribute('identifier'),
                title: text([...organization.children].find(child => child.localName === 'title')),
                items: [...organization.getElementsByTagNameNS(cp, 'item')].map(item => ({
                    identifier: item.getAttribute('identifier'),
                    resource: item.getAttribute('identifierref'),
                    title: text([...item.children].find(child => child.localName === 'title')),
                })),
            })),
            resources: all('resource').map(resource => ({
                identifier: resource.getAttribute('identifier'),
                type: resource.getAttribute('type'),
                scormType: resource.getAttributeNS(adlcp, 'scormtype'),
                href: resource.getAttribute('href'),
                files: [...resource.getElementsByTagNameNS(cp, 'file')].map(file => file.getAttribute('href')),
            })),
            identifiers: [...document.querySelectorAll('[identifier]')].map(element => element.getAttribute('identifier')),
        };
    }, xml, Cp, Adlcp);
}

// The page that the manifest's one item launches.
function launchPage(manifest) {
    const organization = manifest.organizations.find(o => o.identifier === manifest.defaultOrganization);
    return manifest.resources.find(resource => resource.identifier === organization.items[0].resource).href;
}

describe('the manifest', () => {
    test('is what SCORM 1.2 content packaging asks for, and lists every file', async () => {
        // Well-formed to libxml2 as well as to the browser.
        execFileSync('xmllint', ['--noout', rigged.manifestFile]);
        const page = await browser.newPage();
        const manifest = await readManifest(page, rigged.manifest);
        await page.close();
        assert.equal(manifest.error, undefined);
        assert.deepEqual(manifest.root.name, 'manifest');
        assert.equal(manifest.root.namespace, Cp);
        assert.match(manifest.root.identifier, /^[A-Za-z_][\w.-]*$/, 'an XML ID');
        assert.equal(manifest.schema, 'ADL SCORM');
        assert.equal(manifest.schemaVersion, '1.2');
        assert.equal(new Set(manifest.identifiers).size, manifest.identifiers.length, 'identifiers are unique');
        // The default organisation exists, with a title and an item that plays a resource.
        assert.equal(manifest.organizations.length, 1);
        const [organization] = manifest.organizations;
        assert.equal(organization.identifier, manifest.defaultOrganization);
        assert.ok(organization.title);
        assert.equal(organization.items.length, 1);
        assert.ok(organization.items[0].title);
        // One sharable content object, launched by its page, which is in the package.
        assert.equal(manifest.resources.length, 1);
        const [resource] = manifest.resources;
        assert.equal(resource.identifier, organization.items[0].resource);
        assert.equal(resource.type, 'webcontent');
        assert.equal(resource.scormType, 'sco');
        assert.ok(resource.files.includes(resource.href));
        // Every file in the zip but the manifest is listed, and every file listed is there.
        assert.deepEqual([...resource.files].sort(), rigged.entries.filter(name => name !== 'imsmanifest.xml').sort());
        assert.equal(rigged.entries[0], 'imsmanifest.xml', 'the manifest at the package\'s root');
        // Packages of other words are other packages to a platform.
        assert.notEqual((await readManifestIdentifier(six.manifest)), manifest.root.identifier);
    });
});

async function readManifestIdentifier(xml) {
    const page = await browser.newPage();
    const manifest = await readManifest(page, xml);
    await page.close();
    return manifest.root.identifier;
}

// The platform's player with the package's launch page in its frame, once the game is
// shown; `dialogs` collects any box the page opens for the player.
async function openInPlatform(unpacked, api) {
    const page = await browser.newPage();
    await page.setViewport({width: 1366, height: 900});
    const dialogs = [];
    page.on('dialog', dialog => {
        dialogs.push(dialog.message());
        dialog.dismiss();
    });
    const readerPage = await browser.newPage();
    const launch = launchPage(await readManifest(readerPage, unpacked.manifest));
    await readerPage.close();
    await page.goto(`${unpacked.url}scorm-host.html?api=${api}&launch=${encodeURIComponent(launch)}`);
    const frame = await (await page.waitForSelector('#sco')).contentFrame();
    await frame.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
    await listen(frame);
    return {page, frame, dialogs};
}

// Plays a row: «Вверх», then the letters in one go, within one tick.
async function playRow(frame, letters) {
    assert.match(await noteAfter(frame, () => frame.click('#Start')), /^Загадано слово из \d+ букв\.$/);
    await noteAfter(frame, () => frame.evaluate(letters => {
        for (const letter of letters)
            [...document.querySelectorAll('.client > button')].find(key => key.textContent === letter).click();
    }, letters));
}

const EveryLetter = 'АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ';

async function result(frame) {
    return frame.evaluate(() => ({
        shown: !document.getElementById('Label3').hidden,
        score: document.getElementById('Label3').textContent,
        attempts: document.getElementById('Edit76').value,
        errorBox: !!document.querySelector('#bukvolaz-error[open]'),
        text: document.body.innerText,
    }));
}

// Each row's word as the full board shows it, the 12-letter row first.
async function boardWords(frame) {
    return frame.evaluate(() => {
        const words = [];
        for (let length = 12; length >= 3; --length) {
            const first = (length * (length - 1)) / 2 - 2;
            let word = '';
            for (let i = 0; i < length; ++i) word += document.getElementById('Edit' + (first + i)).value;
            words.push(word);
        }
        return words;
    });
}

async function calls(page) {
    return page.evaluate(() => window.calls);
}

async function exitByMenu(frame) {
    await frame.click('#N1 .opener');
    await frame.click('#N3');
    await frame.waitForSelector('#bukvolaz-over:not([hidden])');
}

describe('in a platform with scorm-again', () => {
    test('a game of six words, every key pressed on every row, is recorded completed with its mark', async () => {
        const {page, frame, dialogs} = await openInPlatform(six, 'scorm-again');
        assert.deepEqual(await calls(page), ['LMSInitialize']);
        assert.equal(await page.evaluate(() => API.cmi.core.lesson_status), 'not attempted');

        await playRow(frame, EveryLetter);
        assert.deepEqual(await calls(page), ['LMSInitialize', 'cmi.core.lesson_status=incomplete']);
        for (let row = 11; row >= 3; --row) await playRow(frame, EveryLetter);
        const shown = await result(frame);
        assert.equal(shown.shown, true);
        assert.equal(shown.attempts, '320');
        assert.equal(shown.score, String(Math.trunc(7500 / 320)));

        // The mark: the share of presses that opened a cell. Each row's word opened once per
        // letter it holds.
        const hits = (await boardWords(frame)).reduce((sum, word) => sum + new Set(word).size, 0);
        const mark = Math.trunc((hits * 100) / 320);
        const cmi = await page.evaluate(() => ({
            status: API.cmi.core.lesson_status,
            raw: API.cmi.core.score.raw,
            min: API.cmi.core.score.min,
            max: API.cmi.core.score.max,
            suspended: API.cmi.suspend_data,
        }));
        // Write-only to the page, as SCORM has it: read from what the page set.
        const sessionTime = async () =>
            (await calls(page)).findLast(call => call.startsWith('cmi.core.session_time=')).split('=')[1];
        cmi.session = await sessionTime();
        assert.equal(cmi.status, 'completed');
        assert.equal(cmi.raw, String(mark));
        assert.equal(cmi.min, '0');
        assert.equal(cmi.max, '100');
        assert.match(cmi.session, /^\d{2,4}:\d{2}:\d{2}\.\d{2}$/);
        assert.notEqual(cmi.session, '00:00:00.00');
        assert.match(cmi.suspended, /^попыток: 320; очков: 23; верных нажатий: \d+ %; игра шла \d\d:\d\d:\d\d$/);

        await exitByMenu(frame);
        const session = await sessionTime();
        // In order: the status, the score and its range, the time, the commit; at «Выход» the
        // whole session's time and the finish.
        assert.deepEqual((await calls(page)).slice(2), [
            'cmi.core.lesson_status=completed',
            `cmi.core.score.raw=${mark}`,
            'cmi.core.score.min=0',
            'cmi.core.score.max=100',
            `cmi.suspend_data=${cmi.suspended}`,
            `cmi.core.session_time=${cmi.session}`,
            'LMSCommit',
            `cmi.core.session_time=${session}`,
            'LMSFinish',
        ]);
        assert.equal(await page.evaluate(() => API.isTerminated()), true);
        assert.deepEqual(dialogs, []);
        await page.close();
    });

    test('the best of two games is kept, and a second game leaves the status completed', async () => {
        const {page, frame} = await openInPlatform(rigged, 'scorm-again');
        for (let row = 12; row >= 3; --row) await playRow(frame, 'АБ');
        assert.equal((await result(frame)).score, String(7500 / 20));
        assert.equal(await page.evaluate(() => API.cmi.core.score.raw), '100');

        // «Новая игра»: a miss on every row.
        await frame.click('#N1 .opener');
        await frame.click('#N2');
        const before = (await calls(page)).length;
        for (let row = 12; row >= 3; --row) await playRow(frame, 'ВАБ');
        assert.equal((await result(frame)).score, String(7500 / 30));
        const second = (await calls(page)).slice(before);
        assert.ok(!second.includes('cmi.core.lesson_status=incomplete'), second.join(', '));
        assert.ok(!second.some(call => call.startsWith('cmi.core.score.raw')), second.join(', '));
        assert.ok(second.includes('LMSCommit'));
        assert.equal(await page.evaluate(() => API.cmi.core.score.raw), '100');
        assert.equal(await page.evaluate(() => API.cmi.core.lesson_status), 'completed');
        // Leaving the page ends the session as «Выход» does.
        await frame.evaluate(() => location.replace('about:blank'));
        await page.waitForFunction(() => window.calls.includes('LMSFinish'));
        assert.equal((await calls(page)).at(-2).split('=')[0], 'cmi.core.session_time');
        await page.close();
    });
});

describe('in a window of its own, opened by the platform', () => {
    test('the page finds the API from the window that opened it', async () => {
        const page = await browser.newPage();
        const readerPage = await browser.newPage();
        const launch = launchPage(await readManifest(readerPage, rigged.manifest));
        await readerPage.close();
        await page.goto(`${rigged.url}scorm-host.html?api=scorm-again&window=new&launch=${encodeURIComponent(launch)}`);
        const opened = new Promise(resolve => browser.once('targetcreated', target => resolve(target.page())));
        await page.click('#open');
        const sco = await opened;
        await sco.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        await listen(sco);
        for (let row = 12; row >= 3; --row) await playRow(sco, 'АБ');
        await exitByMenu(sco);
        const recorded = await calls(page);
        assert.equal(recorded[0], 'LMSInitialize');
        assert.ok(recorded.includes('cmi.core.score.raw=100'), recorded.join(', '));
        assert.equal(recorded.at(-1), 'LMSFinish');
        await sco.close();
        await page.close();
    });
});

describe('a platform that fails', () => {
    for (const api of ['failing', 'vanishing'])
        test(`${api === 'failing' ? 'every call answering "false" with an error' : 'gone half-way'}: the game plays to the end, and the player sees nothing of it`, async () => {
            const {page, frame, dialogs} = await openInPlatform(rigged, api);
            for (let row = 12; row >= 3; --row) await playRow(frame, 'АБ');
            const shown = await result(frame);
            assert.equal(shown.shown, true);
            assert.equal(shown.score, String(7500 / 20));
            assert.equal(shown.errorBox, false);
            assert.doesNotMatch(shown.text, /SCORM|LMS|API/);
            if (api === 'failing')
                assert.deepEqual(new Set(await calls(page)),
                                 new Set(['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit']));
            else
                assert.equal(await page.evaluate(() => window.vanished), true);
            await exitByMenu(frame);
            assert.deepEqual(dialogs, []);
            await page.close();
        });
});

describe('outside any platform', () => {
    test('the launch page plays as the ordinary page, and asks for nothing outside the package', async () => {
        const page = await browser.newPage();
        await page.setViewport({width: 1366, height: 768});
        const requests = [];
        page.on('request', request => requests.push(request.url()));
        const readerPage = await browser.newPage();
        const launch = launchPage(await readManifest(readerPage, rigged.manifest));
        await readerPage.close();
        await page.goto(rigged.url + launch);
        await page.waitForFunction(() => performance.getEntriesByName('bukvolaz-ready').length > 0);
        await listen(page);
        for (let row = 12; row >= 3; --row) await playRow(page, 'АБ');
        assert.equal((await result(page)).score, String(7500 / 20));
        const inPackage = rigged.entries.map(name => rigged.url + name);
        for (const url of requests)
            assert.ok(inPackage.includes(url) || url.startsWith('data:'), `asked for ${url}`);
        assert.ok(requests.includes(rigged.url + launch));
        await page.close();
    });

    test('in a frame with no API above it, the same', async () => {
        const {page, frame, dialogs} = await openInPlatform(rigged, 'none');
        for (let row = 12; row >= 3; --row) await playRow(frame, 'АБ');
        assert.equal((await result(frame)).score, String(7500 / 20));
        assert.deepEqual(await calls(page), []);
        assert.deepEqual(dialogs, []);
        await page.close();
    });
});

