#!/usr/bin/env python3
"""Measures the running application: start to first paint, resident memory after start, and what
an idle application costs over a minute (CPU time and how often each of its threads wakes up).

It runs the program on a private X server (Xvfb) with a system tray (trayer) for its icon, with
folders, a session bus and (with --sound-server) a PulseAudio server of its own, so nothing of the
desktop it is run from is touched. Never run by CI; run it by hand on a quiet machine:

    tools/benchmark_app.py [--program build/bin/kestrivalon] [--idle-seconds 60] [--sound-server] [--first-run]
                           [--floor build-release/bin/FloorProgram [--floor-countdown] [--rounds 7] [--core 3]]
                           [--tracker-days 3650]

It measures an ordinary start (onboarding done, a place chosen, so the notch shows the next prayer)
unless --first-run asks for a start with an empty configuration folder, which opens the onboarding.
With --tracker-days the ordinary start also has a tracker of that many days, each with every prayer
marked, up to today: ten years (3,650 days) should paint within 50 ms of the start without one.

With --floor it measures, turn about for --rounds rounds, the application and the floor program
(Benchmarks/FloorProgram: a frameless window above the others and a tray icon with a menu, the least
such a program does), each in a setting of its own made the same way, and prints the medians side by
side with the application's multiple of the floor. --core pins both to one processor.

Goals: first paint <= 250 ms, <= 50 MB resident, and an idle application that wakes only for its
own timers (the minute tick); without a sound server, an idle minute costs at most 2x the floor's CPU
time and wake-ups.
"""

import argparse
import base64
import datetime
import json
import os
import pathlib
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_PAINT_MARK = "first paint"


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    return server, display


def start_bus(environment):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, env=environment)
    return bus, bus.stdout.readline().strip()


def start_sound_server(folder, environment):
    socket = folder / "pulse-native"
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
         "--realtime=no", "--high-priority=no", "--disable-shm=yes", "--log-level=error",
         f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket}",
         "--load=module-null-sink sink_name=speakers"],
        env=environment, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not socket.exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    return server, f"unix:{socket}"


def as_data(record):
    """A record as the program keeps it in the user defaults: its JSON as base64 bytes."""
    return {"data": base64.b64encode(json.dumps(record, separators=(",", ":")).encode()).decode()}


def tracker_of(days):
    """A tracker of that many days up to today, every prayer of each day marked as prayed."""
    today = datetime.date.today()
    return {"days": [{"day": {"year": day.year, "month": day.month, "day": day.day},
                      "prayers": ["fajr", "dhuhr", "asr", "maghrib", "isha"]}
                     for day in (today - datetime.timedelta(days=back) for back in range(days - 1, -1, -1))]}


# Seconds between the Unix epoch and the reference date of the program's stored instants (2001-01-01).
REFERENCE_DATE_OFFSET = 978307200


def store_ordinary_settings(config_folder, tracker_days=0):
    """Writes the settings of a user who finished the onboarding in London as an earlier run leaves
    them: the settings record as base64 bytes in the user defaults, the keys the program writes once
    (the move to the official method is done, the tracker was last checked just now), and with
    tracker days their tracker too; one key a line in key order, as the program writes the file."""
    record = {"onboardingCompleted": True,
              "location": {"name": "London", "latitude": 51.5074, "longitude": -0.1278,
                           "timeZoneIdentifier": "Europe/London", "countryCode": "GB"}}
    values = {"appSettings.v1": as_data(record),
              "MovedToOfficialMethod": {"value": True},
              "TrackerEndCheck": {"value": time.time() - REFERENCE_DATE_OFFSET}}
    if tracker_days > 0:
        values["prayerLog.v1"] = as_data(tracker_of(tracker_days))
    folder = config_folder / "Kestrivalon" / "Kestrivalon"
    folder.mkdir(parents=True)
    lines = ",\n".join(f"    {json.dumps(key)}: {json.dumps(values[key], separators=(',', ':'))}"
                       for key in sorted(values))
    (folder / "defaults.json").write_text(f'{{\n  "version": 1,\n  "values": {{\n{lines}\n  }}\n}}\n')


