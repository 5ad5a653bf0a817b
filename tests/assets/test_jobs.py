"""How the asset build makes only what has changed, side by side."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from unittest import mock

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild import jobs
from assetbuild.jobs import AssetError, Job


class JobsTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.output = Path(scratch.name) / "assets"
        self.cache = Path(scratch.name) / "cache"
        self.made = []

    def job(self, name, recipe, make=None, tools=()):
        def write(path):
            self.made.append(name)
            path.write_text(recipe)

        return Job(name, recipe.encode(), make or write, tools)

    def run_jobs(self, *wanted):
        self.made = []
        return jobs.run(list(wanted), self.output, self.cache)

    def test_only_a_changed_recipe_is_made_again_and_its_file_replaced(self):
        self.assertEqual(self.run_jobs(self.job("a.png", "red"), self.job("b.png", "blue")), 2)
        self.assertEqual(self.run_jobs(self.job("a.png", "red"), self.job("b.png", "blue")), 0)
        self.assertEqual(self.run_jobs(self.job("a.png", "green"), self.job("b.png", "blue")), 1)
        self.assertEqual(self.made, ["a.png"])
        self.assertEqual((self.output / "a.png").read_text(), "green")
        # Going back needs no making: the cache remembers.
        self.assertEqual(self.run_jobs(self.job("a.png", "red")), 0)
        self.assertEqual((self.output / "a.png").read_text(), "red")

    def test_a_new_version_of_a_program_makes_again_what_it_made(self):
        versions = {"sox": "14.4.2", "lame": "3.100"}
        voice, picture = self.job("a.mp3", "hello", tools=("sox", "lame")), self.job("b.png", "red", tools=("optipng",))
        with mock.patch.object(jobs, "version", lambda program: versions.get(program, "1")):
            self.assertEqual(self.run_jobs(voice, picture), 2)
            versions["lame"] = "3.101"
            self.assertEqual(self.run_jobs(voice, picture), 1)
            self.assertEqual(self.made, ["a.mp3"])

    def test_as_many_jobs_run_at_once_as_the_build_was_given(self):
        everything = len(os.sched_getaffinity(0))
        cases = [
            ({"MAKEFLAGS": " -j3 --jobserver-auth=3,4"}, 3),
            ({"MAKEFLAGS": "-j 5", "CMAKE_BUILD_PARALLEL_LEVEL": "7"}, 5),
            ({"CMAKE_BUILD_PARALLEL_LEVEL": "7"}, 7),
            ({"MAKEFLAGS": "-k"}, everything),
            ({}, everything),
        ]
        for environment, expected in cases:
            with self.subTest(environment):
                self.assertEqual(jobs.build_jobs(environment, process=1), expected)

    def test_ninja_is_asked_how_many_jobs_it_was_given(self):
        tools = Path(__file__).resolve().parents[2] / "tools"
        folder = self.output.parent
        lines = ["import sys", f"sys.path.insert(0, {str(tools)!r})", "from assetbuild import jobs",
                 "print(jobs.build_jobs({}))"]
        (folder / "show.py").write_text("\n".join(lines) + "\n")
        (folder / "build.ninja").write_text(
            f"rule show\n  command = {sys.executable} show.py > $out\nbuild jobs.txt: show\n")
        for given, expected in ((["-j", "3"], "3"), (["-j2"], "2"), ([], str(len(os.sched_getaffinity(0))))):
            with self.subTest(given):
                (folder / "jobs.txt").unlink(missing_ok=True)
                subprocess.run(["ninja", "-C", folder, *given], check=True, capture_output=True)
                self.assertEqual((folder / "jobs.txt").read_text().strip(), expected)

    def test_jobs_run_side_by_side(self):
        meeting = threading.Barrier(2, timeout=10)

        def wait_for_the_other(path):
            meeting.wait()
            path.write_text("met")

        self.run_jobs(self.job("a.mp3", "a", wait_for_the_other), self.job("b.mp3", "b", wait_for_the_other))
        self.assertEqual((self.output / "b.mp3").read_text(), "met")

    def test_a_failure_names_the_file_and_leaves_nothing_half_made(self):
        def fail(path):
            path.write_text("half")
            raise AssetError("rsvg-convert failed: no such element")

        with self.assertRaisesRegex(AssetError, "^c.png: rsvg-convert failed"):
            self.run_jobs(self.job("c.png", "recipe", fail))
        self.assertFalse((self.output / "c.png").exists())
        self.assertEqual(self.run_jobs(self.job("c.png", "recipe")), 1)

    def test_two_sources_for_one_file_are_refused(self):
        with self.assertRaisesRegex(AssetError, "more than one source for a.png"):
            self.run_jobs(self.job("a.png", "red"), self.job("a.png", "blue"))

    def test_a_file_whose_source_is_gone_is_removed(self):
        kept, gone = self.job("kept.png", "x"), self.job("gone.png", "y")
        self.run_jobs(kept, gone)
        jobs.remove_others([kept], self.output)
        self.assertEqual(sorted(path.name for path in self.output.iterdir()), ["kept.png"])


# Prints, for every file that the build packages, its kind, its name in the cache and its name.
LISTING = """
import sys
sys.path.insert(0, sys.argv[1])
import build_assets
from assetbuild import jobs
for kind in build_assets.KINDS:
    for job in build_assets.collect([kind]):
        print(kind, jobs.cached_name(job), job.name)
"""


def cached_names(project):
    listed = subprocess.run([sys.executable, "-B", "-c", LISTING, project / "tools"], capture_output=True, text=True,
                            check=True).stdout
    return {name: (kind, cached) for kind, cached, name in (line.split(" ", 2) for line in listed.splitlines())}


class CodeTest(unittest.TestCase):
    """What the build made with code that has changed since is made again, with the real sources."""

    def test_a_change_to_a_module_makes_again_exactly_what_it_makes(self):
        before = cached_names(PROJECT)

        def made(*kinds, suffix=""):
            return {name for name, (kind, _) in before.items() if kind in kinds and name.endswith(suffix)}

        pictures, titles, pages = made("pictures"), made("text", suffix=".png"), made("skeletons", suffix=".png")
        cases = [
            ("png.py", pictures | titles | pages),
            ("sheet.py", pictures | titles | pages),
            ("pictures.py", pictures | titles),
            ("text.py", titles),
            ("skeletons.py", pages),
            ("sounds/voice.py", made("sounds")),
            ("particles.py", set()),
        ]
        self.assertTrue(pictures and titles and pages)

        def changed_by(module):
            with tempfile.TemporaryDirectory() as scratch:
                project = Path(scratch)
                shutil.copytree(PROJECT / "tools", project / "tools", ignore=shutil.ignore_patterns("__pycache__"))
                (project / "assets").symlink_to(PROJECT / "assets")
                with open(project / "tools/assetbuild" / module, "a", encoding="utf-8") as code:
                    code.write("\n# A change to nothing but a comment is a change all the same.\n")
                after = cached_names(project)
            self.assertEqual(after.keys(), before.keys())
            return {name for name in before if after[name] != before[name]}

        with ThreadPoolExecutor(len(cases)) as pool:
            changes = pool.map(changed_by, [module for module, _ in cases])
        for (module, expected), changed in zip(cases, changes):
            with self.subTest(module):
                self.assertEqual(len(changed), len(expected))
                self.assertEqual(changed, expected)


if __name__ == "__main__":
    unittest.main()
