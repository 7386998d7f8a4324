// The page's side of a school's learning platform: where the page is opened by a platform
// that speaks SCORM 1.2 (Moodle and the like), each game's result goes to its gradebook.
// Outside any platform, and whatever the platform answers, the page plays as it always
// does: a call that fails, throws or finds the platform gone is dropped, and the player
// never sees a word of it. The game itself tells the page what to report (LearningPlatform
// in the framework): this file only carries it.
(function () {
    // ADL's own wrapper for SCORM 1.2 gives up past seven parents; a platform nests its
    // player a level or two deep.
    const MostParents = 7;

    // The platform's API object: the nearest window up the chain of parents that has one,
    // or else the same from the window that opened this one. A window of another site
    // cannot even be asked, and ends the search there.
    function findFrom(start) {
        try {
            let win = start;
            for (let level = 0; win && level <= MostParents; ++level) {
                if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
                if (!win.parent || win.parent === win) return null;
                win = win.parent;
            }
        } catch (error) {
            // Another site's window.
        }
        return null;
    }
    function findApi() {
        const api = findFrom(window);
        if (api) return api;
        try {
            return window.opener ? findFrom(window.opener) : null;
        } catch (error) {
            return null;
        }
    }

    let api = findApi();
    if (!api) return;

    // A call to the platform, and its answer as text. What it answers is never more than
    // a hint, and an error is not a reason to stop: the next call may succeed. One that
    // throws means the platform is gone (its window closed or navigated away): nothing more
    // is sent.
    function call(name, ...args) {
        if (!api) return '';
        try {
            return String(api[name](...args));
        } catch (error) {
            api = null;
            return '';
        }
    }
    const set = (element, value) => call('LMSSetValue', element, String(value));

    const sessionStart = Date.now();
    call('LMSInitialize', '');
    // What the platform holds from an earlier session of this pupil's attempt: a game once
    // completed stays so, and the best mark stays the best.
    const heldStatus = call('LMSGetValue', 'cmi.core.lesson_status');
    let completed = heldStatus === 'completed' || heldStatus === 'passed';
    const heldMark = call('LMSGetValue', 'cmi.core.score.raw');
    let best = /^\d+(\.\d+)?$/.test(heldMark) ? Number(heldMark) : -1;
    let gameStart = sessionStart;
    let finished = false;

    // SCORM 1.2's time span: hours (two to four digits), minutes, seconds to the hundredth.
    function timeSpan(milliseconds) {
        const hundredths = Math.min(Math.floor(milliseconds / 10), 9999 * 360000 + 359999);
        const two = n => String(n).padStart(2, '0');
        return two(Math.floor(hundredths / 360000)) + ':' + two(Math.floor(hundredths / 6000) % 60) +
               ':' + two(Math.floor(hundredths / 100) % 60) + '.' + two(hundredths % 100);
    }
    const sessionTime = () => set('cmi.core.session_time', timeSpan(Date.now() - sessionStart));

    document.addEventListener('bukvolaz-game-begun', () => {
        gameStart = Date.now();
        if (!completed) set('cmi.core.lesson_status', 'incomplete');
    });

    // The best game of the session, and of the sessions before, is the one recorded: the
    // pupil plays again to do better, and a game played carelessly after a good one, or by
    // a younger brother, takes nothing away. The platform's own grading method then
    // chooses among the pupil's attempts.
    function report({percent, score, attempts, played}) {
        completed = true;
        set('cmi.core.lesson_status', 'completed');
        if (percent > best) {
            best = percent;
            set('cmi.core.score.raw', percent);
            set('cmi.core.score.min', 0);
            set('cmi.core.score.max', 100);
            // For the teacher, in the platform's record of the attempt: the game behind
            // the mark.
            set('cmi.suspend_data', `попыток: ${attempts}; очков: ${score}; верных нажатий: ${percent} %; ` +
                                    `игра шла ${timeSpan(played).slice(0, 8)}`);
        }
        sessionTime();
        call('LMSCommit', '');
    }
    // Reported once the game's own work is done, so that the full board and its result show
    // at once, whatever time a platform takes to commit (Moodle's waits on its server).
    const unreported = [];
    function reportNow() {
        while (unreported.length) report(unreported.shift());
    }
    document.addEventListener('bukvolaz-game-completed', event => {
        unreported.push(Object.assign({played: Date.now() - gameStart}, event.detail));
        setTimeout(reportNow, 0);
    });

    // «Выход», or the page closed or left: the session ends once.
    function finish() {
        if (finished) return;
        finished = true;
        reportNow();
        sessionTime();
        call('LMSFinish', '');
        api = null;
    }
    document.addEventListener('bukvolaz-closed', finish);
    window.addEventListener('pagehide', finish);
    // Some platforms tear down their frame, and the API with it, before the page's own
    // pagehide; beforeunload still finds it.
    window.addEventListener('beforeunload', finish);
})();