def thread_counters(pid):
    """Per thread: name, CPU time in nanoseconds and voluntary and involuntary context switches.

    The CPU time is the scheduler's own count (schedstat's first field), exact to the nanosecond;
    the clock ticks of /proc/PID/stat count in 10 ms steps, too coarse for an idle minute that costs
    a few milliseconds. A thread that ends between two readings takes its time with it."""
    threads = {}
    for task in pathlib.Path(f"/proc/{pid}/task").iterdir():
        try:
            name = (task / "comm").read_text().strip()
            nanoseconds = int((task / "schedstat").read_text().split()[0])
            status = dict(line.split(":", 1) for line in (task / "status").read_text().splitlines() if ":" in line)
            switches = int(status["voluntary_ctxt_switches"]) + int(status["nonvoluntary_ctxt_switches"])
        except (FileNotFoundError, ProcessLookupError):
            continue
        threads[task.name] = (name, nanoseconds, switches)
    return threads


def memory(pid):
    status = dict(line.split(":", 1) for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines())
    return {key: int(status[key].split()[0]) // 1024 for key in ("VmRSS", "VmHWM", "RssAnon", "RssFile")}


class Session:
    """A private X server with a tray, folders, a session bus and perhaps a sound server."""

    def __init__(self, folder, arguments):
        self.helpers = []
        for name in ("home", "config", "data", "cache", "runtime"):
            (folder / name).mkdir(mode=0o700)
        if not arguments.first_run:
            store_ordinary_settings(folder / "config", arguments.tracker_days)
        server, display = start_x_server()
        self.helpers.append(server)
        environment = dict(os.environ, DISPLAY=display, HOME=str(folder / "home"),
                           XDG_CONFIG_HOME=str(folder / "config"), XDG_DATA_HOME=str(folder / "data"),
                           XDG_CACHE_HOME=str(folder / "cache"), XDG_RUNTIME_DIR=str(folder / "runtime"),
                           QT_QPA_PLATFORM="xcb", DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={folder}/no-system-bus",
                           PULSE_SERVER=f"unix:{folder}/no-sound-server")
        environment.pop("WAYLAND_DISPLAY", None)
        bus, address = start_bus(environment)
        self.helpers.append(bus)
        environment["DBUS_SESSION_BUS_ADDRESS"] = address
        if arguments.sound_server:
            sound, environment["PULSE_SERVER"] = start_sound_server(folder, environment)
            self.helpers.append(sound)
        self.helpers.append(subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--height", "24"],
                                             env=environment, stderr=subprocess.DEVNULL))
        time.sleep(1)
        environment["QT_LOGGING_RULES"] = "kestrivalon.startup.debug=true"
        self.environment = environment

    def close(self):
        for helper in reversed(self.helpers):
            if helper.poll() is None:
                helper.send_signal(signal.SIGTERM)
                try:
                    helper.wait(5)
                except subprocess.TimeoutExpired:
                    helper.kill()


def shared_libraries(pid):
    """The shared objects mapped into the process (its own program left out)."""
    mapped = set()
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            fields = line.split(maxsplit=5)
            if len(fields) == 6 and ".so" in pathlib.Path(fields[5].strip()).name:
                mapped.add(fields[5].strip())
    return mapped


