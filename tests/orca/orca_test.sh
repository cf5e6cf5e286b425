#!/usr/bin/env bash
# Plays whole games of Kastun, Rilo, Murrin and Zantor Solo, a round of Olbrun, three throws
# at Varnelle and one at Velmor by keys under Orca and checks what Orca said.
#   orca_test.sh ORCA_SPIEL
# Everything runs on its own: an X server, a window manager, a session bus, the
# accessibility bus and Orca, whose speech goes to its debug log instead of a synthesiser.
# Each step waits for what it needs in the log, so a slow machine only runs longer.
#   orca_test.sh --ohne-orca TEST_PROGRAM
# runs a test program in the same surroundings without Orca: where Qt's accessibility is
# switched on, as it is only with the accessibility bus.
set -euo pipefail
spiel=$1
modus=orca
if [ "$1" = --ohne-orca ]; then
    modus=ohne
    spiel=$2
fi

if [ "${1:-}" != --innen ]; then
    tmp=$(mktemp -d)
    xvfb=
    ende() {
        [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
        [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
        if [ -n "${ORCA_TEST_KEEP:-}" ]; then echo "kept: $tmp" >&2; else rm -rf "$tmp"; fi
    }
    trap ende EXIT
    # Orca runs once per user: a second test waits for the first one's end.
    if [ "$modus" = orca ]; then
        exec 9>"${TMPDIR:-/tmp}/brenk-games-orca-test.lock"
        flock 9
    fi
    # A display no other X server holds, picked by the server itself, which writes its number
    # once it listens: a fixed range met other sessions' servers, which share the names of X's
    # sockets even from inside a chroot.
    Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    display=
    for _ in $(seq 100); do
        display=$(cat "$tmp/display" 2>/dev/null || true)
        [ -z "$display" ] || break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$display" ] || {
        echo "FAIL: no free X display" >&2
        exit 1
    }
    # Orca's own texts in English, the game's in German; a home of its own, so that nothing
    # of the player's (settings, dconf) is read or written.
    mkdir -p "$tmp/home" "$tmp/laufzeit" "$tmp/spiel"
    chmod 700 "$tmp/laufzeit"
    env HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/laufzeit" DISPLAY=":$display" \
        LANG=C.UTF-8 TMP="$tmp" ORCA_SPIEL="$spiel" ORCA_MODUS="$modus" \
        dbus-run-session -- bash "$0" --innen
    exit $?
fi

# Inside the session bus from here on.
log=$TMP/orca.log
pids=()
# In the reverse order of their start; what does not end on TERM within two seconds is killed.
aufraeumen() {
    local i p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null || continue
        for _ in $(seq 20); do
            kill -0 "$p" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
}
trap aufraeumen EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- what Orca said:" >&2
    gesagt >&2 || true
    exit 1
}

# Every utterance, one a line, without Orca's voice settings.
gesagt() {
    grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*$//"
}

# Waits until Orca has said `text` (the whole utterance) after what was heard so far.
gehoert=0
hoeren() {
    local text=$1 n
    for _ in $(seq 300); do
        n=$(gesagt | tail -n +$((gehoert + 1)) | grep -n -x -F -m1 -- "$text" | cut -d: -f1 || true)
        if [ -n "$n" ]; then
            gehoert=$((gehoert + n))
            return 0
        fi
        sleep 0.05
    done
    fail "Orca did not say: $text"
}

# Waits for the utterance that starts with `anfang`.
hoeren_anfang() {
    local anfang=$1 n
    for _ in $(seq 300); do
        n=$(gesagt | tail -n +$((gehoert + 1)) | grep -n -F -m1 -- "$anfang" | cut -d: -f1 || true)
        if [ -n "$n" ]; then
            gehoert=$((gehoert + n))
            return 0
        fi
        sleep 0.05
    done
    fail "Orca did not say anything starting: $anfang"
}

# Each of these texts was said exactly once in the game now played, alone or within an
# utterance.
einmal() {
    local text c
    for text in "$@"; do
        c=$(gesagt | tail -n +$((anfang_spiel + 1)) | grep -o -F -- "$text" | wc -l)
        [ "$c" = 1 ] || fail "Orca said '$text' $c times, not once"
    done
}

