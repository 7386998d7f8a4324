// The framework's contract on the browser's backend: the same cases as on the null and
// Qt backends, in a page of their own in headless Chromium, each reporting to the console.
// BUKVOLAZ_CONTRACT_PAGE: the contract's page.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {launch} from './harness.mjs';

let browser;
before(async () => {
    browser = await launch({accessibility: false});
});
after(() => browser.close());

test('every case of the contract holds in the page', async () => {
    const page = await browser.newPage();
    const lines = [];
    const finished = new Promise(resolve => page.on('console', message => {
        lines.push(message.text());
        if (message.text().startsWith('contract done')) resolve();
    }));
    page.on('pageerror', error => lines.push(`page error: ${error.message}`));
    await page.goto('file://' + process.env.BUKVOLAZ_CONTRACT_PAGE);
    await finished;
    const failed = lines.filter(line => !line.startsWith('PASS '));
    assert.ok(lines.some(line => line.startsWith('PASS ')), lines.join('\n'));
    assert.equal(lines.at(-1), 'contract done: 0 failed', failed.join('\n'));
    await page.close();
});
