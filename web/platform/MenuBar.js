// SPDX-License-Identifier: MIT
// The main window's menu bar.

// The menu bar, as the WAI-ARIA menubar pattern has it: Alt and a menu's
// letter opens it, the arrows move, Return chooses, Esc closes. A menu's title
// says nothing of being open (no aria-expanded): the focus is in an open menu,
// and Orca 48 takes a title told closed after a command's window took the
// focus for where the focus is (WebPageSpeechIn*: "About from ... closed,
// Orca says where the focus is"). `commands`
// holds each item's command under the form's name for the item; each is given
// where the focus was before the menus opened.
function wireMenuBar(form1, commands, windows, firstField) {
    const menubar = controlOf(form1, "MainMenu1");
    const menus = [...menubar.querySelectorAll(":scope > li > [role=menuitem]")];
    const itemsOf = menu => [...menu.nextElementSibling.querySelectorAll("[role=menuitem]")];
    let focusBeforeMenu = null;  // where the focus goes back to when the menus close
    const closeMenus = () => menus.forEach(m => {
        m.nextElementSibling.hidden = true;
    });
    const leaveMenus = () => {
        closeMenus();
        (focusBeforeMenu || firstField).focus();
        focusBeforeMenu = null;
    };
    const openMenu = (menu, focusItem) => {
        if (!menubar.contains(document.activeElement))
            focusBeforeMenu = document.activeElement;
        closeMenus();
        menu.nextElementSibling.hidden = false;
        (focusItem ? itemsOf(menu)[0] : menu).focus();
    };
    // A command's window takes the focus straight from the menu: a field
    // focused on the way would leave a screen reader there (Orca 43 follows
    // Firefox's late caret event into it) with the focus in the window
    // (WebPageSpeechInFirefox: "About from a field, opened with its texts and
    // its button").
    const choose = item => {
        const back = focusBeforeMenu || firstField;
        closeMenus();
        focusBeforeMenu = null;
        commands[item.dataset.control](back);
    };
    const arrowSteps = { ArrowRight: 1, ArrowLeft: -1 };
    menus.forEach((menu, index) => {
        menu.addEventListener("click", () => !menu.nextElementSibling.hidden ? closeMenus()
            : openMenu(menu, false));
        menu.addEventListener("keydown", event => {
            const step = arrowSteps[event.key];
            if (step) {
                wrappedStep(menus, index, step).focus();
            } else if (["ArrowDown", "Enter", " "].includes(event.key)) {
                openMenu(menu, true);
            } else if (event.key === "Escape") {
                leaveMenus();
            } else {
                return;
            }
            event.preventDefault();
        });
        itemsOf(menu).forEach(item => {
            item.addEventListener("click", () => choose(item));
            item.addEventListener("keydown", event => {
                const step = arrowSteps[event.key];
                if (event.key === "Enter" || event.key === " ") {
                    choose(item);
                } else if (event.key === "Escape") {
                    closeMenus();
                    menu.focus();
                } else if (step) {
                    openMenu(wrappedStep(menus, index, step), true);
                } else if (event.key.length === 1 && item.dataset.accessKey === event.key.toLowerCase()) {
                    choose(item);
                } else {
                    return;
                }
                event.preventDefault();
            });
        });
    });
    document.addEventListener("keydown", event => {
        if (!event.altKey || event.ctrlKey || event.metaKey || windows.windowOnTop())
            return;
        const menu = menus.find(m => m.dataset.accessKey === event.key.toLowerCase());
        if (menu) {
            openMenu(menu, true);
            event.preventDefault();
        }
    });
    document.addEventListener("click", event => !menubar.contains(event.target) && closeMenus());
}