# A game's program, set up as its main() sets it up, with the throws the test plays against.
anfang_spiel=0
spiel_starten() {
    anfang_spiel=$gehoert
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ORCA_SPIEL" "$1" "$TMP/spiel" \
        >"$TMP/$1.out" 2>&1 &
    pids+=($!)
}
spiel_beenden() {
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
}

taste() {
    xdotool key --clearmodifiers "$1"
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
# Asked whether it is there, not for its address, which would start a second one.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
done
# The registry, which the first program would otherwise start while its window waits.
a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
    org.freedesktop.DBus.Peer.Ping >/dev/null
# Ready once it runs its start-up command: a window shown earlier may go unmanaged.
openbox --startup "touch $TMP/openbox-bereit" >"$TMP/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -e "$TMP/openbox-bereit" ] && break
    sleep 0.1
done
if [ "$ORCA_MODUS" = ohne ]; then
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ORCA_SPIEL"
    exit $?
fi
mkdir -p "$TMP/orca"
# The log is read while Orca writes it: each line goes out at once, not when a buffer fills.
cat >"$TMP/orca/orca-customizations.py" <<'EOF'
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# No key echo: what is checked is what the program makes Orca say.
cat >"$TMP/orca/user-settings.conf" <<'EOF'
{"general": {"enableKeyEcho": false, "enableSpeech": true}, "pronunciations": {},
 "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"]}}}
EOF
# No speech server is started (its spawn command fails at once); Orca logs what it would say.
SPEECHD_CMD=/bin/false orca -u "$TMP/orca" --debug-file "$log" >"$TMP/orca.out" 2>&1 &
pids+=($!)
hoeren "Screen reader on."

# --- Kastun: blue stones in columns 1 to 3 by the first throw, red in row 9, columns 5 and
# 7; the second throw makes four blue in row 9, and the game is lost.
spiel_starten kastun
hoeren "Kastun frame."
hoeren "Würfeln push button."
# The opening message, set before the window shows, once the window is active.
hoeren "Würfeln Sie endlich."
taste space
hoeren "Wurf 1, 2, 3. blaue Steine: Reihe 9, Spalte 1; Reihe 9, Spalte 2; Reihe 9, Spalte 3. Sie müssen ziehen. Erster Zug."
taste Tab
hoeren "Reihe 9, Spalte 1: blauer Stein."
for s in 2 3 4 5; do
    taste Right
    if [ $s -le 3 ]; then hoeren "Reihe 9, Spalte $s: blauer Stein."; else hoeren "Reihe 9, Spalte $s: leer."; fi
done
taste Return
hoeren "roter Stein. Zweiter Zug."
taste Right
hoeren "Reihe 9, Spalte 6: leer."
taste Right
hoeren "Reihe 9, Spalte 7: leer."
taste Return
hoeren "roter Stein. Würfeln Sie endlich."
taste shift+Tab
hoeren "Würfeln push button."
taste space
hoeren "Wurf 4, 8, 9. blaue Steine: Reihe 9, Spalte 4; Reihe 9, Spalte 8; Reihe 9, Spalte 9. Sie haben verloren!"
# The statistics window that follows is read in full.
hoeren "Statistik dialog gewonnen: 0, verloren: 1, remis: 0, Spiele: 1, Prozent: .00."
hoeren "OK push button."
taste space
# The new game's prompt, once the window has the focus again.
hoeren "Kastun frame."
hoeren "Würfeln push button."
hoeren "Würfeln Sie endlich."
spiel_beenden
einmal "Wurf 1, 2, 3." "Wurf 4, 8, 9." "Sie haben verloren!" "Reihe 9, Spalte 4: leer." \
    "Reihe 9, Spalte 5: leer." "Zweiter Zug." "Statistik dialog"

