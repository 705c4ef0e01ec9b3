"""The sweep: every enabled item of the main window's menus, as the menus themselves list them, chosen once from the
task selection by keyboard. Each must open its window or a clear message, report no client error to the server
and leave the program with its "Menu"; the windows it opened are closed again with Escape (or the window
manager's close), a module window by going back to "Opgave&valg"."""

import time

import journey

# Items that end the session or the program: the sweep would end with them.
LEAVES_THE_PROGRAM = {"mniAfslut", "mniLogAf", "mniSkiftBruger"}
# How long an item may take before the sweep calls it unanswered.
ANSWER_DEADLINE = 15.0


def key_of(item):
    return item["name"] or item["text"]


def leaves(items, path=()):
    for item in items:
        if not item["visible"] or not item["enabled"] or item["text"] == "dummy":
            continue
        if "items" in item:
            yield from leaves(item["items"], path + (item,))
        else:
            yield path + (item,)


def state(j):
    windows = j.windows()
    modules = [w["name"] for w in windows if w["mdi"]]
    dialogs = [(w["name"], w["title"]) for w in windows if not w["mdi"] and w["title"] and w["name"] != "frmMainForm"]
    return modules, dialogs


# The dialogs of this journey that kept Escape once: the sweep goes to their own close button at once.
ESCAPE_KEPT = set()


def close_dialogs(j, before_dialogs):
    """Closes the dialogs that are not among before_dialogs, the last opened first; a dialog that is still there
    once the program has taken the key in and gone idle kept it."""
    def changed():
        return [d for d in state(j)[1] if d not in before_dialogs] != extra

    for _ in range(6):
        _, dialogs = state(j)
        extra = [d for d in dialogs if d not in before_dialogs]
        if not extra:
            return True
        name = extra[-1][0]
        box = next((w for w in j.windows() if w["active"] and w["class"] in BOXES), None)
        if box:
            # A box that stands untouched keeps no processor busy.
            j.assert_quiet(f'the box "{box["title"]}" over {extra[:-1] or "the menu"}')
        pressed = name in ESCAPE_KEPT and press_close_button(j, name)
        if not pressed:
            # A question asked on the way out ("gem ændringer?") is answered no.
            j.wait_idle()
            j.key("Escape", settle=0)
            if j.wait_or_settled(changed, "the dialog to close"):
                continue
            # "n" answers a question; typed into another window it would be text. A dialog whose grid keeps
            # Escape, and which has no close button on its frame, is closed with its own button.
            if any(w["active"] and w["class"] == "QMessageBox" for w in j.windows()):
                j.key("n")
            elif press_close_button(j, name):
                ESCAPE_KEPT.add(name)
        if not j.wait_or_settled(changed, "the dialog to close"):
            j.key("alt+F4")
    return not [d for d in state(j)[1] if d not in before_dialogs]


# The boxes the program asks and tells with.
BOXES = {"QMessageBox", "TfrmKOVMessagingBox"}


# The captions of a dialog's buttons that leave it without doing its work, the first found pressed.
CLOSE_BUTTONS = ["Annuller", "Luk", "Afbryd", "Nej", "OK", "Ok"]


def press_close_button(j, name):
    """Clicks the dialog's button that closes it (a mouse click, as no key reaches it past the grid)."""
    buttons = {c["text"].replace("&", "").strip(): c for c in j.texts(name)
               if "Button" in c.get("class", "") and "ToolButton" not in c.get("class", "") and c.get("enabled")
               and "rect" in c}
    for caption in CLOSE_BUTTONS:
        if caption in buttons:
            x, y, width, height = buttons[caption]["rect"]
            # Once the pointer is there (at once when it stands there already from a click before).
            j._xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
            j._xdotool("click", "1")
            return True
    return False


