#!/usr/bin/env python3
"""CPU and memory of the desktop program on still screens, side by side with
a bare SDL window presenting 30 times a second, in one run on one Xvfb.

  bench/window/measure.py BUILD_DIR [--program PATH] [--seconds 20] [--chapter]
  bench/window/measure.py BUILD_DIR --twice [--speed 2]

Starts Xvfb, the bare window (bench_bare_window) and the program (with a
fresh save folder and --stats), presses the preloader's continue button
through the XTest extension, and measures the CPU time of both processes
over the same seconds on the start screen; with --chapter it then presses
the start screen's button, lets the opening cutscene run into chapter 1's
first scene, waits for its animations to settle and measures again. The
program is closed with SIGTERM at the end, so that --stats prints.

CPU is read from /proc/PID/stat (user + system time), as % of one core.

With --twice it plays bench/window/chapter1-twice.play (chapter 1 through
twice, with a reset of everything between) in the program's window
(--play --window --speed) and prints the resident memory once the start
screen shows, every ten seconds, and at the end.
"""
import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1600, 1600
# The program's window is centred; the bare one sits in the top-left corner,
# clear of it.
PROGRAM_AT = ((SCREEN_W - 800) // 2, (SCREEN_H - 480) // 2)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the file (utime, stime), counted after the name.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


class Pointer:
    """Clicks through XTest, in stage units of the program's window."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit("measure: cannot open display " + display)
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]

    def click(self, sx, sy):
        x, y = PROGRAM_AT[0] + int(sx), PROGRAM_AT[1] + int(sy)
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.2)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.15)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.2)
        # The pointer leaves the stage, as a player's hand would.
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, 5, SCREEN_H - 5, 0)
        self.x11.XFlush(self.dpy)


def measure(pids, seconds):
    start = {name: cpu_seconds(pid) for name, pid in pids.items()}
    t0 = time.monotonic()
    time.sleep(seconds)
    wall = time.monotonic() - t0
    return {name: 100 * (cpu_seconds(pid) - start[name]) / wall for name, pid in pids.items()}


def report(label, cpu, program):
    print(f"{label}: program {cpu['program']:.1f} % of a core, bare window {cpu['bare']:.1f} %, "
          f"ratio {cpu['program'] / max(cpu['bare'], 0.01):.2f}; program resident {resident_mb(program.pid):.1f} MB",
          flush=True)


def twice(a, env, work, program_path):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "chapter1-twice.play")
    args = [program_path, "--play", script, "--window", "--speed", str(a.speed), "--save-dir", work + "/save"]
    program = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    t0 = time.monotonic()
    samples = []
    while program.poll() is None:
        try:
            samples.append((time.monotonic() - t0, resident_mb(program.pid)))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.25)
    out = program.communicate()[0]
    after_start = next((mb for t, mb in samples if t >= 6 / a.speed + 2), 0)
    timeline = " ".join(f"{mb:.0f}" for t, mb in samples[::40])
    print(f"chapter 1 twice in the window at speed {a.speed}: resident after start {after_start:.1f} MB, "
          f"at the end {samples[-1][1]:.1f} MB, peak {max(mb for _, mb in samples):.1f} MB, "
          f"{samples[-1][0]:.0f} s", flush=True)
    print("resident every 10 s (MB): " + timeline)
    print(out.strip().splitlines()[-1] if out.strip() else "(no output)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--program")
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--chapter", action="store_true")
    ap.add_argument("--no-stats", action="store_true", help="for a program without --stats")
    ap.add_argument("--twice", action="store_true")
    ap.add_argument("--speed", type=float, default=2)
    a = ap.parse_args()
    program_path = a.program or os.path.join(a.build, "src/app/ambrelle")
    bare_path = os.path.join(a.build, "bench/bench_bare_window")

    work = tempfile.mkdtemp(prefix="amb-measure-")
    display = f":{200 + os.getpid() % 500}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_STATE_HOME=work + "/state", XDG_DATA_HOME=work + "/data")
    procs = []
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.05)
        if a.twice:
            return twice(a, env, work, program_path)
        bare = subprocess.Popen([bare_path, "--x", "0", "--y", "0"], env=env)
        procs.append(bare)
        args = [program_path, "--save-dir", work + "/save"] + ([] if a.no_stats else ["--stats"])
        program = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        procs.append(program)
        pids = {"program": program.pid, "bare": bare.pid}
        pointer = Pointer(display)

        time.sleep(6)  # the preloader's continue button has faded in
        print(f"after start: program resident {resident_mb(program.pid):.1f} MB", flush=True)
        pointer.click(400, 420)
        time.sleep(4)  # the start screen is in and idle
        report("start screen", measure(pids, a.seconds), program)
        if a.chapter:
            pointer.click(400, 250)
            time.sleep(52)  # the opening cutscene, chapter 1's first scene, its animations settled
            report("chapter 1, first scene", measure(pids, a.seconds), program)
        program.send_signal(signal.SIGTERM)
        out, _ = program.communicate(timeout=20)
        for line in out.splitlines():
            if line.startswith("stats:"):
                print(line)
    finally:
        for p in procs:
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
        xvfb.send_signal(signal.SIGTERM)
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