# --- Rilo, a whole game: the red piece walks up column 5, the second throw's stone comes
# down it, and the third lands on the red piece.
spiel_starten rilo
hoeren "Rilo frame."
hoeren "Würfeln push button."
hoeren "Würfeln Sie endlich."
taste space
hoeren "Wurf 1, 3, 2. blaue Steine: Reihe 2, Spalte 1; Reihe 3, Spalte 2; Reihe 4, Spalte 3. Sie müssen ziehen."
taste Tab
hoeren "Reihe 9, Spalte 5: Rilo."
taste Up
hoeren "Reihe 8, Spalte 5: leer."
taste Return
hoeren "Rilo: Reihe 8, Spalte 5. Würfeln Sie endlich."
taste shift+Tab
hoeren "Würfeln push button."
taste space
hoeren "Wurf 5, 1, 2. blaue Steine: Reihe 3, Spalte 1; Reihe 4, Spalte 2; Reihe 6, Spalte 5. Sie müssen ziehen."
taste Tab
hoeren "Reihe 8, Spalte 5: Rilo."
taste Up
hoeren "Reihe 7, Spalte 5: leer."
taste Return
hoeren "Rilo: Reihe 7, Spalte 5. Würfeln Sie endlich."
taste shift+Tab
hoeren "Würfeln push button."
taste space
# The stone that hits the red piece is told, though the piece is drawn over it.
hoeren "Wurf 5, 1, 2. blauer Stein: Reihe 7, Spalte 5. Sie haben verloren !"
hoeren "Statistik dialog gewonnene Spiele: 0, verlorene Spiele: 1, gesamte Spiele: 1, Prozent: .00."
hoeren "OK push button."
taste space
hoeren "Rilo frame."
hoeren "Würfeln push button."
hoeren "Würfeln Sie endlich."
spiel_beenden
einmal "Wurf 1, 3, 2." "Reihe 9, Spalte 5: Rilo." "Rilo: Reihe 8, Spalte 5." \
    "Reihe 7, Spalte 5: leer." "Sie haben verloren !" "gesamte Spiele: 1"

# --- Murrin, a whole game: the first red stone, set where blue walls it in, loses.
spiel_starten murrin
hoeren "Murrin frame."
hoeren "Würfeln push button."
hoeren "Würfeln Sie endlich."
# What follows is counted after the opening message.
anfang_spiel=$gehoert
taste space
hoeren "Wurf 2, 3, 4. blaue Steine: Reihe 2, Spalte 3; Reihe 2, Spalte 4; Reihe 3, Spalte 2; Reihe 3, Spalte 4; Reihe 4, Spalte 2; Reihe 4, Spalte 3. Sie müssen ziehen. Erster Zug."
taste Tab
hoeren "Reihe 9, Spalte 1: leer."
for z in 8 7 6 5 4 3; do
    taste Up
    hoeren "Reihe $z, Spalte 1: leer."
done
taste Right
hoeren "Reihe 3, Spalte 2: blauer Stein."
taste Right
hoeren "Reihe 3, Spalte 3: leer."
taste Return
hoeren "roter Stein. Sie haben verloren!" "Statistik dialog" "Würfeln Sie endlich."
hoeren "Statistik dialog gewonnen: 0, verloren: 1, remis: 0, Spiele: 1, Prozent: .00."
hoeren "OK push button."
taste space
hoeren "Murrin frame."
hoeren "Würfeln Sie endlich."
spiel_beenden
einmal "Wurf 2, 3, 4." "Reihe 3, Spalte 1: leer." "Reihe 3, Spalte 3: leer." \
    "roter Stein. Sie haben verloren!" "Statistik dialog" "Würfeln Sie endlich."