def reactivate_main_window(j):
    """Under load the window manager may leave no window of the program active, so that its keys go nowhere; the
    user then clicks the main window's title bar."""
    windows = j.windows()
    main = next((w for w in windows if w["class"] == "TfrmMainForm"), None)
    if main and not any(w["active"] for w in windows):
        x, y, width, _ = main["rect"]
        j.click(x + width // 2, max(0, y - 8))


def back_to_task_selection(j, deadline=None):
    """Back to "Opgave&valg" alone, trying until the deadline (by default the journey's own limit). A window may
    still be on its way when this starts (a question the module asks as it opens, the old module being freed):
    what comes is closed and the choice made again."""
    end = time.monotonic() + (j.left() if deadline is None else deadline)
    chosen = False
    refresh_answered = False
    while time.monotonic() < end:
        refresh_answered = refresh_answered or (chosen and any("Opfrisk berørt" in d[1] for d in state(j)[1]))
        reactivate_main_window(j)
        close_dialogs(j, [])
        modules, dialogs = state(j)
        if modules == ["frmOpgavevalg"] and not dialogs:
            if chosen and not refresh_answered:
                # The task selection asks again about the external data that touch the pictures.
                j.answer_refresh_question()
            return True
        if modules != ["frmOpgavevalg"]:
            opgavevalg = j.menu_item("mniOpgavevalg")
            if opgavevalg and opgavevalg["enabled"]:
                if chosen and state(j) == (modules, dialogs):
                    # A module that keeps a new line it cannot store stays: the user undoes the line first.
                    j.key("ctrl+z")
                # A module still busy opening does not open its menu yet: the user closes it and tries again.
                if not j.choose_path((j.probe("menus")[0], opgavevalg)):
                    j.key("Escape", "Escape")
                    continue
                chosen = True
        j.wait_or_settled(lambda: state(j) == (["frmOpgavevalg"], []) or state(j)[1],
                          "the task selection or a question", deadline=max(0.0, end - time.monotonic()))
    return False


def sweep(j, wanted, late_questions=None, part=None, also=()):
    """Sweeps the items whose path of menu texts (without "&") starts with one of the wanted paths; with part
    (k, n) the k-th of n equal shares of them (a menu too long for one journey, shared so that an item added
    later is swept too), then those of also. An item of late_questions (object name: the question's title) asks
    once its window is up: the sweep waits for the question and answers it no, as a user does before going on."""
    findings = []
    chosen = 0

    def plain(path):
        return tuple(item["text"].replace("&", "") for item in path)

    def matching(menus, prefixes):
        return [p for p in leaves(menus) if any(plain(p)[:len(w)] == w for w in prefixes)]

    menus = j.probe("menus")
    paths = matching(menus, wanted)
    if part:
        share = -(-len(paths) // part[1])
        paths = paths[part[0] * share:(part[0] + 1) * share]
    paths += matching(menus, also)
    for path in paths:
        item = path[-1]
        label = " > ".join(plain(path))
        if item["name"] in LEAVES_THE_PROGRAM:
            continue
        # The menus change with the module shown; an item is looked up afresh from the task selection.
        if not j.menu_item(item["name"]) if item["name"] else False:
            continue
        j.step(f"menu {label}")
        errors_before = len(j.client_errors())
        # A question of the item before may come after the sweep was back.
        if state(j) != (["frmOpgavevalg"], []):
            back_to_task_selection(j)
        modules_before, dialogs_before = state(j)
        chosen_now = j.choose_path(path)
        if not chosen_now and state(j)[1] != dialogs_before:
            # A question of the item before came late and took the keys: answered, the item is chosen again.
            j.key("Escape", "Escape")
            close_dialogs(j, dialogs_before)
            chosen_now = back_to_task_selection(j) and j.choose_path(path)
        if not chosen_now:
            # A menu opened while the program is still busy may not open; the user opens it again.
            j.key("Escape", "Escape")
            chosen_now = back_to_task_selection(j) and j.choose_path(path)
        if not chosen_now:
            findings.append(f"{label}: not reachable by keyboard")
            j.key("Escape", "Escape")
            continue
        chosen += 1
        if not j.wait_or_settled(lambda: state(j) != (modules_before, dialogs_before), "an answer"):
            # An item may act without a window of its own (undo, a toggle); what it must not do is fail.
            j.step(f"{label}: no window opened")
        if not settle(j, label, (late_questions or {}).get(item["name"]), dialogs_before, errors_before, findings):
            break
    return chosen, findings


def settle(j, label, late_question, dialogs_before, errors_before, findings):
    """After a choice: waits for its late question (a window title) when it asks one, closes what it opened and
    goes back to the task selection, noting in findings what went wrong; False when the sweep cannot go on."""
    if late_question:
        try:
            j.wait_window(late_question, deadline=ANSWER_DEADLINE)
        except journey.JourneyFailure:
            j.step(f"{label}: its question did not come")
    if not close_dialogs(j, dialogs_before):
        findings.append(f"{label}: its window would not close: {state(j)[1]}")
        return False
    if not back_to_task_selection(j):
        findings.append(f"{label}: no way back to the task selection")
        return False
    errors = j.client_errors()[errors_before:]
    if errors:
        findings.append(f"{label}: client error reported: {reported_error(errors[0])}")
    if not j.menu_item("mniHovedmenu"):
        findings.append(f'{label}: the menu bar lost "Menu"')
    return True


def reported_error(report):
    """The line of a client error report that names the error."""
    lines = report.splitlines()
    return next((lines[i + 1] for i, line in enumerate(lines[:-1]) if "klient-exception" in line), lines[0])


def choose_task(j, key, menu):
    """Chooses a task of the task selection by its key, once the menu of the task's work (its object name) is
    enabled."""
    j.key(key)
    j.wait(lambda: (item := j.menu_item(menu)) and item["enabled"], f"the menu {menu} enabled")


# The keys of the letters a panel's caption may underline that are no key names of their own.
KEY_NAMES = {"ø": "oslash", "æ": "ae", "å": "aring"}


def sweep_panels(j, late_questions=None):
    """Chooses every enabled panel of the task selection by its underlined letter and starts it ("Start", Alt+S),
    as the menus' items are swept; a panel without a letter has no key and is left to its menu item."""
    findings = []
    chosen = 0
    panels = [c for c in j.texts("frmOpgavevalg") if c["name"].startswith("lbOpg") and c["enabled"]
              and "&" in c["text"]]
    for panel in panels:
        label = "panel " + panel["text"].replace("&", "")
        letter = panel["text"][panel["text"].index("&") + 1].lower()
        j.step(label)
        if state(j) != (["frmOpgavevalg"], []):
            back_to_task_selection(j)
        errors_before = len(j.client_errors())
        modules_before, dialogs_before = state(j)
        j.key(f"alt+{KEY_NAMES.get(letter, letter)}")
        chosen += 1
        try:
            # "Start" pressed before the window has taken the panel in does nothing; the user presses it again.
            j.key_until(["alt+s"], lambda: state(j) != (modules_before, dialogs_before), "an answer", tries=2,
                        each=ANSWER_DEADLINE / 2)
        except journey.JourneyFailure:
            findings.append(f"{label}: started, nothing opened")
        if not settle(j, label, (late_questions or {}).get(panel["name"]), dialogs_before, errors_before, findings):
            break
    return chosen, findings


# The items of every screen's "Opsætning" that run the main window's items of the same captions, swept from its
# menus, and its "Hjælp", whose items show the help through the system object as the main window's do.
SHARED_ITEMS = {("Opsætning", "Generelt..."), ("Opsætning", "Overspring Kasseregistrering..."),
                ("Opsætning", "Overspring Fakturering..."), ("Hjælp",)}
# Main window's items whose window has no menu bar of its own and does not take the keyboard, left to the menu
# sweep: the document viewer of "Bilag på vej..." gives the keys back to the task selection at once.
NO_SCREEN_OF_ITS_OWN = {"mniBilagPaaVej"}


def plain_path(path):
    return tuple(item["text"].replace("&", "") for item in path)


def shared(path):
    return any(plain_path(path)[:len(s)] == s for s in SHARED_ITEMS)


def own_leaves(items, path=()):
    """Every visible item of a menu bar's menus, enabled or not: a screen enables its items as their menu opens."""
    for item in items:
        if not item["visible"] or item["text"] == "dummy":
            continue
        if "items" in item:
            yield from own_leaves(item["items"], path + (item,))
        else:
            yield path + (item,)


# What screen_of answers for a message box.
MESSAGE = "message"


def screen_of(j, modules_before, dialogs_before):
    """The screen an item opened: its dialog's object name (the dialog may have no menu bar), "" for a module
    window, whose menus the main window's menu bar holds, MESSAGE for a message box; None when it opened none."""
    modules, dialogs = state(j)
    for dialog in dialogs:
        if dialog not in dialogs_before:
            # A message (a question, a refusal) is no screen: the settling after the item answers it.
            window = next((w for w in j.windows() if w["name"] == dialog[0] and w["title"] == dialog[1]), {})
            return dialog[0] if dialog[0] and window.get("class") != "QMessageBox" else MESSAGE
    if modules != modules_before and modules and modules != ["frmOpgavevalg"]:
        return ""
    return None


def own_items(j, screen, main_paths):
    """The items of the screen's own menus: a dialog's menu bar, or what a module window added to the main
    window's (main_paths, the task selection's, are the main window's own)."""
    if screen:
        return [p for p in own_leaves(j.probe(f"menus {screen}") or []) if not shared(p)]
    return [p for p in own_leaves(j.probe("menus") or [])
            if (plain_path(p), p[-1]["name"]) not in main_paths and not shared(p)]


def choose_own(j, path):
    """Chooses an item of the active window's menu bar by keyboard; None when its menu shows it disabled, False
    when the menus could not be opened or do not hold it."""
    return j.choose_path(path, disabled=True)


def open_screen(j, path, late_question):
    """Chooses the main window's item from the task selection and answers its late question; the screen it
    opened (see screen_of), None when it opened none."""
    if state(j) != (["frmOpgavevalg"], []):
        back_to_task_selection(j)
    modules_before, dialogs_before = state(j)
    if not j.choose_path(path):
        j.key("Escape", "Escape")
        if not (back_to_task_selection(j) and j.choose_path(path)):
            return None
    try:
        found = j.wait_or_settled(lambda: (s := screen_of(j, modules_before, dialogs_before)) is not None and [s],
                                  "its screen")
        if not found or found[0] == MESSAGE:
            return None
        screen = found[0]
        if not screen:
            # A module window is the screen once the task selection has gone.
            screen = "mdi:" + j.wait(lambda: next((m for m in state(j)[0] if m != "frmOpgavevalg"), None),
                                     "the module window", deadline=None)
            j.wait(lambda: "frmOpgavevalg" not in state(j)[0], "the task selection to go", deadline=None)
    except journey.JourneyFailure:
        return None
    if late_question:
        try:
            j.wait_window(late_question, deadline=ANSWER_DEADLINE)
            close_dialogs(j, dialogs_before + ([(screen, t) for n, t in state(j)[1] if n == screen]))
        except journey.JourneyFailure:
            pass
    return screen


def screen_is_up(j, screen):
    modules, dialogs = state(j)
    if screen.startswith("mdi:"):
        return screen[4:] in modules
    return any(n == screen for n, _ in dialogs)


def dialog_of(screen):
    """The screen's dialog name, "" for a module window."""
    return "" if screen.startswith("mdi:") else screen


def sweep_screens(j, wanted, late_questions=None, part=None, also=()):
    """For each main window's item whose path starts with one of wanted (shared by part as sweep does): the
    screen it opens, and every item of that screen's own menus chosen once, what it opens closed again. The
    screen is opened anew when an item closed it."""
    findings = []
    chosen = 0
    main_menus = j.probe("menus")
    main_paths = {(plain_path(p), p[-1]["name"]) for p in own_leaves(main_menus)}

    def matching(prefixes):
        return [p for p in leaves(main_menus) if any(plain_path(p)[:len(w)] == w for w in prefixes)]

    paths = matching(wanted)
    if part:
        share = -(-len(paths) // part[1])
        paths = paths[part[0] * share:(part[0] + 1) * share]
    paths += matching(also)
    for path in paths:
        if path[-1]["name"] in LEAVES_THE_PROGRAM | NO_SCREEN_OF_ITS_OWN:
            continue
        label = " > ".join(plain_path(path))
        late = (late_questions or {}).get(path[-1]["name"])
        j.step(f"screen {label}")
        errors_before = len(j.client_errors())
        screen = open_screen(j, path, late)
        if screen is None:
            # No screen of its own (a message, an item that acts at once): the menu sweep covers it.
            if not settle(j, label, None, [], errors_before, findings):
                break
            continue
        items = own_items(j, dialog_of(screen), main_paths)
        for item_path in items:
            item_label = f"{label} | {' > '.join(plain_path(item_path))}"
            if not screen_is_up(j, screen):
                back_to_task_selection(j)
                if open_screen(j, path, late) != screen:
                    # It opens otherwise now (a question first, another window): its other items are left.
                    j.step(f"{item_label}: the screen did not open again as before")
                    break
            # A window of the item before that came late goes first.
            if not close_dialogs(j, [d for d in state(j)[1] if d[0] == screen]):
                findings.append(f"{item_label}: a window of the item before would not close: {state(j)[1]}")
                break
            errors_now = len(j.client_errors())
            before = state(j)
            answer = choose_own(j, item_path)
            if answer is False:
                # A menu opened while the screen is still busy may not open; the user opens it again.
                j.key("Escape", "Escape")
                answer = choose_own(j, item_path)
            if answer is False:
                # Not a fault the sweep looks for (a field that keeps Alt, a menu without a letter): noted only.
                j.key("Escape")
                j.step(f"{item_label}: not reachable by keyboard")
                continue
            if answer is None:
                continue
            chosen += 1
            j.step(f"item {item_label}")
            # What the item opens comes before the program goes idle: it goes again before the next item.
            j.wait_or_settled(lambda: state(j) != before, "an answer")
            # What the item opened goes; the screen stays, unless the item itself closed it.
            if not close_dialogs(j, before[1]):
                findings.append(f"{item_label}: its window would not close: {state(j)[1]}")
                break
            errors = j.client_errors()[errors_now:]
            if errors:
                findings.append(f"{item_label}: client error reported: {reported_error(errors[0])}")
        if not settle(j, label, None, [], len(j.client_errors()), findings):
            break
    return chosen, findings


def run(name, wanted, prepare=None, late_questions=None, part=None, also=(), panels=False, screens=False,
        **kwargs):
    """The sweep after log-on and, when given, prepare(j): what the user does in the task selection first; with
    panels the task selection's panels, with screens the own menus of the screens that the items whose paths
    start with one of wanted open, else those items."""
    def body(j):
        j.step("log-on")
        j.log_on()
        if prepare:
            prepare(j)
        if panels:
            chosen, findings = sweep_panels(j, late_questions)
        elif screens:
            chosen, findings = sweep_screens(j, wanted, late_questions, part, also)
        else:
            chosen, findings = sweep(j, wanted, late_questions, part, also)
        j.step(f"{chosen} chosen")
        if findings:
            raise journey.JourneyFailure("the sweep found:\n" + "\n".join(findings))
    journey.run(name, body, **kwargs)