def measure(command, arguments, verbose):
    """One start and idle time of a program (its command line) in a fresh session: its figures as a dict."""
    results = {}
    with tempfile.TemporaryDirectory(prefix="kestrivalon-bench-") as temporary:
        session = None
        program = None
        try:
            session = Session(pathlib.Path(temporary), arguments)
            pin = (lambda: os.sched_setaffinity(0, {arguments.core})) if arguments.core is not None else None
            started = time.monotonic()
            program = subprocess.Popen(command, env=session.environment, stderr=subprocess.PIPE, text=True,
                                       preexec_fn=pin)
            painted = None
            in_program = None
            while painted is None and time.monotonic() - started < 30:
                ready, _, _ = select.select([program.stderr], [], [], 1)
                if ready:
                    line = program.stderr.readline()
                    if not line:
                        break
                    if FIRST_PAINT_MARK in line:
                        painted = time.monotonic()
                        in_program = line.strip()
            if painted is None:
                sys.exit(f"{command[0]} painted nothing within 30 s")
            results["first paint ms"] = (painted - started) * 1000
            if verbose:
                print(f"start to first paint: {results['first paint ms']:.0f} ms  ({in_program})")

            time.sleep(arguments.settle_seconds)
            held = memory(program.pid)
            results["resident MB"] = held["VmRSS"]
            results["shared libraries"] = len(shared_libraries(program.pid))
            if verbose:
                print(f"resident after start: {held['VmRSS']} MB (anonymous {held['RssAnon']} MB, "
                      f"files {held['RssFile']} MB; peak {held['VmHWM']} MB)")
                print(f"shared libraries mapped: {results['shared libraries']}")

            before = thread_counters(program.pid)
            time.sleep(arguments.idle_seconds)
            after = thread_counters(program.pid)
            nanoseconds = sum(after[t][1] - before.get(t, (None, 0, 0))[1] for t in after)
            results["idle CPU ms"] = nanoseconds / 1e6
            woke = {task: (name, switches - before.get(task, (None, 0, 0))[2])
                    for task, (name, _, switches) in after.items()}
            results["idle wake-ups"] = sum(count for _, count in woke.values())
            if verbose:
                print(f"idle for {arguments.idle_seconds:.0f} s: {results['idle CPU ms']:.2f} ms CPU")
                print("wake-ups per thread (context switches):")
                for task, (name, count) in sorted(woke.items(), key=lambda item: int(item[0])):
                    print(f"  {name:<20} {count:>6}")
                held = memory(program.pid)
                print(f"resident after the idle time: {held['VmRSS']} MB")
        finally:
            if program is not None and program.poll() is None:
                program.send_signal(signal.SIGTERM)
                try:
                    program.wait(5)
                except subprocess.TimeoutExpired:
                    program.kill()
            if session is not None:
                session.close()
    return results


def compare(arguments):
    """The application and the floor, turn about; the medians and their ratio."""
    figures = {"application": [], "floor": []}
    for round_number in range(arguments.rounds):
        floor = [arguments.floor] + (["--countdown"] if arguments.floor_countdown else [])
        for name, command in (("application", [arguments.program]), ("floor", floor)):
            result = measure(command, arguments, verbose=False)
            figures[name].append(result)
            shown = "  ".join(f"{key} {value:.2f}" if key == "idle CPU ms" else f"{key} {value:.0f}"
                              for key, value in result.items())
            print(f"round {round_number + 1} {name:<12} {shown}", flush=True)
    print(f"medians of {arguments.rounds} rounds ({arguments.idle_seconds:.0f} s idle), with each one's spread "
          "(lowest to highest):")
    print(f"  {'':<17} {'application':>12} {'spread':>17} {'floor':>10} {'spread':>17} {'ratio':>7}")
    for key in figures["application"][0]:
        values = {name: [result[key] for result in figures[name]] for name in figures}
        application = statistics.median(values["application"])
        floor = statistics.median(values["floor"])
        ratio = f"{application / floor:.2f}x" if floor else "-"
        spread = {name: f"{min(values[name]):.1f}-{max(values[name]):.1f}" for name in values}
        print(f"  {key:<17} {application:>12.2f} {spread['application']:>17} {floor:>10.2f} "
              f"{spread['floor']:>17} {ratio:>7}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default="build/bin/kestrivalon")
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--settle-seconds", type=float, default=5,
                        help="wait after the first paint before reading the memory (the content loads)")
    parser.add_argument("--sound-server", action="store_true", help="run a private PulseAudio with a null sink")
    parser.add_argument("--first-run", action="store_true", help="start with no settings, into the onboarding")
    parser.add_argument("--tracker-days", type=int, default=0,
                        help="give the ordinary start a tracker of that many days (3650: ten years)")
    parser.add_argument("--floor", help="the floor program to compare with (Benchmarks/FloorProgram)")
    parser.add_argument("--floor-countdown", action="store_true",
                        help="with --floor: the floor also repaints a countdown at each minute")
    parser.add_argument("--rounds", type=int, default=7, help="with --floor: how many times each runs")
    parser.add_argument("--core", type=int, help="pin the measured programs to this processor")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "trayer", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed")
    if arguments.floor:
        compare(arguments)
    else:
        measure([arguments.program], arguments, verbose=True)


if __name__ == "__main__":
    main()