# --- Zantor Solo, a whole game, won in six moves: each number key leads to the disc that
# shows it, and Enter moves Pirk there; black's answer comes with the move.
spiel_starten zantor
hoeren "ZANTOR Solitär frame."
hoeren "Start push button."
taste space
# The board takes the focus.
hoeren "Mitte: Pirk."
# Black's first move comes with the prompt.
hoeren "Scheibe 1: schwarzer Stein. Scheibe 9: leer. Du musst auf das Feld klicken, auf das du ziehen willst!"
zug() {
    taste "$1"
    hoeren "$2"
    taste Return
    hoeren "$3"
}
zug 8 "Scheibe 8: leer." "Scheibe 5: schwarzer Stein. Scheibe 8: Pirk. Mitte: leer. Scheibe 2: leer."
zug 0 "Mitte: leer." "Mitte: Pirk. Scheibe 7: schwarzer Stein. Scheibe 5: leer. Scheibe 8: leer."
zug 6 "Scheibe 6: leer." "Scheibe 9: schwarzer Stein. Scheibe 6: Pirk. Mitte: leer. Scheibe 7: leer."
zug 8 "Scheibe 8: leer." "Scheibe 3: schwarzer Stein. Scheibe 8: Pirk. Scheibe 1: leer. Scheibe 6: leer."
zug 0 "Mitte: leer." "Mitte: Pirk. Scheibe 1: schwarzer Stein. Scheibe 8: leer. Scheibe 9: leer."
zug 8 "Scheibe 8: leer." "Scheibe 8: Pirk. Mitte: leer. Gratulation zum Gewinn! Gewonnen!"
spiel_beenden
einmal "Du musst auf das Feld klicken" "Scheibe 5: schwarzer Stein." "Scheibe 7: schwarzer Stein." \
    "Scheibe 9: schwarzer Stein." "Scheibe 3: schwarzer Stein." "Mitte: Pirk. Scheibe 1: schwarzer Stein." \
    "Gratulation zum Gewinn!" "Gewonnen!"

# --- Olbrun, a round: two numbers typed, the game fills in the third, Enter plays.
spiel_starten olbrun
hoeren "Olbrun frame."
hoeren "Ihre 1. Zahl text."
taste 1
hoeren "Ihre 2. Zahl text."
taste 4
hoeren "Enter push button."
hoeren "Ihre 3. Zahl: 5."
taste Return
hoeren "Computer: 3, 3, 4. Sie haben gewonnen! Spieler hat 5 Punkte. Computer hat 3 Punkte."
spiel_beenden
einmal "Ihre 2. Zahl" "Ihre 3. Zahl: 5." "Computer: 3, 3, 4." "Spieler hat 5 Punkte."

# --- Varnelle: a chip laid by arrows on column 2, row 8, then three throws: the first and
# the last win it.
spiel_starten varnelle
hoeren "Varnelle frame."
hoeren "Würfeln push button."
taste Tab
hoeren "Löschen push button."
taste Tab
hoeren "1-9 push button."
hoeren "kein Einsatz."
# At the grid's edge the focus stays, and nothing is said.
taste Left
taste Down
hoeren "1-8 push button."
taste Right
hoeren "2-8 push button."
taste space
# The focus goes back to the throw button.
hoeren "Würfeln push button."
hoeren "Einsatz 10 Euro. Einsatz: 10."
taste space
hoeren "Wurf 1, 1, 2. Gewinn: 15. Kredit: 50005."
taste space
hoeren "Wurf 5, 4, 7. Gewinn: 0. Kredit: 49995."
taste space
hoeren "Wurf 6, 3, 8. Gewinn: 15. Kredit: 50000."
spiel_beenden
einmal "1-9 push button." "1-8 push button." "2-8 push button." "Einsatz: 10." \
    "Gewinn: 0." "Kredit: 50005."

# --- Velmor: a chip on the first field, which the throw wins.
spiel_starten velmor
hoeren "Velmor frame."
hoeren "Würfeln push button."
taste Tab
hoeren "Einsätze löschen push button."
taste Tab
hoeren "Summe zweier Würfel = 3: Gewinn = 10 * Einsatz push button."
hoeren "kein Einsatz."
taste space
hoeren "Einsatz 10 Euro. Einsatz: 10."
taste shift+Tab
hoeren "Einsätze löschen push button."
taste shift+Tab
hoeren "Würfeln push button."
taste space
hoeren "Wurf 1, 4, 2. Gewinn: 100. Kredit: 50090."
# The name that flashes after a throw is decoration; every change was told once.
[ "$(gesagt | grep -c -x -F "Velmor.")" = 0 ] || fail "the flashing name was spoken"
einmal "Einsatz: 10." "Gewinn: 100."
