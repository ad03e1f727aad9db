"""Start-up times of an old and a new build of morvex beside the minimal Qt window; run by
tools/startzeit.sh, which says what is measured.

    python3 tools/startzeit.py OLD NEW LEERFENSTER ROUNDS OLD_BOARD_NAME
"""
import os, statistics, subprocess, sys, time
alt, neu, leer, runden, altBrett = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
programme = [("old", alt, altBrett), ("new", neu, "Brett"), ("minimal", leer, "Leerfenster")]
wand = {name: [] for name, _, _ in programme}
cpu = {name: [] for name, _, _ in programme}
for runde in range(runden + 1):
    for name, pfad, widget in programme:
        umgebung = dict(os.environ, MORVEX_STARTMESSUNG=widget)
        beginn = time.perf_counter()
        kind = subprocess.Popen([pfad], env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, verbrauch = os.wait4(kind.pid, 0)
        dauer = (time.perf_counter() - beginn) * 1000
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{pfad} ended with {os.waitstatus_to_exitcode(status)} before its first paint")
        if runde > 0:  # the first round only warms the file cache
            wand[name].append(dauer)
            cpu[name].append((verbrauch.ru_utime + verbrauch.ru_stime) * 1000)
plattform = os.environ.get("QT_QPA_PLATFORM") or "xcb on Xvfb"
print(f"{runden} rounds, {plattform}: ms from process start to the end of the first paint (wall),")
print("and the CPU time (user + system) the process used until then")
print(f"{'program':<8} {'wall':>7} {'p90':>7} {'x min.':>7} {'CPU':>7} {'x min.':>7}")
for name, _, _ in programme:
    w, c = sorted(wand[name]), sorted(cpu[name])
    wx = statistics.median(a / b for a, b in zip(wand[name], wand["minimal"]))
    cx = statistics.median(a / b for a, b in zip(cpu[name], cpu["minimal"]))
    p90 = w[int(0.9 * (len(w) - 1))]
    print(f"{name:<8} {statistics.median(w):7.1f} {p90:7.1f} {wx:7.2f} {statistics.median(c):7.1f} {cx:7.2f}")
print("x min.: median over the rounds of the ratio to the minimal window of the same round")
