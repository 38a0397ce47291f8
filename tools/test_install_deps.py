"""Tests of tools/install-deps.sh while another apt holds the package locks, on stand-ins for
apt-get, dpkg-query, sudo, npm and sleep: python3 -m unittest discover -s tools -p 'test_*.py'"""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "install-deps.sh"
LOCK_ERROR = "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)"

# Every package is installed but tcl. apt-get notes each call; `update` fails with apt's
# lock error as many times as the file `busy` says, then with `update-error` if that exists.
STAND_INS = {
    "dpkg-query": '[ "${!#}" = tcl ] && exit 1; printf "install ok installed"',
    "apt-get": f"""echo "$*" >>"$STAND_IN_DIR/calls"
if [ "$1" = update ]; then
  busy=$(cat "$STAND_IN_DIR/busy")
  if [ "$busy" -gt 0 ]; then
    echo $((busy - 1)) >"$STAND_IN_DIR/busy"
    echo "{LOCK_ERROR}" >&2
    exit 100
  fi
  [ -f "$STAND_IN_DIR/update-error" ] && {{ cat "$STAND_IN_DIR/update-error" >&2; exit 100; }}
fi
exit 0""",
    "sudo": 'exec "$@"',
    "npm": "exit 0",
    "sleep": "exit 0",
}


class InstallDeps(unittest.TestCase):
    def run_script(self, busy, update_error=None, lock_wait=None):
        with tempfile.TemporaryDirectory() as d:
            folder = Path(d)
            for name, body in STAND_INS.items():
                f = folder / name
                f.write_text("#!/usr/bin/env bash\n" + body + "\n")
                f.chmod(0o755)
            (folder / "busy").write_text(str(busy))
            if update_error:
                (folder / "update-error").write_text(update_error)
            env = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}", STAND_IN_DIR=d)
            if lock_wait is not None:
                env["AEROLANE_APT_LOCK_WAIT"] = str(lock_wait)
            run = subprocess.run(["bash", str(SCRIPT)], env=env, capture_output=True, text=True)
            calls = (folder / "calls").read_text().splitlines() if (folder / "calls").exists() else []
            return run, calls

    def test_waits_for_the_locks_then_installs(self):
        for busy in (0, 1, 3):
            with self.subTest(busy=busy):
                run, calls = self.run_script(busy)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(sum("update" in c for c in calls), busy + 1)
                install = [c for c in calls if "install" in c]
                self.assertEqual(len(install), 1)
                self.assertIn("-o DPkg::Lock::Timeout=900 install -y -qq tcl", install[0])
                self.assertEqual(run.stderr.count("waiting for another apt-get"), min(busy, 1))

    def test_gives_up_after_the_wait_or_on_another_error(self):
        cases = [
            {"busy": 100, "lock_wait": 10, "updates": 3, "says": LOCK_ERROR},
            {"busy": 0, "update_error": "E: Failed to fetch http://deb.debian.org/", "updates": 1,
             "says": "Failed to fetch"},
        ]
        for c in cases:
            with self.subTest(says=c["says"]):
                run, calls = self.run_script(c["busy"], c.get("update_error"), c.get("lock_wait"))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(c["says"], run.stderr)
                self.assertEqual(sum("update" in call for call in calls), c["updates"])
                self.assertFalse(any("install" in call for call in calls))


if __name__ == "__main__":
    unittest.main()
