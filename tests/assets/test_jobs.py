"""How the asset build makes only what has changed, side by side."""

import sys
import tempfile
import threading
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from assetbuild import jobs
from assetbuild.jobs import AssetError, Job


class JobsTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.output = Path(scratch.name) / "assets"
        self.cache = Path(scratch.name) / "cache"
        self.made = []

    def job(self, name, recipe, make=None):
        def write(path):
            self.made.append(name)
            path.write_text(recipe)

        return Job(name, recipe.encode(), make or write)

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


if __name__ == "__main__":
    unittest.main()
