// The web backend's side in the page: the events of each form, its menu, the standard
// error box and the live region. Loaded before the program's own code.

// The page's files, by name: the program reads its lists from here each time it opens
// one. writeFile, readFile and unlink as emscripten's file system has them: a copy of
// the bytes is kept, and a missing file throws.
Module.FS = {
    files: new Map(),
    writeFile(name, bytes) {
        this.files.set(name, Uint8Array.from(bytes));
    },
    readFile(name) {
        const bytes = this.files.get(name);
        if (!bytes) throw new Error(`${name}: no such file`);
        return bytes;
    },
    unlink(name) {
        if (!this.files.delete(name)) throw new Error(`${name}: no such file`);
    },
};

// Names numbered in their order.
const bukvolazNumbered = names => Object.fromEntries(names.split(' ').map((name, i) => [name, i]));

Module.bukvolaz = {
    // The element kinds and the batch's operations by their numbers, in the order of
    // Dom::Kind in Dom.h and of Op in Dom.cpp: the build fails where they differ.
    kinds: bukvolazNumbered('Form Edit Button Label Memo DropDown Command'),
    ops: bukvolazNumbered('Create Remove Place SetText SetEnabled SetVisible SetFont SetColor ' +
                          'SetAlignment SetName SetWhenEmpty Order MarkKey'),
    elements: [],
    returnTo: null, // the control that had the focus before the menu took it
    // While the page still brings in what a press may read (its lists), the presses wait
    // for it, in their order; once it is in they go straight to the program.
    held: null,
    holdPresses(until) {
        this.held = until.then(() => {
            this.held = null;
        });
    },

    // A new element of the kind (Dom::Kind), with its id and caption, at the end of its
    // parent: a form's client area, its menu bar, or a drop-down's list. Returns its number.
    // Where the page already holds it, drawn into the page when it was built
    // (make-page.mjs), that element is taken over as it stands.
    create(kind, parent, name, caption) {
        const index = this.elements.length;
        const drawn = document.getElementById(name);
        const element = drawn && drawn.dataset.bukvolaz == index ? drawn : this.make(kind, caption);
        element.id = name;
        element.dataset.bukvolaz = index;
        if (kind == this.kinds.Form) {
            element.bukvolazMenuBar = element.querySelector('.menubar');
            element.bukvolazInner = element.querySelector('.client');
            this.listen(element);
        } else {
            element.bukvolazInner = kind == this.kinds.DropDown ? element.querySelector('.commands') : element;
        }
        this.elements.push(element);
        if (parent >= 0 && element != drawn) {
            const into = this.elements[parent];
            (kind == this.kinds.DropDown ? into.bukvolazMenuBar : into.bukvolazInner).append(element);
        }
        return index;
    },

    make(kind, caption) {
        const make = (tag, className) => {
            const element = document.createElement(tag);
            if (className) element.className = className;
            return element;
        };
        let element;
        switch (kind) {
        case this.kinds.Form: {
            element = make('div', 'form');
            const menuBar = make('div', 'menubar');
            menuBar.setAttribute('role', 'menubar');
            const stage = make('div', 'stage');
            stage.append(make('div', 'client'));
            element.append(menuBar, stage);
            element.setAttribute('aria-label', caption);
            break;
        }
        case this.kinds.Edit:
            element = make('input', 'edit');
            element.readOnly = true;
            element.setAttribute('inputmode', 'none');
            element.autocomplete = 'off';
            element.spellcheck = false;
            break;
        case this.kinds.Button:
            element = make('button', 'button');
            element.type = 'button';
            element.textContent = caption;
            break;
        case this.kinds.Label:
            element = make('span', 'label');
            element.textContent = caption;
            break;
        case this.kinds.Memo:
            element = make('textarea', 'memo');
            element.hidden = true;
            element.value = caption;
            break;
        case this.kinds.DropDown: {
            element = make('div', 'dropdown');
            const opener = make('button', 'opener');
            opener.type = 'button';
            opener.tabIndex = -1;
            opener.textContent = caption;
            opener.setAttribute('aria-haspopup', 'menu');
            opener.setAttribute('aria-expanded', 'false');
            const list = make('div', 'commands');
            list.setAttribute('role', 'menu');
            list.setAttribute('aria-label', caption);
            list.hidden = true;
            element.append(opener, list);
            break;
        }
        default: // Command
            element = make('button', 'command');
            element.type = 'button';
            element.tabIndex = -1;
            element.setAttribute('role', 'menuitem');
            element.textContent = caption;
        }
        return element;
    },

    listen(form) {
        form.addEventListener('focusin', event => {
            if (!event.target.closest('.menubar')) this.returnTo = event.target;
        });
        form.addEventListener('click', event => {
            const opener = event.target.closest('.opener');
            if (opener) {
                this.toggleMenu(opener);
                return;
            }
            const target = event.target.closest('[data-bukvolaz]');
            if (!target || target.disabled) return;
            if (target.classList.contains('command')) this.closeMenu(true);
            const element = Number(target.dataset.bukvolaz);
            if (this.held) this.held.then(() => Module._bukvolaz_click(element));
            else Module._bukvolaz_click(element);
        });
        form.addEventListener('keydown', event => this.key(form, event));
        document.addEventListener('pointerdown', event => {
            if (!event.target.closest('.dropdown')) this.closeMenu(false);
        });
    },

    key(form, event) {
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        const target = event.target;
        const taken = () => event.preventDefault();
        if (event.key == 'F10' && !event.shiftKey) {
            const opener = form.querySelector('.opener');
            if (opener) opener.focus();
            return taken();
        }
        if (target.classList.contains('opener')) {
            if (['Enter', ' ', 'ArrowDown'].includes(event.key)) {
                this.toggleMenu(target);
                return taken();
            }
            if (event.key == 'Escape' || event.key == 'Tab') {
                this.closeMenu(true);
                return taken();
            }
            return;
        }
        if (target.classList.contains('command')) {
            const commands = [...target.parentNode.children];
            const at = commands.indexOf(target);
            if (event.key == 'ArrowDown' || event.key == 'ArrowUp') {
                const step = event.key == 'ArrowDown' ? 1 : commands.length - 1;
                commands[(at + step) % commands.length].focus();
                return taken();
            }
            if (event.key == 'Escape' || event.key == 'Tab') {
                this.closeMenu(true);
                return taken();
            }
            return;
        }
        // Tab goes round the window, as on the desktop, rather than out to the browser.
        if (event.key == 'Tab') {
            const stops = [...form.querySelectorAll('.client > input, .client > button')]
                              .filter(stop => !stop.hidden && !stop.disabled);
            const wrapTo = event.shiftKey ? (target == stops[0] && stops[stops.length - 1])
                                          : (target == stops[stops.length - 1] && stops[0]);
            if (wrapTo) {
                wrapTo.focus();
                taken();
            }
            return;
        }
        const steps = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]};
        const step = steps[event.key];
        if (step && !event.shiftKey && target.dataset.bukvolaz !== undefined &&
            Module._bukvolaz_arrow(Number(target.dataset.bukvolaz), step[0], step[1]))
            taken();
    },

    toggleMenu(opener) {
        const list = opener.nextElementSibling;
        if (!list.hidden) {
            this.closeMenu(true);
            return;
        }
        list.hidden = false;
        opener.setAttribute('aria-expanded', 'true');
        list.firstElementChild.focus();
    },

    closeMenu(refocus) {
        const open = document.querySelector('.commands:not([hidden])');
        const hadFocus = document.activeElement && document.activeElement.closest('.menubar');
        if (open) {
            open.hidden = true;
            open.previousElementSibling.setAttribute('aria-expanded', 'false');
        }
        if ((refocus || hadFocus) && this.returnTo && this.returnTo.isConnected)
            this.returnTo.focus();
    },

    // The standard error box: modal, the application's title as its caption, the
    // message, OK (or Escape). Errors that come while one is shown wait for their turn.
    // It is made modal by hand, the rest of the page inert while it shows, rather than
    // by showModal: a modal box can give the focus back only once it has left the page,
    // and a screen reader that finds the control it was on gone (Orca in Chromium)
    // follows the focus without a word. OK is described by the message as well, for one
    // that goes into the box without announcing it (Orca in Firefox, where the page
    // leaves the accessibility tree before the focus comes).
    errors: [],
    showError(caption, message) {
        let box = document.getElementById('bukvolaz-error');
        if (!box) {
            box = document.createElement('dialog');
            box.id = 'bukvolaz-error';
            box.setAttribute('role', 'alertdialog');
            box.setAttribute('aria-modal', 'true');
            box.setAttribute('aria-labelledby', 'bukvolaz-error-caption');
            box.setAttribute('aria-describedby', 'bukvolaz-error-message');
            box.innerHTML = '<div id="bukvolaz-error-caption" class="caption"></div>' +
                '<p><span class="icon" aria-hidden="true">✖</span>' +
                '<span id="bukvolaz-error-message"></span></p>' +
                '<div class="answers"><button type="button" class="button" ' +
                'aria-describedby="bukvolaz-error-message">OK</button></div>';
            box.querySelector('button').addEventListener('click', () => this.closeError(box));
            box.addEventListener('keydown', event => {
                if (event.key != 'Escape') return;
                event.preventDefault();
                this.closeError(box);
            });
            document.body.append(box);
        }
        if (box.open) this.errors.push([caption, message]);
        else this.openError(box, [caption, message]);
    },
    openError(box, [caption, message]) {
        box.querySelector('.caption').textContent = caption;
        box.querySelector('#bukvolaz-error-message').textContent = message;
        this.pageInert(box, true);
        box.show();
        box.querySelector('button').focus();
    },
    // The focus goes back before the box leaves the page.
    closeError(box) {
        const next = this.errors.shift();
        if (next) {
            box.close();
            this.openError(box, next);
            return;
        }
        this.pageInert(box, false);
        if (this.returnTo && this.returnTo.isConnected) this.returnTo.focus();
        box.close();
    },
    pageInert(box, inert) {
        for (const element of document.body.children)
            if (element != box) element.inert = inert;
    },

    // An empty box that says what it holds when empty: its description says it, after
    // its name, where the browser has no value to give.
    describeEmpty(box) {
        if (box.dataset.whenEmpty === undefined) return;
        if (box.value) box.removeAttribute('aria-description');
        else box.setAttribute('aria-description', box.dataset.whenEmpty);
    },

    say(text) {
        const region = document.getElementById('bukvolaz-notes');
        if (region) region.textContent = text;
    },
};
